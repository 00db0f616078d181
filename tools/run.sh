#!/usr/bin/env bash
# Installs what building and running need (only what is missing), builds the program alone into
# build/ and starts it. The starter lexicon is placed beside the built program as its default
# "Lexikon.LEX" when none lies there yet.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/install-deps.sh" build
"$top/tools/build.sh" "$top/build" -- Veltra
[ -e "$top/build/Lexikon.LEX" ] || cp "$top/resources/Lexikon.LEX" "$top/build/Lexikon.LEX"
exec "$top/build/Veltra" "$@"
