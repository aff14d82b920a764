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
  # GCC leaves float-to-int overflow out of "undefined"; the content reader and
  # the option parsers turn doubles into ints, so it is asked for by name.
  target_compile_options(tramble_options INTERFACE -fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined,float-cast-overflow)
  target_link_options(tramble_options INTERFACE -fsanitize=address,undefined,float-cast-overflow)
endif()

# The module manifest: every library, program and test records its sources
# and direct dependencies, and tramble_write_manifest() writes them to
# build/<preset>/tramble_modules.txt for scripts/check-includes, which holds
# each source's #include lines against what its target declares.
function(tramble_record kind name)
  cmake_parse_arguments(R "" "" "SOURCES;DEPS" ${ARGN})
  set(lines "target ${kind} ${name}\n")
  foreach(src IN LISTS R_SOURCES)
    cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE abs)
    cmake_path(RELATIVE_PATH abs BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE rel)
    string(APPEND lines "source ${name} ${rel}\n")
  endforeach()
  foreach(dep IN LISTS R_DEPS)
    string(APPEND lines "dep ${name} ${dep}\n")
  endforeach()
  set_property(GLOBAL APPEND_STRING PROPERTY TRAMBLE_MANIFEST "${lines}")
endfunction()

function(tramble_write_manifest)
  get_property(lines GLOBAL PROPERTY TRAMBLE_MANIFEST)
  file(WRITE ${CMAKE_BINARY_DIR}/tramble_modules.txt.new "${lines}")
  file(COPY_FILE ${CMAKE_BINARY_DIR}/tramble_modules.txt.new ${CMAKE_BINARY_DIR}/tramble_modules.txt ONLY_IF_DIFFERENT)
  file(REMOVE ${CMAKE_BINARY_DIR}/tramble_modules.txt.new)
endfunction()

# tramble_module(<target> SOURCES ... [DEPS ...]) — a static library of one
# module. DEPS are all the modules its sources include, listed once here.
function(tramble_module name)
  cmake_parse_arguments(M "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${M_SOURCES})
  target_link_libraries(${name} PUBLIC tramble_options ${M_DEPS})
  tramble_record(library ${name} SOURCES ${M_SOURCES} DEPS ${M_DEPS})
endfunction()

# tramble_module_sources(<target> ...) — sources of a library whose files live
# in more than one folder, added by the other folder's own list.
function(tramble_module_sources name)
  target_sources(${name} PRIVATE ${ARGN})
  tramble_record(library ${name} SOURCES ${ARGN})
endfunction()

# tramble_program(<target> SOURCES ... [DEPS ...]) — an executable of the game.
function(tramble_program name)
  cmake_parse_arguments(P "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_link_libraries(${name} PRIVATE tramble_options ${P_DEPS})
  tramble_record(program ${name} SOURCES ${P_SOURCES} DEPS ${P_DEPS})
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
  tramble_record(test ${name} SOURCES ${T_SOURCES} DEPS ${T_DEPS} tramble_test_support)
  # Test bodies are mostly assertion macros: optimising them doubles the
  # build for nothing. The code under test keeps the preset's level.
  if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(${name} PRIVATE -O0)
  endif()
  # The headless drivers come from the test preset's environment: a list given
  # to ENVIRONMENT here reaches the tests as its first entry only.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()
