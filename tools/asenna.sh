#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing the game need,
# only those that are missing (with sudo when not root).
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config clang clang-format libclang-rt-14-dev
  qt6-base-dev qt6-translations-l10n libgl-dev libxcb1-dev
  libgtest-dev googletest libbenchmark-dev
  xvfb openbox xdotool x11-utils
  fonts-terminus fonts-urw-base35 fonts-comic-neue fonts-liberation fonts-dejavu-core
  fonts-terminus-otb
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "tools/asenna.sh: missing packages: ${missing[*]}" >&2
    echo "Installing them needs root, through sudo, which is not installed. Once, as root:" >&2
    echo "  su - -c \"apt-get update && apt-get install -y sudo && adduser $(id -un) sudo\"" >&2
    echo "then log out and in again (or run this command as root)." >&2
    exit 1
  fi
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
