#!/bin/sh
# Runs every harness of a built fuzz folder for a bounded time, all at once.
#   sh fuzz/run.sh BUILD_FOLDER SECONDS_EACH
# Each harness starts from its seed corpus (fuzz/corpus/NAME, left unchanged)
# plus what earlier runs kept (BUILD_FOLDER/corpus/NAME). Crashes, hangs, leaks
# and failed checks go to BUILD_FOLDER/findings/; the exit status is 1 when
# there are any. A finding worth keeping is copied to tests/robustness/cases/NAME/.
set -u
build=${1:?build folder}
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
# Absolute paths: the editor's session harness works in a folder of its own.
build=$(cd "$build" && pwd)
mkdir -p "$build/findings" "$build/logs" "$build/tmp"
# Scratch folders of the harnesses go here and are removed at the end.
TMPDIR="$build/tmp"
export TMPDIR
names=""
for harness in "$build"/*_fuzz; do
    [ -x "$harness" ] || continue
    name=$(basename "$harness" _fuzz)
    names="$names $name"
    mkdir -p "$build/corpus/$name" "$here/corpus/$name"
    (
        "$harness" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=32768 \
            -dict="$here/input.dict" -print_final_stats=1 \
            -artifact_prefix="$build/findings/$name-" \
            "$build/corpus/$name" "$here/corpus/$name" >"$build/logs/$name.log" 2>&1
        echo $? >"$build/logs/$name.status"
    ) &
done
wait
rm -rf "$build/tmp"
status=0
for name in $names; do
    log="$build/logs/$name.log"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    # A run that stopped on a finding prints no final figures: take its last count.
    [ -n "$runs" ] || runs=$(sed -n 's/^#\([0-9][0-9]*\).*/\1/p' "$log" | tail -n 1)
    if [ "$(cat "$build/logs/$name.status")" -ne 0 ]; then
        status=1
        echo "$name: FOUND A FAULT after ${runs:-?} runs (see $log)"
    else
        echo "$name: ${runs:-?} runs, nothing found"
    fi
done
ls "$build/findings" 2>/dev/null | sed 's/^/finding: /'
exit $status
