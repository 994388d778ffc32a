# The service's folders form layers, lowest first:
#
#   core -> the modules, in the tiers below -> site -> facade
#
# core holds what every module needs (store, events, session state, the
# wrapper every operation runs in, the rights table, the site's keys); the
# modules stand on it in tiers; site builds a new site into all of them;
# facade holds the start and end of the service, the test control and the
# rights check, which reach into every module.
#
# A folder includes only folders of lower layers, never one of its own layer
# nor one above: a lower layer's change may rebuild a higher one, not the
# other way round. No cycle of any length can then pass, since every include
# goes downward.
#
# What breaks a rule today is listed under exceptions, each with its reason.
# An exception that no longer occurs fails the check as well, so the list
# only shrinks.
#
# Run as: cmake -DSIM_DIR=<service/sim> -P check_layers.cmake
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

set(used "")
file(GLOB_RECURSE files RELATIVE ${SIM_DIR} ${SIM_DIR}/*/*.h ${SIM_DIR}/*/*.cpp)
foreach(rel ${files})
  string(REGEX MATCH "^[^/]+" from ${rel})
  if(NOT DEFINED rank_of_${from})
    continue()
  endif()
  get_filename_component(dir ${rel} DIRECTORY)
  file(STRINGS ${SIM_DIR}/${rel} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" path "${line}")
    # As the compiler looks: beside the including file, then from sim/.
    get_filename_component(beside ${path} ABSOLUTE BASE_DIR ${SIM_DIR}/${dir})
    if(EXISTS ${beside})
      file(RELATIVE_PATH path ${SIM_DIR} ${beside})
    elseif(NOT EXISTS ${SIM_DIR}/${path})
      continue() # a public header, Qt or the system
    endif()
    if(path MATCHES "^\\.\\./")
      continue()
    endif()
    if(NOT path MATCHES "/")
      set(to "")
    else()
      string(REGEX MATCH "^[^/]+" to ${path})
    endif()
    if(to STREQUAL from)
      continue()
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
endforeach()

foreach(exception ${exceptions})
  if(NOT exception IN_LIST used)
    list(APPEND faults "exception ${exception} no longer occurs: remove it from the list")
  endif()
endforeach()

if(faults)
  # One line each, unwrapped, so a test can read which rule broke.
  foreach(fault ${faults})
    message(NOTICE "${fault}")
  endforeach()
  message(FATAL_ERROR "The service's layers do not hold (above).")
endif()
