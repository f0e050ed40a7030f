# add_twnalo_test(<name> [OWN_MAIN] LIBS <targets...>) builds <name>.cpp of
# the current folder into one test executable and registers each of its cases
# with CTest. OWN_MAIN: the file has its own main, for a test program that is
# started again as a helper process of its own tests.
function(add_twnalo_test name)
  cmake_parse_arguments(ARG "OWN_MAIN" "" "LIBS" ${ARGN})
  add_executable(${name} ${name}.cpp)
  if(ARG_OWN_MAIN)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # Cross-built tests are listed when CTest runs, under wine, not at build
  # time: the build needs no wine then.
  if(CMAKE_CROSSCOMPILING)
    set(discovery_mode PRE_TEST)
  else()
    set(discovery_mode POST_BUILD)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    DISCOVERY_MODE ${discovery_mode}
    PROPERTIES ENVIRONMENT "TWNALO_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
include(GoogleTest)
