#!/usr/bin/env bash
# Installs what is missing, builds and starts Veltra.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/install-deps.sh"
"$top/tools/build.sh" "$top/build"
exec "$top/build/Veltra"
