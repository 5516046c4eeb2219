# Builds the throwaway project beside this file and runs its tests with CTest: each test must be
# reported as what it did, whatever it printed, a hang by its name, and the run must fail; the
# check of a run's results must name every test that did not run and pass; a program that lists no
# test must fail the run; make test must check the results of its own run.
# cmake -DSOURCE=<source tree> -DBUILD=<scratch build folder> -P CheckRegistration.cmake

function(run what)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(result ${result} PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
  if(what STREQUAL "must succeed" AND NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${result}):\n${output}")
  endif()
endfunction()

# expect(<what ran> <regex>...): the run failed, and its output matches each regex.
function(expect what)
  set(failures)
  if(result EQUAL 0)
    list(APPEND failures "${what} passed")
  endif()
  foreach(expected IN LISTS ARGN)
    if(NOT output MATCHES "${expected}")
      list(APPEND failures "no line of ${what} matches \"${expected}\"")
    endif()
  endforeach()
  if(failures)
    list(JOIN failures "\n  " failures)
    message(FATAL_ERROR "Unexpected outcome of ${what}:\n  ${failures}\n${output}")
  endif()
endfunction()

find_program(CCACHE ccache)
set(launcher)
if(CCACHE)
  set(launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${CCACHE})
endif()
file(REMOVE_RECURSE "${BUILD}")
run("must succeed" ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR} -B ${BUILD} -DKAVRO_SOURCE_DIR=${SOURCE}
  -DKAVRO_PCH=OFF ${launcher})
run("must succeed" ${CMAKE_COMMAND} --build ${BUILD})

set(results ${BUILD}/outcomes/test-results.xml)
run("may fail" ${CMAKE_CTEST_COMMAND} --test-dir ${BUILD}/outcomes --output-junit ${results})
expect("the throwaway's tests"
  "Outcomes.Passes [.]+ +Passed" "Outcomes.IsSkipped [.]+[*]+Skipped"
  "Outcomes.FailsAfterPrintingTheSkipBanner [.]+[*]+Failed" "Outcomes.Hangs [.]+[*]+Timeout"
  "Outcomes.EndsTheProcessByExit [.]+[*]+Failed" "Outcomes.EndsTheProcessByQuickExit [.]+[*]+Failed"
  "Outcomes.EndsTheProcessByPosixExit [.]+[*]+Failed" "Outcomes.EndsTheProcessByImmediateExit [.]+[*]+Failed"
  "Outcomes.DISABLED_RunsNothing [.]+[*]+Not Run [(]Disabled[)]" "outcomes_run_whole [.]+[*]+Skipped")

run("may fail" bash ${SOURCE}/scripts/check-every-test-passed.sh ${results})
expect("the check of their results"
  "  Outcomes.IsSkipped [(]notrun[)]" "  Outcomes.DISABLED_RunsNothing [(]disabled[)]"
  "  outcomes_run_whole [(]notrun[)]")
if(output MATCHES "Outcomes.Passes")
  message(FATAL_ERROR "The check of the results names a test that passed:\n${output}")
endif()

# make test fails with the check only if the check reads the results of the run just made.
run("must succeed" make --no-print-directory -n -C ${SOURCE} test)
if(NOT output MATCHES "ctest [^\n]*--output-junit test-results[.]xml\n[^\n]*check-every-test-passed[.]sh build/test/test-results[.]xml")
  message(FATAL_ERROR "make test does not check the results of its run of the tests:\n${output}")
endif()

run("may fail" ${CMAKE_CTEST_COMMAND} --test-dir ${BUILD}/no_tests)
expect("the run of the program without tests" "lists no test:[ \n]+[^\n]*/no_tests\n")
