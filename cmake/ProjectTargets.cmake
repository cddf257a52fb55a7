# kt_add_area(<target> LINKS <libs...>)
# One static library per source folder: every .cpp/.h of the folder (not of its sub-folders,
# which are areas of their own) belongs to it.
function(kt_add_area target)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  kt_warnings(${target})
endfunction()

function(kt_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# kt_add_test(<name> LINKS <libs...> [TIMEOUT <seconds>] [RUN_SERIAL]): one GoogleTest binary
# from every .cpp of the calling folder, each case its own CTest test with the test
# environment (see kt_discover_tests).
function(kt_add_test name)
  cmake_parse_arguments(ARG "RUN_SERIAL" "TIMEOUT" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} TestSupport GTest::gtest GTest::gmock)
  kt_warnings(${name})
  set(options)
  if(ARG_TIMEOUT)
    list(APPEND options TIMEOUT ${ARG_TIMEOUT})
  endif()
  if(ARG_RUN_SERIAL)
    list(APPEND options RUN_SERIAL)
  endif()
  kt_discover_tests(${name} ${options})
endfunction()

# kt_discover_tests(<target> [TIMEOUT <seconds>] [RUN_SERIAL])
# Makes each GoogleTest case of <target> a CTest test that runs with the whole test environment
# (KT_TEST_ENVIRONMENT of tests/CMakeLists.txt) and a time limit (default 120 s).
# The properties are not handed to gtest_discover_tests: it flattens a list-valued property,
# so only the first variable would arrive. Instead a small file that CTest reads after the
# discovery sets them on every discovered case, the list kept whole.
function(kt_discover_tests target)
  cmake_parse_arguments(ARG "RUN_SERIAL" "TIMEOUT" "" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    TEST_LIST ${target}_TESTS)
  set(properties "ENVIRONMENT [==[${KT_TEST_ENVIRONMENT}]==] TIMEOUT ${ARG_TIMEOUT} LABELS timeout-${ARG_TIMEOUT}s")
  if(ARG_RUN_SERIAL)
    string(APPEND properties " RUN_SERIAL TRUE")
  endif()
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_properties.cmake)
  file(WRITE ${file}
    "if(${target}_TESTS)\n"
    "  set_tests_properties(\${${target}_TESTS} PROPERTIES ${properties})\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()
