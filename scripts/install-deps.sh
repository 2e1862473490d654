#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build, the tests and the program need and
# the machine does not have yet. Safe to run again: it only installs what is missing.
set -euo pipefail

# The one list of what a fresh machine gets: scripts/check-packages.py (a CTest test) reads
# this array and fails when the build uses a package that it does not bring.
packages=(
  # compilers and build
  build-essential g++ cmake ninja-build pkg-config clang-format git
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev python3
  # the CLI's JSON (the settings files have their own reader and writer: src/core/settings)
  nlohmann-json3-dev
  # the update check's signatures and digests; openssl signs a release's control file
  libsodium-dev openssl
  # the offline maps (MBTiles files)
  libsqlite3-dev
  # the map pages' engine, built into the program
  libjs-leaflet
  # the desktop program
  qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-webchannel-dev qt6-pdf-dev libqcustomplot-dev
  libgl-dev fonts-liberation qt6-translations-l10n
  # looking at what the program draws, headless
  poppler-utils xvfb xauth
  # installing and packaging: the desktop entry and file type checked, the .deb's dependencies
  desktop-file-utils shared-mime-info dpkg-dev file
  # the core and its tests built for Windows and run under wine (scripts/test-windows.sh)
  g++-mingw-w64-x86-64-posix wine wine64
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
