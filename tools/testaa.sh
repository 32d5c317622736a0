#!/usr/bin/env bash
# Installs what is missing, builds everything under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test (windows offscreen), then the
# fuzz targets for a bounded time, and checks the format of the C++ sources.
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
# The C++ sources keep the format of .clang-format (Debian's clang-format 14).
find src tests fuzz benchmarks tools \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
  xargs -0 clang-format --dry-run --Werror ||
  { echo "Format the files named above with: clang-format -i FILE..." >&2; exit 1; }
