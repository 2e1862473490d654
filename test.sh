#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test, then builds the suite once
# more under AddressSanitizer and UndefinedBehaviorSanitizer and runs it there, and the core
# and its tests for Windows, run under wine.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" -DTALVERO_WERROR=ON
(
  export QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1
  cd "$root/build"
  ctest --output-on-failure -j"$(nproc)"
)
"$root/scripts/test-sanitizers.sh"
"$root/scripts/test-windows.sh"
