#!/usr/bin/env bash
# Fails unless every test of a CTest run ran and passed, and names each one that did not: CTest
# itself ends a run in success when tests were skipped or disabled.
# scripts/check-every-test-passed.sh <the run's file of ctest --output-junit>
set -euo pipefail

results=${1:?usage: $0 <junit file of a ctest run>}
if [ ! -f "$results" ]; then
  echo "No test results in $results" >&2
  exit 1
fi

count=0
not_passed=()
while IFS= read -r line; do
  [[ $line == *'<testcase '* ]] || continue
  count=$((count + 1))
  status=unknown
  if [[ $line =~ \ status=\"([^\"]*)\" ]]; then status=${BASH_REMATCH[1]}; fi
  [[ $status == run ]] && continue
  name='?'
  if [[ $line =~ \ name=\"([^\"]*)\" ]]; then name=${BASH_REMATCH[1]}; fi
  name=${name//&quot;/\"}
  name=${name//&apos;/\'}
  name=${name//&lt;/<}
  name=${name//&gt;/>}
  name=${name//&amp;/\&}
  not_passed+=("  $name ($status)")
done <"$results"

if ((count == 0)); then
  echo "The run in $results holds no test" >&2
  exit 1
fi
if ((${#not_passed[@]} > 0)); then
  printf 'These tests did not run and pass:\n' >&2
  printf '%s\n' "${not_passed[@]}" >&2
  exit 1
fi
