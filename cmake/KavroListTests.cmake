# Included by CTest for one test program (kavro_register_tests): lists the program's tests when
# the list is older than the program and registers each as "Suite.Test", the name GoogleTest's
# filter takes. Reads KAVRO_TEST_PROGRAM, KAVRO_TEST_PROPERTIES, KAVRO_TESTS_FILE and
# KAVRO_LISTING_TIMEOUT.

if(NOT EXISTS "${KAVRO_TEST_PROGRAM}")
  get_filename_component(program_name "${KAVRO_TEST_PROGRAM}" NAME)
  add_test(${program_name}_NOT_BUILT ${program_name}_NOT_BUILT)
  return()
endif()

# A CTest script argument that holds the text as it is.
function(kavro_quoted out text)
  set(${out} "[==[${text}]==]" PARENT_SCOPE)
endfunction()

if(NOT EXISTS "${KAVRO_TESTS_FILE}" OR NOT "${KAVRO_TESTS_FILE}" IS_NEWER_THAN "${KAVRO_TEST_PROGRAM}"
   OR NOT "${KAVRO_TESTS_FILE}" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}")
  execute_process(COMMAND "${KAVRO_TEST_PROGRAM}" --gtest_list_tests
    TIMEOUT ${KAVRO_LISTING_TIMEOUT} OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Listing the tests of ${KAVRO_TEST_PROGRAM} failed (${result}):\n${listing}${errors}")
  endif()
  # Names are identifiers joined by "/" and "."; what follows "#" (a parameter's printed value)
  # may hold anything, so it goes before the lines become a list.
  string(REGEX REPLACE "[ ]*#[^\n]*" "" listing "${listing}")
  string(REGEX MATCHALL "[^\n]+" lines "${listing}")
  set(properties)
  foreach(property IN LISTS KAVRO_TEST_PROPERTIES)
    kavro_quoted(property "${property}")
    string(APPEND properties " ${property}")
  endforeach()
  kavro_quoted(program "${KAVRO_TEST_PROGRAM}")
  set(script)
  set(suite)
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ ]+)\\.$")
      set(suite "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  ([^ ]+)$" AND suite)
      set(test "${suite}.${CMAKE_MATCH_1}")
      kavro_quoted(name "${test}")
      kavro_quoted(filter "--gtest_filter=${test}")
      string(APPEND script "add_test(${name} ${program} ${filter})\n"
        "set_tests_properties(${name} PROPERTIES${properties})\n")
      # A disabled test would run nothing and pass.
      if(test MATCHES "(^|[./])DISABLED_")
        string(APPEND script "set_tests_properties(${name} PROPERTIES DISABLED TRUE)\n")
      endif()
    endif()
  endforeach()
  # A program that lists nothing (a main of its own that ignores the flag, say) would lose its
  # tests without a word.
  if(NOT script)
    message(FATAL_ERROR "A test program lists no test:\n  ${KAVRO_TEST_PROGRAM}\n${listing}${errors}")
  endif()
  file(WRITE "${KAVRO_TESTS_FILE}" "${script}")
endif()
include("${KAVRO_TESTS_FILE}")
