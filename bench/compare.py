#!/usr/bin/env python3
"""Runs the benchmarks once and prints each measurement as a ratio of the baseline of the
same file size (read the file and split its lines), so figures from one run compare."""
import json
import subprocess
import sys

exe = sys.argv[1] if len(sys.argv) > 1 else "build/bench/talvero_bench"
extra = sys.argv[2:]
out = subprocess.run([exe, "--benchmark_format=json", "--benchmark_repetitions=5",
                      "--benchmark_report_aggregates_only=true", *extra],
                     check=True, capture_output=True, text=True).stdout
rows = {}
for b in json.loads(out)["benchmarks"]:
    if b.get("aggregate_name") != "median":
        continue
    name, arg = b["run_name"].split("/")[:2]
    ms = b["real_time"] if b["time_unit"] == "ms" else b["real_time"] / 1e6
    rows[(name, int(arg))] = ms
for (name, arg), ms in sorted(rows.items(), key=lambda r: (r[0][1], r[0][0])):
    base = rows.get(("BM_Baseline_ReadSplit", arg))
    ratio = f"{ms / base:5.2f} x baseline" if base else ""
    print(f"{name:28s} {arg:4d} days {ms:9.2f} ms  {ratio}")
