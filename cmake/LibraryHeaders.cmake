# Each library includes only the headers of the libraries it links, directly or through what they
# link. Our headers are included by their path from the repository root, which is the include
# directory of every target, so the compiler alone would let a library include a header of a
# library it does not link. velmora_check_library_headers (cmake/Velmora.cmake) runs this check
# when the build is configured and adds the CTest test libraryheaders, which runs it again on the
# sources as they are then (an include added to an existing file does not configure the build
# again). As a script:
#   cmake -DROOT=<repository> "-DLIBRARIES=<entry>|<entry>|..." -P LibraryHeaders.cmake
#
# A library is described by one entry "<name>:<folder>:<reached>:<files>", with <reached> the
# libraries it links directly or through what they link, and <files> empty or the sources of an
# object library cut out of another library's folder (both comma-separated, paths relative to the
# repository root). A library holds the files below its folder, except those below the folder of
# another library inside it (platform/api inside platform/) and those of an object library cut
# out of it, which holds its sources and the headers of the same name beside them.

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

# velmora_library_headers_owner(<out-var> <file>): the library that holds the file (relative to
# the repository root), empty when none does. Reads the tables of
# velmora_library_headers_errors, its caller.
function(velmora_library_headers_owner out file)
  set(owner "${file_owner_${file}}")
  if(NOT owner)
    set(longest 0)
    foreach(lib ${folder_libraries})
      set(folder "${folder_of_${lib}}")
      string(LENGTH "${folder}" length)
      string(FIND "${file}" "${folder}/" at)
      if(at EQUAL 0 AND length GREATER longest)
        set(owner ${lib})
        set(longest ${length})
      endif()
    endforeach()
  endif()
  set(${out} "${owner}" PARENT_SCOPE)
endfunction()

# velmora_library_headers_errors(<out-var> ROOT <dir> LIBRARIES <entries>...)
# Sets out-var to the list of errors, one per include of a file below ROOT (found as the compiler
# finds it: beside the including file, else from the root) that the including file's library
# does not reach, naming the file, the header and the library it would have to link; an include
# of a file that no library holds (tests/support/...) is an error too. Headers that are no files
# of the sources (the generated "ScriptGrammar.h" and SOAP bindings) are not ours to map: only
# the targets that link their library have their folder on the include path.
function(velmora_library_headers_errors out)
  cmake_parse_arguments(ARG "" "ROOT" "LIBRARIES" ${ARGN})
  set(folder_libraries "")
  set(sources "")
  foreach(entry ${ARG_LIBRARIES})
    if(NOT entry MATCHES "^([^:]+):([^:]*):([^:]*):([^:]*)$")
      message(FATAL_ERROR "Not a library entry \"<name>:<folder>:<reached>:<files>\": ${entry}")
    endif()
    set(lib "${CMAKE_MATCH_1}")
    set(folder "${CMAKE_MATCH_2}")
    string(REPLACE "," ";" reach_${lib} "${CMAKE_MATCH_3}")
    string(REPLACE "," ";" files "${CMAKE_MATCH_4}")
    if(files)
      foreach(file ${files})
        set(file_owner_${file} ${lib})
        list(APPEND sources "${file}")
        string(REGEX REPLACE "\\.[^./]+$" ".h" header "${file}")
        if(EXISTS "${ARG_ROOT}/${header}")
          set(file_owner_${header} ${lib})
          list(APPEND sources "${header}")
        endif()
      endforeach()
    else()
      set(folder_of_${lib} "${folder}")
      list(APPEND folder_libraries ${lib})
      file(GLOB_RECURSE folder_sources RELATIVE "${ARG_ROOT}" "${ARG_ROOT}/${folder}/*.h"
           "${ARG_ROOT}/${folder}/*.cpp" "${ARG_ROOT}/${folder}/*.y")
      list(APPEND sources ${folder_sources})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES sources)
  list(SORT sources)

  set(errors "")
  foreach(source ${sources})
    velmora_library_headers_owner(lib "${source}")
    cmake_path(GET source PARENT_PATH source_dir)
    file(STRINGS "${ARG_ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
      string(REGEX MATCH "\"([^\"]+)\"" header "${line}")
      set(written "${CMAKE_MATCH_1}")
      # As the compiler looks: beside the including file first, then from the root.
      cmake_path(APPEND source_dir "${written}" OUTPUT_VARIABLE path)
      cmake_path(NORMAL_PATH path)
      if(NOT EXISTS "${ARG_ROOT}/${path}")
        set(path "${written}")
      endif()
      if(NOT EXISTS "${ARG_ROOT}/${path}" OR path MATCHES "^\\.\\./")
        continue()  # not a file of our sources
      endif()
      set(header "${written}")
      if(NOT path STREQUAL written)
        set(header "${written} (${path})")
      endif()
      velmora_library_headers_owner(to "${path}")
      if(NOT to)
        string(CONCAT error "${source} includes ${header}, which is no library's header")
      elseif(to STREQUAL lib OR to IN_LIST reach_${lib})
        continue()
      else()
        string(CONCAT error "${source} includes ${header}, a header of ${to}: ${lib} does not "
                            "link ${to}")
      endif()
      list(APPEND errors "${error}")
    endforeach()
  endforeach()
  set(${out} "${errors}" PARENT_SCOPE)
endfunction()

# velmora_library_headers_assert(ROOT <dir> LIBRARIES <entries>...): stops with the errors of
# velmora_library_headers_errors, one line each.
function(velmora_library_headers_assert)
  cmake_parse_arguments(ARG "" "ROOT" "LIBRARIES" ${ARGN})
  velmora_library_headers_errors(errors ROOT "${ARG_ROOT}" LIBRARIES ${ARG_LIBRARIES})
  if(errors)
    list(JOIN errors "\n  " text)
    message(FATAL_ERROR "Includes of headers of libraries that are not linked:\n"
                        "  ${text}\n"
                        "A library includes the headers of what it links, directly or through "
                        "what that links: add the link to its DEPS where it belongs there and "
                        "makes no cycle, else move the code that needs the header "
                        "(docs/ARCHITECTURE.md).")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  string(REPLACE "|" ";" libraries "${LIBRARIES}")
  velmora_library_headers_assert(ROOT "${ROOT}" LIBRARIES ${libraries})
endif()
