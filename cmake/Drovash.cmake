# Shared settings for every target of the project.

function(drovash_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                         -Wno-sign-conversion)
  if(DROVASH_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# drovash_library(<name> SOURCES ... [DEPS ...] [QT])
# One static library per subsystem folder; <name> becomes target drovash_<name>.
# Headers are included as "<name>/file.h" from src/.
function(drovash_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  set(target drovash_${name})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  drovash_warnings(${target})
endfunction()

# drovash_plugin(<name> <library> SOURCE <file>)
# The plugin drovash-<name>.so beside the programs, made of its one source and
# the subsystem library drovash_<library> (built position-independent for it).
# The client loads it when first needed, so what it links stays out of the
# start-up.
function(drovash_plugin name library)
  cmake_parse_arguments(ARG "" "SOURCE" "" ${ARGN})
  set_target_properties(drovash_${library} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  set(target drovash_${name}_plugin)
  add_library(${target} MODULE ${ARG_SOURCE})
  target_link_libraries(${target} PRIVATE drovash_${library})
  set_target_properties(${target} PROPERTIES
    AUTOMOC ON OUTPUT_NAME drovash-${name} PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  drovash_warnings(${target})
endfunction()

# drovash_test(<name> SOURCES ... DEPS ...)
# A GoogleTest executable registered with CTest, run offscreen and without sound.
function(drovash_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPS" ${ARGN})
  set(target test_${name})
  add_executable(${target} ${ARG_SOURCES})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  drovash_warnings(${target})
  # GoogleTest's parameter-name macros shadow by design.
  target_compile_options(${target} PRIVATE -Wno-shadow)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  if(DROVASH_SANITIZE)
    # Instrumented code runs a few times slower.
    math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * 3")
  endif()
  # What tests and the programs they start keep (hands, the pages' profile)
  # goes to the build tree, never to the user's own data folder.
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${ARG_TIMEOUT}
               ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-data")
endfunction()

# drovash_bench(<name> [WIDGETS] SOURCES ... DEPS ...)
# WIDGETS: the benchmarks draw widgets, so their main runs an offscreen
# QApplication around the benchmark run.
function(drovash_bench name)
  cmake_parse_arguments(ARG "WIDGETS" "" "SOURCES;DEPS" ${ARGN})
  set(target bench_${name})
  add_executable(${target} ${ARG_SOURCES})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  if(ARG_WIDGETS)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/bench/support/widgets_bench_main.cpp)
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} benchmark::benchmark Qt6::Widgets)
  else()
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  endif()
  drovash_warnings(${target})
endfunction()

include(GoogleTest)
