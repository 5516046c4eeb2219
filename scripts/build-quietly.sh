#!/usr/bin/env bash
# Builds a configured build tree and shows only what a user needs: a progress figure every tenth
# while something compiles, each warning with the compiler's context, and the errors when the
# build fails. A tree that is up to date prints nothing. The whole output stays in build.log in
# the tree. Usage: scripts/build-quietly.sh <build folder> <jobs>
set -uo pipefail
dir=$1
jobs=$2
log="$dir/build.log"

# make's own directory lines say nothing here; cmake's progress lines, "[ 42%] ...", separate
# the output of one step from the next.
cmake --build "$dir" -j "$jobs" -- --no-print-directory 2>&1 | tee "$log" | awk -v dir="$dir" '
    function flush(show) {
        if (show && chunk != "") { printf "%s", chunk; fflush() }
        chunk = ""; warned = 0
    }
    /^\[ *[0-9]+%\] / {
        flush(warned)
        if ($0 ~ /\] (Building|Linking|Generating)/) {
            percent = substr($0, 2, index($0, "%") - 2) + 0
            if (!started) { print "Building " dir " ..."; started = 1 }
            if (int(percent / 10) > shown) { shown = int(percent / 10); print "  " shown * 10 "%" }
            fflush()
        }
        next
    }
    /^(Scanning dependencies|Consolidate compiler generated dependencies)/ { next }
    {
        chunk = chunk $0 "\n"
        if (tolower($0) ~ /warning/) warned = 1
    }
    END { flush(warned); if (started && shown < 10) print "  done" }
'
status=${PIPESTATUS[0]}
if [ "$status" -ne 0 ]; then
    echo "The build failed; its errors (the whole output is in $log):" >&2
    grep -E -B3 -A6 'error|Error [0-9]' "$log" | grep -v -E '^\[ *[0-9]+%\]' | tail -n 80 >&2
fi
exit "$status"
