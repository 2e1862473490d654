#!/usr/bin/env bash
# Cross-compiles the core, the command-line tool, the simulator and the core's tests for 64-bit
# Windows with Debian's mingw-w64 into build-windows/ (or $TALVERO_WINDOWS_BUILD_DIR) and runs
# the tests under wine. Needs no display; works as root. Extra arguments go to cmake. Called by
# ./test.sh; scripts/install-deps.sh installs the compiler and wine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TALVERO_WINDOWS_BUILD_DIR:-$root/build-windows}
for tool in x86_64-w64-mingw32-g++-posix wine; do
  command -v "$tool" >/dev/null || { echo "test-windows: $tool is missing; run scripts/install-deps.sh" >&2; exit 1; }
done

start=$SECONDS
generator=()
command -v ninja >/dev/null && [ ! -f "$build/CMakeCache.txt" ] && generator=(-G Ninja)
# -O2 as in the native build: at -O3 GCC 12 warns falsely (-Wrestrict) inside std::string.
cmake -S "$root" -B "$build" "${generator[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DTALVERO_BUILD_GUI=OFF -DTALVERO_BUILD_BENCH=OFF -DTALVERO_WERROR=ON "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
echo "test-windows: built in $((SECONDS - start)) s"

# A prefix of the build's own, so that no user's wine setup plays a part; no display, no
# Mono or Gecko installers, none of wine's own messages. Wine names the files on disk in the
# locale's character set, so under C no name outside ASCII could exist; Windows' own code
# page stays 1252 either way.
export WINEPREFIX=$build/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY
[ -d "$WINEPREFIX" ] || wine wineboot --init >/dev/null 2>&1 || true
trap 'wineserver -w || true' EXIT

# Brief: the failures in full and the summary. Run where ctest runs the native suite.
cd "$build/tests"
status=0
timeout 1200 wine ./talvero_core_tests.exe --gtest_brief=1 | tr -d '\r' || status=$?
echo "test-windows: done in $((SECONDS - start)) s"
exit "$status"
