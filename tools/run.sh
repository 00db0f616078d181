#!/usr/bin/env bash
# Installs what is missing, builds and starts Veltra. The starter lexicon is placed beside the
# built program as its default "Lexikon.LEX" when none lies there yet.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/install-deps.sh"
"$top/tools/build.sh" "$top/build"
[ -e "$top/build/Lexikon.LEX" ] || cp "$top/resources/Lexikon.LEX" "$top/build/Lexikon.LEX"
exec "$top/build/Veltra" "$@"
