#!/usr/bin/env bash
# Installs the Debian packages of the named lists (tools/packages-<name>.txt; "build" when none is
# named) that are missing. The package index is refreshed only when something is missing.
#
#   tools/install-deps.sh [build] [test] [full] [bench]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lists=("$@")
[ ${#lists[@]} -gt 0 ] || lists=(build)
wanted=()
for list in "${lists[@]}"; do
  file="$here/packages-$list.txt"
  [ -f "$file" ] || { echo "install-deps: no package list $file" >&2; exit 2; }
  mapfile -t -O "${#wanted[@]}" wanted < <(grep -v '^\s*#' "$file" | grep -v '^\s*$')
done
missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
