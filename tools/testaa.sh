#!/usr/bin/env bash
# Installs what is missing, builds everything under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test (windows offscreen).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/asenna.sh
cmake --preset ci >/dev/null
cmake --build --preset ci
ctest --preset ci
