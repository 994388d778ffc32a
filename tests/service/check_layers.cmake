# The service's folders form layers, lowest first:
#
#   core -> the modules, in the tiers below -> site -> facade
#
# core holds what every module needs (store, events, session state, the
# wrapper every operation runs in, the rights table, the site's keys) and
# the hooks through which a module asks or tells one above it (alarms
# raised from below, the video engine told of a changed channel, the cloud's
# part in the device operations), which the upper module fills when it
# loads; the modules stand on it in tiers, the record archive below the
# video engine that plays it; site builds a new site into all of them;
# facade holds the start and end of the service, the test control and the
# rights check, which reach into every module.
#
# A folder includes only folders of lower layers, never one of its own layer
# nor one above: a lower layer's change may rebuild a higher one, not the
# other way round.
#
# No folder reaches itself through the includes of others, by any number of
# steps (alarms -> devices -> media -> alarms): folders in a cycle rebuild
# and change together, as one folder would. The check walks the folder graph
# of every include, those listed as exceptions too, and names each cycle.
#
# What breaks a rule is listed under exceptions, each with its reason. An
# exception that no longer occurs fails the check as well, so the list only
# shrinks.
#
# The includes are what the compiler includes (tools/include_edges.py runs
# the preprocessor over each file with the build's flags), so no spelling of
# an include walks around the rules.
#
# Run as: cmake -DSIM_DIR=<service/sim> -DPYTHON=<python3> -DEDGES_TOOL=<tools/include_edges.py>
#   [-DCOMPILE_COMMANDS=<build/compile_commands.json>] -P check_layers.cmake
# (without COMPILE_COMMANDS, as for the fixtures, the tree is its own include folder).
cmake_minimum_required(VERSION 3.16)

set(layers
    "core beans"
    "config layouts netkb smart upgrade"
    "session util"
    "users"
    "archive"
    "devices"
    "cloud devconfig maps"
    "media"
    "ptz recordings views"
    "analytics walls"
    "alarms"
    "access"
    "face vehicle"
    "structured"
    "site"
    "facade")

# "file>included path", relative to service/sim.
set(exceptions)

set(faults "")
set(rank 0)
foreach(layer ${layers})
  string(REPLACE " " ";" folders_of_layer "${layer}")
  foreach(folder ${folders_of_layer})
    if(DEFINED rank_of_${folder})
      list(APPEND faults "${folder} stands in two layers")
    endif()
    set(rank_of_${folder} ${rank})
    set(layer_of_${folder} "${layer}")
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

file(GLOB entries LIST_DIRECTORIES true RELATIVE ${SIM_DIR} ${SIM_DIR}/*)
foreach(entry ${entries})
  if(IS_DIRECTORY ${SIM_DIR}/${entry})
    if(NOT DEFINED rank_of_${entry})
      list(APPEND faults "service/sim/${entry} is in no layer: add it to one")
    endif()
  elseif(entry MATCHES "\\.(h|cpp)$")
    list(APPEND faults "service/sim/${entry} stands in no folder: move it into the layer it belongs to")
  endif()
endforeach()

set(edge_args --root ${SIM_DIR})
if(COMPILE_COMMANDS)
  list(APPEND edge_args --compile-commands ${COMPILE_COMMANDS})
endif()
execute_process(COMMAND ${PYTHON} ${EDGES_TOOL} ${edge_args}
    OUTPUT_VARIABLE edges ERROR_VARIABLE edge_errors RESULT_VARIABLE edge_result)
if(NOT edge_result EQUAL 0)
  message(FATAL_ERROR "The service's includes could not be read:\n${edge_errors}")
endif()
get_filename_component(sim_real ${SIM_DIR} REALPATH)
string(REPLACE "\n" ";" edges "${edges}")

set(used "")
foreach(edge ${edges})
  if(edge STREQUAL "")
    continue()
  endif()
  string(REPLACE "\t" ";" edge "${edge}")
  list(GET edge 0 rel)
  list(GET edge 1 included)
  string(REGEX MATCH "^[^/]+" from ${rel})
  if(NOT DEFINED rank_of_${from})
    continue()
  endif()
  file(RELATIVE_PATH path ${sim_real} ${included})
  if(path MATCHES "^\\.\\./")
    continue() # a public header, Qt or the system
  endif()
  if(NOT path MATCHES "/")
    set(to "")
  else()
    string(REGEX MATCH "^[^/]+" to ${path})
  endif()
  if(to STREQUAL from)
    continue()
  endif()
  if(NOT to STREQUAL "" AND DEFINED rank_of_${to})
    list(APPEND next_of_${from} ${to})
    if(NOT DEFINED via_${from}__${to})
      set(via_${from}__${to} "service/sim/${rel} includes ${path}")
    endif()
  endif()
  if("${rel}>${path}" IN_LIST exceptions)
    list(APPEND used "${rel}>${path}")
    continue()
  endif()
  if(to STREQUAL "")
    list(APPEND faults "service/sim/${rel} includes ${path}, which stands in no folder")
  elseif(NOT DEFINED rank_of_${to})
    continue() # reported above as a folder in no layer
  elseif(rank_of_${to} EQUAL rank_of_${from})
    list(APPEND faults "service/sim/${rel} includes ${path}: ${from} and ${to} stand in one layer (${layer_of_${from}}), so one goes below the other")
  elseif(rank_of_${to} GREATER rank_of_${from})
    list(APPEND faults "service/sim/${rel} includes ${path}: ${from} stands below ${to}")
  endif()
endforeach()

foreach(exception ${exceptions})
  if(NOT exception IN_LIST used)
    list(APPEND faults "exception ${exception} no longer occurs: remove it from the list")
  endif()
endforeach()

# Depth first over the folder graph of every include, exceptions too: an
# edge back to a folder still open on the path closes a cycle, from that
# folder round to itself.
function(walk_folder folder path)
  set_property(GLOBAL PROPERTY walk_${folder} open)
  list(APPEND path ${folder})
  set(next ${next_of_${folder}})
  if(next)
    list(REMOVE_DUPLICATES next)
    list(SORT next)
  endif()
  foreach(to ${next})
    get_property(state GLOBAL PROPERTY walk_${to})
    if(state STREQUAL "open")
      list(FIND path ${to} start)
      list(SUBLIST path ${start} -1 cycle)
      list(APPEND cycle ${to})
      list(JOIN cycle " -> " names)
      set(steps "")
      list(LENGTH cycle count)
      math(EXPR last "${count} - 2")
      foreach(i RANGE 0 ${last})
        math(EXPR j "${i} + 1")
        list(GET cycle ${i} a)
        list(GET cycle ${j} b)
        list(APPEND steps "${via_${a}__${b}}")
      endforeach()
      list(JOIN steps ", " steps)
      set_property(GLOBAL APPEND PROPERTY cycles "service/sim folders include each other in a cycle: ${names} (${steps})")
    elseif(NOT state)
      walk_folder(${to} "${path}")
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY walk_${folder} done)
endfunction()

set(all_folders "")
foreach(layer ${layers})
  string(REPLACE " " ";" folders_of_layer "${layer}")
  list(APPEND all_folders ${folders_of_layer})
endforeach()
list(SORT all_folders)
foreach(folder ${all_folders})
  get_property(state GLOBAL PROPERTY walk_${folder})
  if(NOT state)
    walk_folder(${folder} "")
  endif()
endforeach()
get_property(cycles GLOBAL PROPERTY cycles)
list(APPEND faults ${cycles})

if(faults)
  # One line each, unwrapped, so a test can read which rule broke.
  foreach(fault ${faults})
    message(NOTICE "${fault}")
  endforeach()
  message(FATAL_ERROR "The service's layers do not hold (above).")
endif()
