#!/usr/bin/env bash
# Writes pictures of every page of the main window after a load, in Spanish and English,
# plus the secondary windows, into docs/screenshots/ (or DIR): for reviewing the layout
# without a screen. Usage: scripts/screenshots.sh [FILE] [DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TALVERO_BUILD_DIR:-$root/build}
file=${1:-$root/samples/truck_2days.fgr}
out=${2:-$root/docs/screenshots}

"$root/scripts/build.sh" >/dev/null

# A data folder of its own, so the pictures show the first-start settings.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export TALVERO_HOME=$home QTWEBENGINE_DISABLE_SANDBOX=1

if [ "${SCREENSHOTS_XVFB:-0}" = 1 ] && command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1280x900x24" "$build/src/gui/talvero-analyse" --screenshots "$out" "$file"
else
  QT_QPA_PLATFORM=offscreen "$build/src/gui/talvero-analyse" --screenshots "$out" "$file" 2>/dev/null
fi
