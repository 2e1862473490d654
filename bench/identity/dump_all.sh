#!/bin/sh
# Dumps the behaviour of one build on the samples and on simulated files that reach every stage
# and handler (faults, drops, machinery, voltage events), for a byte-for-byte comparison:
#   bench/identity/dump_all.sh BUILD_DIR OUT_DIR
#   diff -r OUT_BEFORE OUT_AFTER     (no output: the change kept the behaviour)
# $DUMP and $SIM name the dump tool and the simulator to use instead of BUILD_DIR's: a build of
# another commit is dumped by its own tool over the files this tree's simulator makes.
set -eu
build=$1
out=$2
src=$(cd "$(dirname "$0")/../.." && pwd)
dump=${DUMP:-$build/bench/talvero_behaviour_dump}
sim=${SIM:-$build/tools/fgr-sim/fgr-sim}
files=$out.files
rm -rf "$out" "$files"
mkdir -p "$out" "$files"

$sim --seed 2026 --days 365 --power-cuts 12 --sensor-cuts 12 --gps-outages 12 --drops-total 6 \
    --volt -o "$files/year.fgr"
$sim --seed 7 --days 30 --machinery --power-cuts 4 --sensor-cuts 3 --gps-outages 2 -o "$files/machinery.fgr"
$sim --seed 11 --days 30 --tanks 3 --drops 1 --volt --clock-glitches 5 --counter-glitches 5 \
    --sensor-cuts 4 -o "$files/three_tanks.fgr"
$sim --seed 5 --days 10 --clock-reset --reset-length 300 --line-ending lf -o "$files/reset.fgr"

printf '[lang]\nes=1\nen=1\nfr=1\n[tank]\ncons=90\ndis=50\n[vehi]\ntype=0\n[map]\nla=23\nlo=-102\nzoom=5\nvolt=1\n' \
    > "$files/volt.ini"
printf '[lang]\nes=0\nen=1\nfr=0\n[tank]\ncons=90\ndis=50\n[vehi]\ntype=1\n[map]\nla=23\nlo=-102\nzoom=5\nvolt=0\n' \
    > "$files/machinery.ini"

$dump "$files/year.fgr" "$out/year"
$dump "$files/year.fgr" "$out/year_volt" "$files/volt.ini"
$dump "$files/machinery.fgr" "$out/machinery" "$files/machinery.ini"
$dump "$files/three_tanks.fgr" "$out/three_tanks" "$files/volt.ini"
$dump "$files/reset.fgr" "$out/reset"
$sim --seed 3 --days 3 --power-cuts 1 --sensor-cuts 1 -o "$files/three_days.fgr"
python3 "$src/bench/identity/damage.py" "$files/three_days.fgr" "$files"
for f in "$files"/damaged_*.fgr; do
    $dump "$f" "$out/$(basename "$f" .fgr)"
done
for f in "$src"/samples/*.fgr; do
    $dump "$f" "$out/sample_$(basename "$f" .fgr)"
done
# The data folder differs by name only.
find "$out" -type f ! -path '*/home/*' -exec sed -i "s#$out#OUT#g" {} +
# The update log carries the clock.
find "$out" -name WUPDATE.LOG -delete
