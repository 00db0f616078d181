#!/usr/bin/env bash
# Renders the program's pictures from their SVG sources in resources/. The PNGs are committed, so
# building does not need this, and neither run.sh nor test.sh installs its tool, rsvg-convert:
#   sudo apt-get install --no-install-recommends librsvg2-bin
set -euo pipefail
resources=$(cd "$(dirname "$0")/../resources" && pwd)
rsvg-convert --width 224 --height 48 "$resources/Veltra.svg" -o "$resources/Veltra.png"
rsvg-convert --width 64 --height 64 "$resources/Quarzlindhain.svg" -o "$resources/Quarzlindhain64.png"
rsvg-convert --width 128 --height 128 "$resources/Quarzlindhain.svg" -o "$resources/Quarzlindhain128.png"
