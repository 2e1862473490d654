#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build, the tests and the program need and
# the machine does not have yet. Safe to run again: it only installs what is missing.
set -euo pipefail

packages=(
  # compilers and build
  build-essential g++ cmake ninja-build pkg-config clang-format
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev python3
  # settings files
  libsimpleini-dev
  # the desktop program
  qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-webchannel-dev libqcustomplot-dev
  libgl-dev fonts-liberation
  # looking at what the program draws, headless
  poppler-utils xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
