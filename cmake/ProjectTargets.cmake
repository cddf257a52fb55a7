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

# kt_add_test(<name> LINKS <libs...>): one GoogleTest binary from every .cpp of the
# calling folder, each case its own CTest test.
function(kt_add_test name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} TestSupport GTest::gtest GTest::gmock)
  kt_warnings(${name})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      ENVIRONMENT "${KT_TEST_ENVIRONMENT}"
      TIMEOUT 120)
endfunction()
