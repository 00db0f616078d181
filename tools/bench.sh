#!/usr/bin/env bash
# Builds and runs the benchmark: generated lexicons of 100,000 and 1,000,000 rows in /tmp (about
# 700 MB at the largest, removed afterwards), every heavy operation timed against a baseline,
# instruction counts from callgrind; prints one table. Takes about ten minutes.
# Arguments go to the benchmark, e.g. "--rows 10000 --runs 1 --no-callgrind" for a quick look.
# A lexicon beyond 4 GB (not part of CI; needs about 10 GB of disk in --dir and memory for the
# file and a quarter more): "--rows 1000000,13500000 --runs 1 --no-callgrind --dir /big/disk".
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/install-deps.sh" build bench
"$top/tools/build.sh" "$top/build" -- veltra_bench
exec "$top/build/bench/veltra_bench" "$@"
