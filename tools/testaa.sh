#!/usr/bin/env bash
# Installs what is missing, builds everything under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test (windows offscreen), then the
# fuzz targets for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/asenna.sh
cmake --preset ci >/dev/null
cmake --build --preset ci
ctest --preset ci
# The fuzz targets of the core, each for a bounded time (clang's libFuzzer).
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
ctest --preset fuzz
