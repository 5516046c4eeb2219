#!/usr/bin/env bash
# Runs seeded random sessions of what a user does with the program for as long as asked; on the first
# failure prints the seed and its shortest failing sequence, then replays that sequence with its
# full output (a sanitizer's report too). Exit code 1 after a failure, 0 when none was found.
#
#   scripts/run-sessions.sh [--build DIR] [--seed N | --first N] [--actions M] [--seconds S] [--shrink 0] [--mix edits]
#   scripts/run-sessions.sh [--build DIR] --replay FILE [--seed N] [--mix edits]
#
# --seed runs that seed alone; without it the seeds follow one another from a seed of the clock
# (or from --first) until --seconds (60) have passed. --actions (60) is the length of each session. The runner is
# built in DIR (build/test) first. --shrink 0 reports each failing seed by its first failure and
# goes on: a scan for seeds that find a fault. A seed draws from everything a user does, on one
# of the session projects in turn; --mix edits draws the frame's edits on the sample alone.
# --replay runs the actions of the file (a shortest sequence as printed, one on each line) on the
# project of the seed, with the full output.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/test"
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    *) args+=("$1"); shift ;;
  esac
done
cmake --build "$build" --target session_runner -j3 >&2
exec "$build/tests/session/session_runner" "${args[@]}"
