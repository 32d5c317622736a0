#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it from the repository root
# (the price files and building pictures are read relative to it).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/asenna.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/markkahuuma "$@"
