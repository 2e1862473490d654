#!/usr/bin/env bash
# Builds Talvero Analyse and shows the analysis of FILE (the bundled two-day sample when no
# FILE is given).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
file=${1:-$root/samples/truck_2days.fgr}
exec "$root/build/src/cli/talvero-cli" records "$file"
