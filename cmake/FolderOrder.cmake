# The folder order inside a library: its subfolders are layers, lowest first, and a source file
# includes headers only from its own subfolder and those below it. velmora_check_folder_order
# (cmake/Velmora.cmake) runs this check when the build is configured and adds a CTest test that
# runs it again on the sources as they are then (an include added to an existing file does not
# configure the build again). As a script:
#   cmake -DROOT=<repository> -DFOLDER=engine "-DORDER=a,b,c" "-DALLOW=<entry>,..." -P FolderOrder.cmake

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

# velmora_folder_order_errors(<out-var> ROOT <dir> FOLDER <folder> ORDER <subfolders>...
#                             [ALLOW <entries>...])
# Sets out-var to the list of errors, one per include that runs from a lower subfolder up to a
# higher one, naming the file and the include. A source in a subfolder that ORDER does not name
# is an error too, as is an include of such a subfolder. ALLOW names includes that still run up,
# each "<file> > <header>" relative to FOLDER ("script/ScriptParser.cpp > controllers/Base.h");
# an entry that no longer matches an include is an error, so that the list only shrinks.
function(velmora_folder_order_errors out)
  cmake_parse_arguments(ARG "" "ROOT;FOLDER" "ORDER;ALLOW" ${ARGN})
  set(errors "")
  set(used "")
  file(GLOB_RECURSE sources RELATIVE "${ARG_ROOT}/${ARG_FOLDER}" "${ARG_ROOT}/${ARG_FOLDER}/*.h"
       "${ARG_ROOT}/${ARG_FOLDER}/*.cpp" "${ARG_ROOT}/${ARG_FOLDER}/*.y")
  list(SORT sources)
  foreach(source ${sources})
    if(NOT source MATCHES "^([^/]+)/")
      continue()  # a file of the folder itself, in no layer
    endif()
    set(from "${CMAKE_MATCH_1}")
    list(FIND ARG_ORDER "${from}" from_level)
    if(from_level LESS 0)
      string(CONCAT error "${ARG_FOLDER}/${source}: the subfolder ${from} has no place in the "
                          "order")
      list(APPEND errors "${error}")
      continue()
    endif()
    file(STRINGS "${ARG_ROOT}/${ARG_FOLDER}/${source}" includes
         REGEX "^[ \t]*#[ \t]*include[ \t]*\"${ARG_FOLDER}/[^/\"]+/")
    foreach(line ${includes})
      string(REGEX MATCH "\"${ARG_FOLDER}/(([^/\"]+)/[^\"]*)\"" header "${line}")
      set(header "${CMAKE_MATCH_1}")
      set(to "${CMAKE_MATCH_2}")
      list(FIND ARG_ORDER "${to}" to_level)
      if(to_level LESS_EQUAL from_level AND to_level GREATER_EQUAL 0)
        continue()
      endif()
      set(entry "${source} > ${header}")
      if(entry IN_LIST ARG_ALLOW)
        list(APPEND used "${entry}")
        continue()
      endif()
      if(to_level LESS 0)
        string(CONCAT error "${ARG_FOLDER}/${source} includes ${ARG_FOLDER}/${header}: the "
                            "subfolder ${to} has no place in the order")
      else()
        string(CONCAT error "${ARG_FOLDER}/${source} includes ${ARG_FOLDER}/${header}: ${from} "
                            "lies below ${to}")
      endif()
      list(APPEND errors "${error}")
    endforeach()
  endforeach()
  foreach(entry ${ARG_ALLOW})
    if(NOT entry IN_LIST used)
      list(APPEND errors "the allowed include \"${entry}\" no longer runs up: take it off the list")
    endif()
  endforeach()
  set(${out} "${errors}" PARENT_SCOPE)
endfunction()

# velmora_folder_order_assert(ROOT <dir> FOLDER <folder> ORDER <subfolders>... [ALLOW ...]):
# stops with the errors of velmora_folder_order_errors, one line each.
function(velmora_folder_order_assert)
  cmake_parse_arguments(ARG "" "ROOT;FOLDER" "ORDER;ALLOW" ${ARGN})
  velmora_folder_order_errors(errors ROOT "${ARG_ROOT}" FOLDER "${ARG_FOLDER}"
                              ORDER ${ARG_ORDER} ALLOW ${ARG_ALLOW})
  if(errors)
    list(JOIN errors "\n  " text)
    list(JOIN ARG_ORDER " -> " order_text)
    message(FATAL_ERROR "Includes against the folder order of ${ARG_FOLDER} (${order_text}):\n"
                        "  ${text}\n"
                        "Each subfolder includes only those below it (docs/ARCHITECTURE.md).")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  string(REPLACE "," ";" order "${ORDER}")
  string(REPLACE "," ";" allow "${ALLOW}")
  velmora_folder_order_assert(ROOT "${ROOT}" FOLDER "${FOLDER}" ORDER ${order} ALLOW ${allow})
endif()
