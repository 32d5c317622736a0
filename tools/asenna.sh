#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing the game need,
# only those that are missing (with sudo when not root).
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config clang libclang-rt-14-dev
  qt6-base-dev qt6-translations-l10n libgl-dev libxcb1-dev
  libgtest-dev googletest libbenchmark-dev
  xvfb openbox xdotool x11-utils
  fonts-terminus fonts-urw-base35 fonts-comic-neue fonts-liberation fonts-dejavu-core
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
