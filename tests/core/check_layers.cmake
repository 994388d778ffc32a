# The client's folders form layers, lowest first:
#
#   core -> widgets -> framework -> video -> shared -> recognition -> pages -> mainwindow
#
# shared holds the panels and dialogs several pages embed: the resource
# trees, the view editor, the playback video widget, the alarm-output
# actions. recognition holds what the face, vehicle and face access pages
# share.
#
# A folder includes its own layer and the layers below it, never one above:
# a lower layer's change may rebuild a higher one, not the other way round,
# and any page may use what lies below it. Pages include each other only in
# the directions listed under page_directions, each one in use. main.cpp,
# the program, stands above them all.
#
# No folder reaches itself through the includes of others, by any number of
# steps (live -> emap -> playback -> live): folders in a cycle rebuild and
# change together, as one folder would. The check walks the folder graph of
# every include and every listed direction and names each cycle it finds.
#
# What breaks a rule today is listed under exceptions, each with its reason.
# An exception that no longer occurs fails the check as well, so the list
# only shrinks.
#
# Headers include the bean families they use (beans/<Family>.h; a type seen
# only through a pointer or reference needs just a declaration), never a
# header that carries the whole set: a change to one family then rebuilds
# only what uses it. The carriers are for sources: core/svc.h is how they
# reach the facade, wall/wall_svc.h the wall sources' prelude.
#
# The includes are what the compiler includes (tools/include_edges.py runs
# the preprocessor over each file with the build's flags), so no spelling of
# an include ("x/y.h", <x/y.h>, "./../x/y.h") walks around the rules.
#
# Run as: cmake -DUI_DIR=<UI> -DPYTHON=<python3> -DEDGES_TOOL=<tools/include_edges.py>
#   -DSVC_INCLUDE=<service/include> [-DCOMPILE_COMMANDS=<build/compile_commands.json>]
#   -P check_layers.cmake
# (without COMPILE_COMMANDS, as for the fixtures, the tree is its own include folder).
cmake_minimum_required(VERSION 3.16)

set(layer_0 core)
set(layer_1 widgets)
set(layer_2 framework)
set(layer_3 video)
set(layer_4 shared)
set(layer_5 recognition)
set(layer_6 access admin alarmconfig alarms analytics cloud devconfig devices download emap face hvdevices
    intercom live login playback ptz recplan sysconfig vehicle wall)
set(layer_7 mainwindow)
set(layer_names core widgets framework video shared recognition pages "main window")
set(page_layer 6)

# "from>to": the page folder on the left may include the one on the right.
set(page_directions
    access>alarms access>emap access>face access>live access>sysconfig
    alarmconfig>alarms alarmconfig>sysconfig alarmconfig>wall
    analytics>face analytics>live analytics>vehicle
    cloud>devconfig cloud>devices
    devices>admin devices>devconfig
    download>login
    emap>alarms emap>playback emap>wall
    face>alarms face>live face>sysconfig
    hvdevices>devices
    live>alarms live>login live>ptz
    playback>download playback>login
    ptz>sysconfig
    vehicle>emap vehicle>face vehicle>live
    wall>hvdevices wall>live wall>login wall>playback wall>ptz)

# "file>included path", relative to UI.
set(exceptions)

# Where each folder stands.
foreach(rank RANGE 0 7)
  foreach(folder ${layer_${rank}})
    set(rank_of_${folder} ${rank})
  endforeach()
endforeach()
set(faults "")
file(GLOB folders LIST_DIRECTORIES true RELATIVE ${UI_DIR} ${UI_DIR}/*)
foreach(folder ${folders})
  if(IS_DIRECTORY ${UI_DIR}/${folder} AND NOT DEFINED rank_of_${folder})
    list(APPEND faults "UI/${folder} is in no layer: add it to one")
  endif()
endforeach()

foreach(direction ${page_directions})
  string(REPLACE ">" ";" pair ${direction})
  list(GET pair 0 from)
  list(GET pair 1 to)
  if(NOT "${rank_of_${from}}" STREQUAL "${page_layer}" OR NOT "${rank_of_${to}}" STREQUAL "${page_layer}")
    list(APPEND faults "page direction ${direction}: both sides must be page folders")
  endif()
  if("${to}>${from}" IN_LIST page_directions)
    list(APPEND faults "pages ${from} and ${to} are allowed to include each other: keep one direction")
  endif()
endforeach()

set(bean_set_carriers Beans.h ServiceManager.h core/svc.h wall/wall_svc.h)
set(source_preludes core/svc.h wall/wall_svc.h)

set(edge_args --root ${UI_DIR})
if(COMPILE_COMMANDS)
  list(APPEND edge_args --compile-commands ${COMPILE_COMMANDS})
endif()
execute_process(COMMAND ${PYTHON} ${EDGES_TOOL} ${edge_args}
    OUTPUT_VARIABLE edges ERROR_VARIABLE edge_errors RESULT_VARIABLE edge_result)
if(NOT edge_result EQUAL 0)
  message(FATAL_ERROR "The client's includes could not be read:\n${edge_errors}")
endif()
get_filename_component(ui_real ${UI_DIR} REALPATH)
if(SVC_INCLUDE)
  get_filename_component(svc_include_real ${SVC_INCLUDE} REALPATH)
endif()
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
  set(from_rank ${rank_of_${from}})
  if("${from_rank}" STREQUAL "")
    continue()
  endif()
  # The included header as the rules name it: from UI/, or a public header
  # of the service by its name.
  file(RELATIVE_PATH path ${ui_real} ${included})
  if(path MATCHES "^\\.\\./")
    if(svc_include_real)
      file(RELATIVE_PATH path ${svc_include_real} ${included})
    endif()
    if(path MATCHES "^\\.\\./")
      continue() # Qt, the system, generated files
    endif()
    set(outside ON)
  else()
    set(outside OFF)
  endif()
  if(rel MATCHES "\\.h$" AND NOT rel IN_LIST source_preludes AND path IN_LIST bean_set_carriers)
    list(APPEND faults "UI/${rel} includes ${path}, the whole bean set: include the beans/<Family>.h it uses")
  endif()
  if(outside OR NOT path MATCHES "/")
    continue()
  endif()
  string(REGEX MATCH "^[^/]+" to ${path})
  set(to_rank ${rank_of_${to}})
  if(NOT "${to_rank}" STREQUAL "" AND NOT to STREQUAL from)
    list(APPEND next_of_${from} ${to})
    if(NOT DEFINED via_${from}__${to})
      set(via_${from}__${to} "UI/${rel} includes ${path}")
    endif()
  endif()
  if("${to_rank}" STREQUAL "" OR to STREQUAL from OR to_rank LESS from_rank)
    continue()
  endif()
  if(to_rank EQUAL from_rank AND to_rank EQUAL page_layer AND "${from}>${to}" IN_LIST page_directions)
    list(APPEND used "${from}>${to}")
    continue()
  endif()
  if("${rel}>${path}" IN_LIST exceptions)
    list(APPEND used "${rel}>${path}")
    continue()
  endif()
  list(GET layer_names ${from_rank} from_name)
  list(GET layer_names ${to_rank} to_name)
  if(to_rank EQUAL from_rank)
    list(APPEND faults "UI/${rel} includes ${path}: ${from} may not include ${to} (no stated direction)")
  else()
    list(APPEND faults "UI/${rel} includes ${path}: ${from_name} may not include ${to_name}")
  endif()
endforeach()

foreach(exception ${exceptions})
  if(NOT exception IN_LIST used)
    list(APPEND faults "exception ${exception} no longer occurs: remove it from the list")
  endif()
endforeach()
foreach(direction ${page_directions})
  if(NOT direction IN_LIST used)
    list(APPEND faults "page direction ${direction} is no longer used: remove it from the list")
  endif()
  # A direction not yet used still may not close a cycle.
  string(REPLACE ">" ";" pair ${direction})
  list(GET pair 0 from)
  list(GET pair 1 to)
  list(APPEND next_of_${from} ${to})
  if(NOT DEFINED via_${from}__${to})
    set(via_${from}__${to} "page direction ${direction}")
  endif()
endforeach()

# Depth first over the folder graph: an edge back to a folder still open on
# the path closes a cycle, from that folder round to itself.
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
      set_property(GLOBAL APPEND PROPERTY cycles "UI folders include each other in a cycle: ${names} (${steps})")
    elseif(NOT state)
      walk_folder(${to} "${path}")
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY walk_${folder} done)
endfunction()

set(all_folders "")
foreach(rank RANGE 0 7)
  list(APPEND all_folders ${layer_${rank}})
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
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "The client's layers do not hold:\n${text}")
endif()
