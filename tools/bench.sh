#!/usr/bin/env bash
# Builds and runs the benchmark: generated lexicons of 100,000 and 1,000,000 rows in /tmp (about
# 700 MB at the largest, removed afterwards), every heavy operation timed against a baseline,
# instruction counts from callgrind; prints one table. Takes about ten minutes.
# Arguments go to the benchmark, e.g. "--rows 10000 --runs 1 --no-callgrind" for a quick look.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/install-deps.sh"
if ! command -v valgrind >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends valgrind
fi
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" --target veltra_bench -j "$(nproc)"
exec "$top/build/bench/veltra_bench" "$@"
