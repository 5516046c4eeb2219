# Registers the tests of a GoogleTest program with CTest, one CTest test per test, listed from the
# program when CTest runs (again only after the program changed).
#
# Not CMake's gtest_discover_tests: it gives every test SKIP_REGULAR_EXPRESSION "[  SKIPPED ]",
# which CTest lets override a failing exit code, so a failing test whose output holds that banner
# (another program's output, say) would count as skipped. Here a test is skipped by its exit code
# alone (tests/support/main), and every test has a time limit, so that a hang fails as that test.

set(KAVRO_SKIPPED_EXIT_CODE 77)
set(KAVRO_LIST_TESTS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/KavroListTests.cmake)
# Listing a sanitized test program's tests can take long on a busy machine.
set(KAVRO_LISTING_TIMEOUT 120)

# kavro_register_tests(<target> DEFAULT_TIMEOUT <seconds> [PROPERTIES ...]): the properties are set
# on every test of the program, with the default time limit unless they give a TIMEOUT; each test
# runs in this binary folder.
function(kavro_register_tests target)
  cmake_parse_arguments(ARG "" "DEFAULT_TIMEOUT" "PROPERTIES" ${ARGN})
  set(properties SKIP_RETURN_CODE ${KAVRO_SKIPPED_EXIT_CODE} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    ${ARG_PROPERTIES})
  if(NOT "TIMEOUT" IN_LIST ARG_PROPERTIES)
    list(PREPEND properties TIMEOUT ${ARG_DEFAULT_TIMEOUT})
  endif()
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}")
  file(GENERATE OUTPUT "${base}_include.cmake" CONTENT
"set(KAVRO_TEST_PROGRAM [==[$<TARGET_FILE:${target}>]==])
set(KAVRO_TEST_PROPERTIES [==[${properties}]==])
set(KAVRO_TESTS_FILE [==[${base}_tests.cmake]==])
set(KAVRO_LISTING_TIMEOUT ${KAVRO_LISTING_TIMEOUT})
include([==[${KAVRO_LIST_TESTS_SCRIPT}]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()
