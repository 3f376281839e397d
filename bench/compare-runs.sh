#!/usr/bin/env bash
# Runs two builds of zelkor on the same inputs and compares everything they
# write: the report, the console (stdout and stderr), the exit status and every
# file left in the run's folder. A refactoring must leave them equal byte for
# byte.
#
# usage: bench/compare-runs.sh [OLD [NEW]]
#   OLD, NEW  a zelkor program, or a git revision of this repository, which is
#             built (the zelkor target only) into a cache folder first.
#             Defaults: OLD = main, NEW = build/bin/zelkor of this checkout.
#   SAMPLES=N the number of generated varied waters (default 1000)
#   KEEP=1    keep the scratch folder, to look at the differences
#
# The inputs: every example, every file of the fuzz corpora and of the
# robustness cases, and N generated varied waters (tests/run/varied_input.h:
# option records part-way, rejected and non-converging samples, lists), each
# with -j 1 and -j 8, plus -q, the report on standard output, and the name
# dialogue. Exit status 0 when every run is equal, 1 when one differs.
set -uo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
old=${1:-main}
new=${2:-$repo/build/bin/zelkor}
samples=${SAMPLES:-1000}
cache=${ZELKOR_COMPARE_CACHE:-${TMPDIR:-/tmp}/zelkor-compare-$(id -u)}

# A program, or the zelkor of a revision built once into the cache.
program() {
    local what=$1
    if [ -x "$what" ] && [ -f "$what" ]; then
        (cd "$(dirname "$what")" && echo "$PWD/$(basename "$what")")
        return
    fi
    local commit
    commit=$(git -C "$repo" rev-parse --verify -q "$what^{commit}") || {
        echo "compare-runs: '$what' is neither a program nor a revision" >&2
        return 1
    }
    local dir=$cache/$commit
    if [ ! -x "$dir/build/bin/zelkor" ]; then
        echo "compare-runs: building zelkor of $what (${commit:0:10})" >&2
        rm -rf "$dir" && mkdir -p "$dir/src"
        git -C "$repo" archive "$commit" | tar -x -C "$dir/src"
        generator=
        command -v ninja >/dev/null 2>&1 && generator="-G Ninja"
        # shellcheck disable=SC2086
        cmake -S "$dir/src" -B "$dir/build" $generator -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$dir/build.log" 2>&1 &&
            cmake --build "$dir/build" -j "${JOBS:-6}" --target zelkor >>"$dir/build.log" 2>&1 || {
            echo "compare-runs: the build of $what failed; see $dir/build.log" >&2
            return 1
        }
    fi
    echo "$dir/build/bin/zelkor"
}

old_bin=$(program "$old") || exit 1
new_bin=$(program "$new") || exit 1

scratch=$(mktemp -d)
if [ "${KEEP:-0}" = 1 ]; then
    echo "compare-runs: scratch folder $scratch" >&2
else
    trap 'rm -rf "$scratch"' EXIT
fi

# The varied waters, from the generator the parallel-run tests use.
mkdir -p "$scratch/inputs"
cat >"$scratch/varied.cpp" <<'EOF'
#include <cstdio>
#include <cstdlib>
#include "tests/run/varied_input.h"
int main(int argc, char** argv) {
    const std::string text = parallel::variedInput(argc > 1 ? std::atoi(argv[1]) : 1000);
    std::fwrite(text.data(), 1, text.size(), stdout);
}
EOF
g++ -std=c++20 -O1 -I"$repo" "$scratch/varied.cpp" -o "$scratch/varied" || exit 1
"$scratch/varied" "$samples" >"$scratch/inputs/VARIED.IN"
# Short runs of the same waters too: the first sample of a run prints the data list.
"$scratch/varied" 37 >"$scratch/inputs/VARIED37.IN"

n=0
for f in "$repo"/examples/*.IN "$repo"/fuzz/corpus/*/* "$repo"/tests/robustness/cases/*/*; do
    [ -f "$f" ] || continue
    case $f in *.md) continue ;; esac
    n=$((n + 1))
    cp "$f" "$scratch/inputs/$(printf 'IN%03d' "$n").IN"
done

# One run in a folder of its own: a copy of the input and of the database, the
# program's console, its exit status and the files it leaves.
run() {
    local bin=$1 out=$2 input=$3 mode=$4
    mkdir -p "$out"
    cp "$scratch/inputs/$input" "$out/$input"
    cp "$repo/data/ZELKOR.DAT" "$out/ZELKOR.DAT"
    (
        cd "$out" || exit 1
        case $mode in
            j1) "$bin" -j 1 -o REPORT.OUT "$input" ;;
            j8) "$bin" -j 8 -o REPORT.OUT "$input" ;;
            q8) "$bin" -q -j 8 "$input" ;;
            stdout) "$bin" -j 8 -o - "$input" ;;
            dialogue) printf '%s\n' "$input" | "$bin" ;;
        esac >.stdout 2>.stderr </dev/null
        echo $? >.status
    ) </dev/null
}

modes="j1 j8 q8 stdout dialogue"
inputs=$(cd "$scratch/inputs" && ls)
runs=0
differ=0
for input in $inputs; do
    for mode in $modes; do
        # The long file through the dialogue and on stdout adds nothing the other modes miss.
        case $input:$mode in VARIED.IN:stdout | VARIED.IN:dialogue) continue ;; esac
        run "$old_bin" "$scratch/old/$input.$mode" "$input" "$mode"
        run "$new_bin" "$scratch/new/$input.$mode" "$input" "$mode"
        runs=$((runs + 1))
        if ! diff -r -q "$scratch/old/$input.$mode" "$scratch/new/$input.$mode" >"$scratch/diff" 2>&1; then
            differ=$((differ + 1))
            echo "DIFFERS: $input ($mode)"
            sed 's/^/    /' "$scratch/diff" | head -5
        elif [ "${KEEP:-0}" != 1 ]; then
            rm -rf "$scratch/old/$input.$mode" "$scratch/new/$input.$mode"
        fi
    done
done

echo "compare-runs: $runs runs of $(echo "$inputs" | wc -w) inputs ($samples varied waters), old $old_bin, new $new_bin"
if [ "$differ" -ne 0 ]; then
    echo "compare-runs: $differ runs differ"
    exit 1
fi
echo "compare-runs: all equal"
