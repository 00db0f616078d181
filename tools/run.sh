#!/usr/bin/env bash
# Installs what building and running need (only what is missing), builds the program alone into
# build/ and starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/install-deps.sh" build
"$top/tools/build.sh" "$top/build" -- Veltra
exec "$top/build/Veltra"
