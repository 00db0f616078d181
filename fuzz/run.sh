#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer, UndefinedBehaviorSanitizer, libFuzzer)
# into their own folder, replays every earlier finding, then fuzzes each target for a bounded
# time. Fails on any crash, hang, leak, sanitizer report or broken property.
#
#   fuzz/run.sh [build folder] [seconds in all]
#
# An input that breaks a target is written to <build folder>/findings/; once the fault is fixed,
# copy it into fuzz/regressions/<target>/ under a name that says what it found.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
build=${1:-$top/build-fuzz}
seconds=${2:-60}

CC=clang CXX=clang++ "$top/tools/build.sh" "$build" -DVELTRA_SANITIZE=ON -DVELTRA_FUZZ=ON -- fuzz_all

# The seeds of each target.
declare -A seeds=(
    [fuzz_lexicon_open]=lexicon [fuzz_lexicon_merge]=lexicon [fuzz_lexicon_roundtrip]=lexicon
    [fuzz_reading]=reading [fuzz_soundex]=soundex [fuzz_year]=year)
targets=("${!seeds[@]}")
IFS=$'\n' targets=($(sort <<<"${targets[*]}")); unset IFS
per=$(( seconds / ${#targets[@]} ))
(( per >= 1 )) || per=1

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
mkdir -p "$build/findings"
status=0
for target in "${targets[@]}"; do
    program="$build/fuzz/$target"
    [ -x "$program" ] || { echo "fuzz: $target was not built" >&2; status=1; continue; }

    # Earlier findings first: each must pass now.
    shopt -s nullglob
    found=("$here/regressions/$target"/*)
    shopt -u nullglob
    if [ ${#found[@]} -gt 0 ] && ! "$program" -runs=1 "${found[@]}" >"$build/findings/$target.replay.log" 2>&1; then
        echo "fuzz: $target fails on an earlier finding, see $build/findings/$target.replay.log" >&2
        status=1
        continue
    fi

    # Fuzz from the seeds plus whatever this folder learnt in earlier runs.
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    cp -n "$here/corpus/${seeds[$target]}"/* "$corpus/" 2>/dev/null || true
    log="$build/findings/$target.log"
    if "$program" -max_total_time="$per" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
        -print_final_stats=1 -artifact_prefix="$build/findings/$target-" "$corpus" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        echo "fuzz: $target: ${runs:-?} inputs in ${per} s, no fault"
    else
        echo "fuzz: $target FAILED; the last lines of $log:" >&2
        tail -n 40 "$log" >&2
        status=1
    fi
done
exit $status
