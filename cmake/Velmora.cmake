# Shared build settings for the project's own targets.

# A cold build (CI: clean machine, no compiler cache) is cheaper as a few large translation units;
# tools/test.sh and tools/fuzz.sh turn unity builds on, and fuzz.sh (clang, whose precompiled
# headers are small) precompiled headers too. Off by default, so that
# an everyday build with ccache recompiles only the file that changed. In a unity build the
# helpers in anonymous namespaces of one library or test folder share a translation unit: their
# names must differ (the libraries keep distinct names too).
option(VELMORA_UNITY_BUILD "Compile each test folder as a few large units" OFF)
option(VELMORA_PCH "Precompile the toolkit, test framework and model headers" OFF)
set(VELMORA_UNITY_BATCH 12 CACHE STRING "Source files per unit in a unity build")
# Extra compile flags for the sources of the test and benchmark executables only (not the program
# and libraries they exercise). tools/test.sh passes -O0: a test file is compiled in half the time
# without optimisation and the sanitizers check it the same; the code under test keeps the
# build's own flags.
set(VELMORA_TEST_CXX_FLAGS "" CACHE STRING "Extra compile flags for test and benchmark sources")

# velmora_test_code(<target>): the target is test code (VELMORA_TEST_CXX_FLAGS). The test support
# libraries take the flags too, so that their precompiled headers fit the tests that share them.
function(velmora_test_code target)
  target_compile_options(${target} PRIVATE ${VELMORA_TEST_CXX_FLAGS})
endfunction()

# The precompiled headers of our libraries: the standard library and, for the libraries above the
# runtime, the model's base headers. Only the platform library adds the toolkit's.
set(VELMORA_PCH_STD <algorithm> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem> <fstream>
    <functional> <map> <memory> <set> <sstream> <string> <string_view> <utility> <vector>)
set(VELMORA_PCH_MODEL [["runtime/model/ModelHost.h"]] [["runtime/model/GOM.h"]] [["runtime/values/EWaarde.h"]] [["runtime/values/Valuta.h"]] [["runtime/values/EVariant.h"]])
set(VELMORA_PCH_WX <wx/wx.h> <wx/image.h> <wx/dcmemory.h>)

# velmora_fast_build(<target> [PCH <headers>...] [ALWAYS] [PCH_FROM <target>])
# Unity build and precompiled headers of one target, when the options ask for them. The target's
# own precompiled header is made when it has three translation units or more, or ALWAYS (a test
# support library whose header the test executables share); PCH_FROM shares another target's.
function(velmora_fast_build target)
  cmake_parse_arguments(ARG "ALWAYS;NO_UNITY" "PCH_FROM" "PCH" ${ARGN})
  if(VELMORA_UNITY_BUILD AND NOT ARG_NO_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON
                                               UNITY_BUILD_BATCH_SIZE ${VELMORA_UNITY_BATCH})
    # GCC takes every .cpp of a unit but the first for a header and warns of a class whose base
    # or member lies in an anonymous namespace; in a .cpp of its own that is as meant.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
    # A file-scope using-directive or using-declaration would reach into the files after it in
    # the unit, and the X11 headers declare names such as Cursor, None and Bool: such a file
    # stays a unit of its own.
    get_target_property(unity_sources ${target} SOURCES)
    foreach(source ${unity_sources})
      if(source MATCHES "\\.cpp$" AND EXISTS "${source}")
        file(STRINGS "${source}" using_lines
             REGEX "^(using (namespace |[A-Za-z_][A-Za-z_0-9]*::)|#include <X11/)")
        if(using_lines)
          set_source_files_properties("${source}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
      endif()
    endforeach()
  endif()
  if(VELMORA_PCH)
    # A target's own precompiled header pays off from three translation units on.
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.(cpp|c)$")
    list(LENGTH sources units)
    # A library stays one unit per source (NO_UNITY) in a unity build too.
    if(VELMORA_UNITY_BUILD AND NOT ARG_NO_UNITY)
      math(EXPR units "(${units} + ${VELMORA_UNITY_BATCH} - 1) / ${VELMORA_UNITY_BATCH}")
    endif()
    if(ARG_PCH_FROM)
      target_precompile_headers(${target} REUSE_FROM ${ARG_PCH_FROM})
    elseif(ARG_PCH AND (units GREATER_EQUAL 3 OR ARG_ALWAYS))
      target_precompile_headers(${target} PRIVATE ${ARG_PCH})
    endif()
  endif()
endfunction()

# Compile options for our own code: strict warnings as errors, and no fused multiply-add so that
# every rounding step of an amount stores a real double.
function(velmora_target_options target)
  # Our headers are included by their path from the repository root.
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}")
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wno-unused-parameter -ffp-contract=off)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wshadow=local)
  endif()
  # The fuzz build (clang, tools/fuzz.sh) looks for crashes and leaks; it does not stop on
  # warnings that only that compiler reports.
  if(NOT VELMORA_FUZZ)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # GCC 12 reports false -Wrestrict overlaps inside libstdc++'s inlined std::string copies at -O3
  # (a known compiler fault); the check says nothing about our code there.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(VELMORA_SANITIZE)
    target_compile_options(${target} PRIVATE
      -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# velmora_library(<name> [DEPS <targets>...] [EXTRA_SOURCES <files>...] [EXCLUDE <files>...]
#                  [PCH <headers>...])
# A static library of every .cpp in the calling folder and in its subfolders, except subfolders
# that are libraries of their own (they have a CMakeLists.txt) and the EXCLUDE files (relative to
# the folder; an object library of their own that the library links). The include path is the
# repository root: headers are included by their path from there ("engine/appl/Appl.h"), so
# that an include shows the library it reaches into; velmora_check_library_headers checks that
# it reaches only into what the library links. PCH: the precompiled headers (VELMORA_PCH)
# besides the standard library's.
function(velmora_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXTRA_SOURCES;EXCLUDE;PCH" ${ARGN})
  set(dirs "${CMAKE_CURRENT_SOURCE_DIR}")
  set(pending "${CMAKE_CURRENT_SOURCE_DIR}")
  while(pending)
    list(POP_FRONT pending dir)
    file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS "${dir}/*")
    foreach(child ${children})
      if(IS_DIRECTORY "${child}" AND NOT EXISTS "${child}/CMakeLists.txt")
        list(APPEND dirs "${child}")
        list(APPEND pending "${child}")
      endif()
    endforeach()
  endwhile()
  set(sources "")
  foreach(dir ${dirs})
    file(GLOB dir_sources CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND sources ${dir_sources})
  endforeach()
  foreach(file ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
  endforeach()
  add_library(${name} STATIC ${sources} ${ARG_EXTRA_SOURCES})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  velmora_target_options(${name})
  # A static library stays one object per source even in a unity build: the linker takes from it
  # only the objects an executable needs, and a larger object would bring other files' static
  # initialisers into executables that never had them (the engine tests fail that way).
  velmora_fast_build(${name} NO_UNITY PCH ${VELMORA_PCH_STD} ${ARG_PCH})
  if(VELMORA_SANITIZE)
    # Consumers link the sanitizer runtime too.
    target_link_options(${name} INTERFACE -fsanitize=address,undefined)
  endif()
endfunction()

# The command prefix of a test that opens windows: an X server and window manager of its own for
# the one test (tools/with-x.sh), so that window tests run side by side like the others.
set(VELMORA_WITH_X bash "${CMAKE_SOURCE_DIR}/tools/with-x.sh")

# velmora_test(<name> DEPS <targets>... [SOURCES ...] [EXCLUDE ...] [WALKS <folder>...] [XVFB]
#              [RELEASE])
# One GoogleTest executable of every .cpp in the calling folder (but the EXCLUDE files, relative to
# the folder), run by CTest as one test. It shares the precompiled headers of the test support
# (velmora_testsupport, or velmora_testsupport_wx when it links the toolkit).
# WALKS: every .cpp of tests/walks/<folder>/ (a folder without a CMakeLists.txt) joins this
# executable too: walks that live with the other walks but run in the process of this folder's
# tests, so that they cost no executable and no compile unit of their own.
# RELEASE: the test runs in the Release build as well (CTest label "release"; the target
# release_tests builds every such executable): tools/test.sh builds and runs only those there.
function(velmora_test name)
  cmake_parse_arguments(ARG "XVFB;RELEASE" "" "DEPS;SOURCES;EXCLUDE;WALKS" ${ARGN})
  if(ARG_SOURCES)
    set(sources ${ARG_SOURCES})
  else()
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
  foreach(file ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
  endforeach()
  foreach(folder ${ARG_WALKS})
    set(walks_dir "${CMAKE_SOURCE_DIR}/tests/walks/${folder}")
    if(EXISTS "${walks_dir}/CMakeLists.txt")
      message(FATAL_ERROR "${name}: tests/walks/${folder} builds an executable of its own")
    endif()
    file(GLOB walks CONFIGURE_DEPENDS "${walks_dir}/*.cpp")
    if(NOT walks)
      message(FATAL_ERROR "${name}: no walk in tests/walks/${folder}")
    endif()
    list(APPEND sources ${walks})
  endforeach()
  add_executable(${name} ${sources})
  # velmora_testmain: the main function, which names the tests that did not run (tests/support).
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} velmora_testsupport velmora_testmain
                                        GTest::gmock GTest::gtest)
  velmora_target_options(${name})
  velmora_test_code(${name})
  if("velmora_platform" IN_LIST ARG_DEPS OR "velmora_testsupport_wx" IN_LIST ARG_DEPS
     OR "velmora_app" IN_LIST ARG_DEPS)
    velmora_fast_build(${name} PCH_FROM velmora_testsupport_wx)
  else()
    velmora_fast_build(${name} PCH_FROM velmora_testsupport)
  endif()
  if(ARG_XVFB)
    add_test(NAME ${name} COMMAND ${VELMORA_WITH_X} $<TARGET_FILE:${name}> --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES LABELS gui)
  else()
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  endif()
  # VELMORA_INSTALL: the install tree that resources/ lays out in the build directory (program
  # directory bin/, resource directory share/...), built before the tests.
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1;VELMORA_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data;VELMORA_INSTALL=${CMAKE_BINARY_DIR}/install")
  if(ARG_RELEASE)
    set_property(TEST ${name} APPEND PROPERTY LABELS release)
    set_property(GLOBAL APPEND PROPERTY VELMORA_RELEASE_TESTS ${name})
  endif()
  if(TARGET velmora_install)
    add_dependencies(${name} velmora_install)
  endif()
endfunction()

# velmora_compile_refusals(<name> SOURCE <file> DEPS <library> CASES <case>...)
# What a header promises the compiler refuses: SOURCE must compile as it stands (test
# <name>_compiles, which keeps the check honest) and must fail to compile with REFUSE_<case>
# defined, for each case (test <name>_<case>, WILL_FAIL). The compiler runs syntax-only with the
# library's include path, so the tests build nothing.
function(velmora_compile_refusals name)
  cmake_parse_arguments(ARG "" "SOURCE;DEPS" "CASES" ${ARGN})
  set(includes "$<TARGET_PROPERTY:${ARG_DEPS},INCLUDE_DIRECTORIES>")
  set(command ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -Wall -Wextra -Werror
      "-I$<JOIN:${includes},$<SEMICOLON>-I>" "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_SOURCE}")
  add_test(NAME ${name}_compiles COMMAND ${command} COMMAND_EXPAND_LISTS)
  foreach(case ${ARG_CASES})
    add_test(NAME ${name}_${case} COMMAND ${command} -DREFUSE_${case} COMMAND_EXPAND_LISTS)
    set_tests_properties(${name}_${case} PROPERTIES WILL_FAIL TRUE)
  endforeach()
endfunction()

# velmora_benchmark(<name> DEPS <targets>... [XVFB])
# XVFB: the smoke run opens windows (in an X server of its own, as velmora_test's XVFB).
function(velmora_benchmark name)
  cmake_parse_arguments(ARG "XVFB" "" "DEPS;SOURCES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  velmora_target_options(${name})
  velmora_test_code(${name})
  if(VELMORA_TESTS)
    # A short smoke run keeps the benchmarks compiling and running; timings come from a
    # release build (tools/bench.sh).
    if(ARG_XVFB)
      add_test(NAME ${name}_smoke
               COMMAND ${VELMORA_WITH_X} $<TARGET_FILE:${name}> --benchmark_min_time=0.001)
      set_tests_properties(${name}_smoke PROPERTIES LABELS gui)
    else()
      add_test(NAME ${name}_smoke COMMAND ${name} --benchmark_min_time=0.001)
    endif()
  endif()
endfunction()

# velmora_library_reach(<out-var> <library> <libraries>...)
# Sets out-var to the libraries of the list that the library links, directly or through the
# libraries it links (an interface library's links count too; a library's private links count,
# since what links it links them as well).
function(velmora_library_reach out lib)
  set(libraries ${ARGN})
  set(reached "")
  set(pending ${lib})
  while(pending)
    list(POP_FRONT pending current)
    get_target_property(type ${current} TYPE)
    set(deps "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(deps ${current} LINK_LIBRARIES)
    endif()
    get_target_property(interface_deps ${current} INTERFACE_LINK_LIBRARIES)
    foreach(dep ${deps} ${interface_deps})
      if(dep IN_LIST libraries AND NOT dep IN_LIST reached)
        list(APPEND reached ${dep})
        list(APPEND pending ${dep})
      endif()
    endforeach()
  endwhile()
  set(${out} "${reached}" PARENT_SCOPE)
endfunction()

# velmora_check_library_cycles(<libraries>...)
# Fails the configuration when libraries of ours depend on each other in a cycle, through the
# libraries they link (an interface library's links count too).
function(velmora_check_library_cycles)
  set(libraries ${ARGN})
  # What each library reaches through the libraries of ours it links.
  foreach(lib ${libraries})
    velmora_library_reach(reach_${lib} ${lib} ${libraries})
  endforeach()
  foreach(lib ${libraries})
    if(NOT lib IN_LIST reach_${lib})
      continue()
    endif()
    # The cycle through lib: every library that lib reaches and that reaches lib.
    set(cycle ${lib})
    foreach(other ${reach_${lib}})
      if(lib IN_LIST reach_${other})
        list(APPEND cycle ${other})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES cycle)
    list(SORT cycle)
    list(JOIN cycle " -> " text)
    message(FATAL_ERROR "Libraries depend on each other in a cycle: ${text}. Libraries "
                        "depend in one direction (docs/ARCHITECTURE.md).")
  endforeach()
endfunction()

# velmora_check_library_headers(<libraries>...)
# Fails the configuration when a source of one of the libraries includes a header of one of them
# that it does not link, directly or through what it links (cmake/LibraryHeaders.cmake), naming
# each file, header and missing link; adds the CTest test libraryheaders, which checks the
# sources again when the tests run. A library holds the sources below its folder but those of a
# library inside it; an object library in the folder of another library (a few files that a tool
# or test compiles without the rest of it) holds only its sources and their headers.
include("${CMAKE_CURRENT_LIST_DIR}/LibraryHeaders.cmake")
function(velmora_check_library_headers)
  set(libraries ${ARGN})
  foreach(lib ${libraries})
    get_target_property(dir_${lib} ${lib} SOURCE_DIR)
  endforeach()
  set(entries "")
  foreach(lib ${libraries})
    velmora_library_reach(reached ${lib} ${libraries})
    file(RELATIVE_PATH folder "${CMAKE_SOURCE_DIR}" "${dir_${lib}}")
    set(files "")
    get_target_property(type ${lib} TYPE)
    foreach(other ${libraries})
      if(type STREQUAL "OBJECT_LIBRARY" AND NOT other STREQUAL lib
         AND dir_${other} STREQUAL dir_${lib})
        get_target_property(sources ${lib} SOURCES)
        foreach(source ${sources})
          cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${dir_${lib}}")
          file(RELATIVE_PATH source "${CMAKE_SOURCE_DIR}" "${source}")
          list(APPEND files "${source}")
        endforeach()
        break()
      endif()
    endforeach()
    list(JOIN reached "," reached)
    list(JOIN files "," files)
    list(APPEND entries "${lib}:${folder}:${reached}:${files}")
  endforeach()
  velmora_library_headers_assert(ROOT "${CMAKE_SOURCE_DIR}" LIBRARIES ${entries})
  if(VELMORA_TESTS)
    list(JOIN entries "|" entries)
    add_test(NAME libraryheaders
             COMMAND ${CMAKE_COMMAND} "-DROOT=${CMAKE_SOURCE_DIR}" "-DLIBRARIES=${entries}"
                     -P "${CMAKE_SOURCE_DIR}/cmake/LibraryHeaders.cmake")
  endif()
endfunction()

# velmora_check_folder_order(FOLDER <folder> ORDER <subfolders>... [ALLOW <entries>...])
# The subfolders of a library's folder are layers, lowest first: a source includes headers of its
# own subfolder and of those below it only (cmake/FolderOrder.cmake, which ALLOW's entries are
# described in). Fails the configuration naming each file and include that runs up, and adds the
# CTest test folderorder_<folder>, which checks the sources again when the tests run.
include("${CMAKE_CURRENT_LIST_DIR}/FolderOrder.cmake")
function(velmora_check_folder_order)
  cmake_parse_arguments(ARG "" "FOLDER" "ORDER;ALLOW" ${ARGN})
  velmora_folder_order_assert(ROOT "${CMAKE_SOURCE_DIR}" FOLDER "${ARG_FOLDER}"
                              ORDER ${ARG_ORDER} ALLOW ${ARG_ALLOW})
  if(VELMORA_TESTS)
    list(JOIN ARG_ORDER "," order)
    list(JOIN ARG_ALLOW "," allow)
    string(REPLACE "/" "_" name "${ARG_FOLDER}")
    add_test(NAME folderorder_${name}
             COMMAND ${CMAKE_COMMAND} "-DROOT=${CMAKE_SOURCE_DIR}" "-DFOLDER=${ARG_FOLDER}"
                     "-DORDER=${order}" "-DALLOW=${allow}"
                     -P "${CMAKE_SOURCE_DIR}/cmake/FolderOrder.cmake")
  endif()
endfunction()
