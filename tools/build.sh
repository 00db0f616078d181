#!/usr/bin/env bash
# Configures (only when the folder is not configured yet) and builds.
#
#   tools/build.sh FOLDER [CMAKE OPTION …] [-- TARGET …]
#
# The options apply when the folder is configured; without targets everything is built. ccache is
# used when it is installed.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$1
shift
options=()
targets=()
while [ $# -gt 0 ]; do
  if [ "$1" = "--" ]; then
    shift
    targets=("$@")
    break
  fi
  options+=("$1")
  shift
done

launcher=""
command -v ccache >/dev/null && launcher=ccache
# Paths below the source folder are hashed relative to it, so that a second clone or work tree
# (CI's fresh clone among them) reuses what another one compiled.
export CCACHE_BASEDIR=$top
export CCACHE_NOHASHDIR=true
cache="$build/CMakeCache.txt"
# A folder configured before ccache was installed is configured again, so that it uses the cache.
if [ ! -f "$cache" ] || [ ! -f "$build/build.ninja" ] ||
  { [ -n "$launcher" ] && ! grep -q "^CMAKE_CXX_COMPILER_LAUNCHER:.*=$launcher" "$cache"; }; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    ${launcher:+-DCMAKE_CXX_COMPILER_LAUNCHER=$launcher} "${options[@]}" >/dev/null
fi
if [ ${#targets[@]} -gt 0 ]; then
  cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"
else
  cmake --build "$build" -j "$(nproc)"
fi
