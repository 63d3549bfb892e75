# tv_module(NAME <name> [EXCLUDE <regex>] [LINKS ...]): a static library of
# every .cpp below the calling folder (less those matching EXCLUDE), with
# src/ as the include root. A folder without sources yet gives an interface
# library, so that its dependants still configure.
function(tv_module)
  cmake_parse_arguments(M "" "NAME;EXCLUDE" "LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(M_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${M_EXCLUDE}")
  endif()
  if(sources)
    add_library(${M_NAME} STATIC ${sources})
    target_include_directories(${M_NAME} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_compile_options(${M_NAME} PRIVATE -Wall -Wextra)
    target_link_libraries(${M_NAME} PUBLIC ${M_LINKS})
  else()
    add_library(${M_NAME} INTERFACE)
    target_include_directories(${M_NAME} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${M_NAME} INTERFACE ${M_LINKS})
  endif()
endfunction()

# tv_test(NAME <name> LINKS ... [ENV ...] [SERIAL] [MIDI_PORTS]): one
# GoogleTest executable of every .cpp in the calling folder, registered
# with CTest under <name>. SERIAL runs it alone, for tests whose real-time
# peers (the JACK server) must not starve under the load of the others.
# MIDI_PORTS is for tests that make MIDI ports of their own
# (tests/midi/TestPorts.h): taking one away then never races libjack's
# own thread.
function(tv_test)
  cmake_parse_arguments(T "SERIAL;MIDI_PORTS" "NAME" "LINKS;ENV" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(T_MIDI_PORTS)
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(TEST_JACK REQUIRED IMPORTED_TARGET jack)
    list(APPEND sources ${CMAKE_SOURCE_DIR}/tests/midi/UnregisterInactive.cpp)
    list(REMOVE_DUPLICATES sources)
    list(APPEND T_LINKS PkgConfig::TEST_JACK)
  endif()
  add_executable(test_${T_NAME} ${sources} ${CMAKE_SOURCE_DIR}/tests/TestEnvironment.cpp)
  target_include_directories(test_${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(test_${T_NAME} PRIVATE ${T_LINKS} GTest::gtest GTest::gtest_main)
  # The source and build trees, for fixtures and pictures, and the
  # environment the test needs (a screen's size, say): a test program run
  # by hand, from any folder, finds them without CTest.
  string(JOIN "|" test_env ${T_ENV})
  target_compile_definitions(test_${T_NAME} PRIVATE TV_SOURCE_ROOT="${CMAKE_SOURCE_DIR}"
                             TV_BUILD_ROOT="${CMAKE_BINARY_DIR}" TV_TEST_ENV="${test_env}")
  add_test(NAME ${T_NAME} COMMAND test_${T_NAME})
  if(T_SERIAL)
    set_tests_properties(${T_NAME} PROPERTIES RUN_SERIAL TRUE)
  endif()
endfunction()
