#!/usr/bin/env bash
# Builds Talvero Analyse and shows the analysis of FILE (the bundled two-day sample when no
# FILE is given) in the desktop program. Without a display, prints the same analysis from
# the command-line tool instead.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build=${TALVERO_BUILD_DIR:-$root/build}
file=${1:-$root/samples/truck_2days.fgr}

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are empty): showing the analysis as text." >&2
  echo "+ talvero-cli analyse $file" >&2
  exec "$build/bin/talvero-cli" analyse "$file"
fi

# Qt WebEngine's sandbox refuses to start as root.
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
exec "$build/bin/talvero-analyse" "$file"
