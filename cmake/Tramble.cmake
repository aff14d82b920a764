# Shared build rules: warnings, sanitizers and small helpers for modules and tests.

add_library(tramble_options INTERFACE)
target_compile_options(tramble_options INTERFACE -Wall -Wextra)
# GCC 12 at -O2 reports -Wrestrict on plain std::string concatenation (a known
# false positive of that release); later releases do not.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(tramble_options INTERFACE -Wno-restrict)
endif()
option(TRAMBLE_WERROR "Treat warnings as errors (CI builds the release preset so)" OFF)
if(TRAMBLE_WERROR)
  target_compile_options(tramble_options INTERFACE -Werror)
endif()
target_include_directories(tramble_options INTERFACE ${CMAKE_SOURCE_DIR})
# SDL's flags define _REENTRANT (a no-op on today's glibc); defining it
# everywhere keeps the shared precompiled test header valid for every target.
target_compile_definitions(tramble_options INTERFACE _REENTRANT)
if(TRAMBLE_SANITIZE)
  target_compile_options(tramble_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(tramble_options INTERFACE -fsanitize=address,undefined)
endif()

# tramble_module(<target> SOURCES ... [DEPS ...]) — a static library of one module.
function(tramble_module name)
  cmake_parse_arguments(M "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${M_SOURCES})
  target_link_libraries(${name} PUBLIC tramble_options ${M_DEPS})
endfunction()

# The test framework's headers are parsed once for the whole suite, not once
# per test file (a precompiled header every test binary reuses).
function(tramble_test_pch)
  if(TARGET tramble_test_pch)
    return()
  endif()
  file(WRITE ${CMAKE_BINARY_DIR}/tramble_test_pch.cpp "// precompiled test headers\n")
  add_library(tramble_test_pch OBJECT ${CMAKE_BINARY_DIR}/tramble_test_pch.cpp)
  target_link_libraries(tramble_test_pch PRIVATE tramble_options GTest::gtest GTest::gmock)
  target_precompile_headers(tramble_test_pch PRIVATE <gtest/gtest.h> <gmock/gmock.h> <string> <vector> <memory>
                            <functional> <map>)
  if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(tramble_test_pch PRIVATE -O0)
  endif()
endfunction()

# tramble_test(<target> SOURCES ... [DEPS ...]) — one GoogleTest binary registered with ctest.
function(tramble_test name)
  cmake_parse_arguments(T "" "" "SOURCES;DEPS" ${ARGN})
  tramble_test_pch()
  add_executable(${name} ${T_SOURCES})
  target_precompile_headers(${name} REUSE_FROM tramble_test_pch)
  target_link_libraries(${name} PRIVATE tramble_options ${T_DEPS} tramble_test_support GTest::gtest GTest::gtest_main
                                        GTest::gmock)
  # Test bodies are mostly assertion macros: optimising them doubles the
  # build for nothing. The code under test keeps the preset's level.
  if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(${name} PRIVATE -O0)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;TRAMBLE_TEST_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
