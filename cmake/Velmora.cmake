# Shared build settings for the project's own targets.

# Compile options for our own code: strict warnings as errors, and no fused multiply-add so that
# every rounding step of an amount stores a real double.
function(velmora_target_options target)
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

# velmora_library(<name> [DEPS <targets>...])
# A static library of every .cpp in the calling folder and in its subfolders, except subfolders
# that are libraries of their own (they have a CMakeLists.txt). Every folder that belongs to the
# library is on its public include path, so headers are included by their bare name wherever they
# live inside the library.
function(velmora_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXTRA_SOURCES" ${ARGN})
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
  add_library(${name} STATIC ${sources} ${ARG_EXTRA_SOURCES})
  target_include_directories(${name} PUBLIC ${dirs})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  velmora_target_options(${name})
  if(VELMORA_SANITIZE)
    # Consumers link the sanitizer runtime too.
    target_link_options(${name} INTERFACE -fsanitize=address,undefined)
  endif()
endfunction()

# velmora_test(<name> DEPS <targets>... [SOURCES ...] [XVFB])
# One GoogleTest executable of every .cpp in the calling folder, run by CTest as one test.
function(velmora_test name)
  cmake_parse_arguments(ARG "XVFB" "" "DEPS;SOURCES" ${ARGN})
  if(ARG_SOURCES)
    set(sources ${ARG_SOURCES})
  else()
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} velmora_testsupport GTest::gmock GTest::gtest_main)
  velmora_target_options(${name})
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  # VELMORA_INSTALL: the install tree that resources/ lays out in the build directory (program
  # directory bin/, resource directory share/...), built before the tests.
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1;VELMORA_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data;VELMORA_INSTALL=${CMAKE_BINARY_DIR}/install")
  if(TARGET velmora_install)
    add_dependencies(${name} velmora_install)
  endif()
  if(ARG_XVFB)
    set_tests_properties(${name} PROPERTIES LABELS gui RUN_SERIAL ON)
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

# velmora_benchmark(<name> DEPS <targets>...)
function(velmora_benchmark name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  velmora_target_options(${name})
  if(VELMORA_TESTS)
    # A short smoke run keeps the benchmarks compiling and running; timings come from a
    # release build (tools/bench.sh).
    add_test(NAME ${name}_smoke COMMAND ${name} --benchmark_min_time=0.001)
  endif()
endfunction()
