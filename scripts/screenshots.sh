#!/usr/bin/env bash
# Writes pictures of every page of the main window after a load, in Spanish and English,
# plus the secondary windows, into docs/screenshots/ (or DIR), with the developer's tool
# talvero-screenshots: for reviewing the layout without a screen.
# Usage: scripts/screenshots.sh [FILE] [DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TALVERO_BUILD_DIR:-$root/build}
file=${1:-$root/samples/truck_2days.fgr}
out=${2:-$root/docs/screenshots}

"$root/scripts/build.sh" >/dev/null

# A data folder of its own, so the pictures show the first-start settings.
home=$(mktemp -d)
stub_pid=
trap 'rm -rf "$home"; [ -z "$stub_pid" ] || kill "$stub_pid" 2>/dev/null' EXIT
export TALVERO_HOME=$home QTWEBENGINE_DISABLE_SANDBOX=1

# With the maps service chosen (engine=google), the maps draw on the web tests' stub maps
# script from 127.0.0.1. TALVERO_MAPS_API_BASE set by the caller wins.
if [ -z "${TALVERO_MAPS_API_BASE:-}" ]; then
  python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$root/tests/web/stub" \
    >"$home/stub.log" 2>&1 &
  stub_pid=$!
  for _ in $(seq 100); do
    port=$(sed -n 's/.* port \([0-9][0-9]*\) .*/\1/p' "$home/stub.log" | head -n 1)
    [ -n "$port" ] && break
    sleep 0.05
  done
  [ -n "${port:-}" ] && export TALVERO_MAPS_API_BASE=http://127.0.0.1:$port
fi

# The maps draw on an offline map of plain test tiles over the area of the bundled sample (or
# SCREENSHOTS_AREA="SOUTH WEST NORTH EAST"): no network, the same picture on every run.
# shellcheck disable=SC2086
python3 "$root/scripts/make-test-mbtiles.py" "$home/test-map.mbtiles" ${SCREENSHOTS_AREA:-19.2 -104.3 20.85 -100.3}
printf '[map]\nengine=mbtiles\nmbtiles=%s\n' "$home/test-map.mbtiles" >"$home/config.ini"

if [ "${SCREENSHOTS_XVFB:-0}" = 1 ] && command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1280x900x24" "$build/bin/talvero-screenshots" "$out" "$file"
else
  QT_QPA_PLATFORM=offscreen "$build/bin/talvero-screenshots" "$out" "$file" 2>/dev/null
fi
