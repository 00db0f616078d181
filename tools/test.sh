#!/usr/bin/env bash
# Installs what is missing, builds into build/ and runs every test, the end-to-end run in a
# private X server included (its screenshots go to build/artifacts/).
#
#   tools/test.sh          the suite, a few minutes
#   tools/test.sh --full   also the whole suite again under AddressSanitizer and
#                          UndefinedBehaviorSanitizer (build-asan/), and fuzzing of the file reader
#                          and writer, the phonetic code and the year field for about a minute
#                          (build-fuzz/, built with clang); this is what CI runs
#
# Fails on any failed test, sanitizer report, leak, crash or hang.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
full=false
case "${1:-}" in
  "") ;;
  --full) full=true ;;
  *) echo "usage: tools/test.sh [--full]" >&2; exit 2 ;;
esac
started=$SECONDS
phase() { echo "== $1 ($(( SECONDS - started )) s so far)"; }

if $full; then
  "$top/tools/install-deps.sh" build test full
else
  "$top/tools/install-deps.sh" build test
fi

phase "build and test"
"$top/tools/build.sh" "$top/build"
(cd "$top/build" && ctest --output-on-failure -j "$(nproc)")

if $full; then
  phase "build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
  "$top/tools/build.sh" "$top/build-asan" -DVELTRA_SANITIZE=ON
  # Leaks are reported; only those of system libraries are suppressed (fuzz/lsan.supp).
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
  export LSAN_OPTIONS=suppressions=$top/fuzz/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  (cd "$top/build-asan" && ctest --output-on-failure -j "$(nproc)")

  phase "fuzz"
  "$top/fuzz/run.sh" "$top/build-fuzz" 60
fi

phase "done"
