#!/usr/bin/env python3
"""Runs the benchmarks once and prints every figure of that one run: load and run as ratios of
the baseline of the same file size (read the file and split its lines), the stages of the run
as ratios of the same baseline, and the handlers in ms against their 50 ms target.

usage: compare.py [TALVERO_BENCH] [--repetitions N] [--real] [extra benchmark flags ...]

Repetitions are interleaved at random (--benchmark_enable_random_interleaving), so a burst of
other work on a shared machine spreads over all benchmarks instead of hitting one; the tables
show medians. Times are CPU time of the benchmark thread unless --real asks for wall time;
the spread column (coefficient of variation) says how noisy each figure was.
"""
import json
import os
import platform
import subprocess
import sys

HANDLER_TARGET_MS = 50.0
RUN_TARGET_RATIO = 2.5
DAY_TARGET_MS = 5.0
LIST_TARGET_MS = 300.0  # 10,000 geofences and 10,000 markers listed at start-up
SAVE_TARGET_MS = 100.0  # one of them saved or deleted, the list refreshed

args = sys.argv[1:]
exe = "build-bench/bench/talvero_bench"
if args and not args[0].startswith("-"):
    exe = args.pop(0)
repetitions = 5
if "--repetitions" in args:
    at = args.index("--repetitions")
    repetitions = int(args[at + 1])
    del args[at:at + 2]
real = "--real" in args
if real:
    args.remove("--real")
time_key = "real_time" if real else "cpu_time"

command = [exe, "--benchmark_format=json", f"--benchmark_repetitions={repetitions}",
           "--benchmark_enable_random_interleaving=true",
           "--benchmark_report_aggregates_only=true", *args]
out = subprocess.run(command, check=True, capture_output=True, text=True).stdout
report = json.loads(out)


def ms(b, key):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
    return b[key] * scale


median, spread, counters, wall = {}, {}, {}, {}
for b in report["benchmarks"]:
    name, arg = b["run_name"].split("/")[:2]
    key = (name, int(arg))
    if b.get("aggregate_name") == "median":
        median[key] = ms(b, time_key)
        wall[key] = ms(b, "real_time")
        counters[key] = {k: v for k, v in b.items() if k.startswith("stage_") or k in ("lines", "records")}
    elif b.get("aggregate_name") == "cv":
        spread[key] = b[time_key] * 100  # the cv comes as a fraction


def cpu_model():
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return platform.processor()


ctx = report.get("context", {})
print(f"machine: {os.cpu_count()} cores, {cpu_model()}, load average {ctx.get('load_avg')}")
print(f"command: {' '.join(command)}")
print(f"times: median of {repetitions} interleaved repetitions, "
      f"{'wall' if real else 'CPU'} time of the benchmark thread")

sizes = sorted({arg for (_, arg) in median if ("BM_Baseline_ReadSplit", arg) in median})


def base(arg):
    return median[("BM_Baseline_ReadSplit", arg)]


if sizes:
    print("\n== Load and run (ratio = time / read+split baseline of the same file)")
    print(f"{'benchmark':24s}" + "".join(f"{str(a) + ' d':>22s}" for a in sizes))
    for name in ("BM_Baseline_ReadSplit", "BM_Load", "BM_LoadAndRebuild", "BM_RebuildDay",
                 "BM_LoadAndRun", "BM_ReloadAndRun", "BM_RunOnly"):
        cells = []
        for a in sizes:
            if (name, a) not in median:
                cells.append(f"{'-':>22s}")
                continue
            t = median[(name, a)]
            cv = spread.get((name, a))
            cv_text = f" ±{cv:.0f}%" if cv is not None else ""
            cells.append(f"{t:8.1f} ms {t / base(a):5.2f}x{cv_text:>5s}")
        print(f"{name:24s}" + "".join(cells))
if ("BM_LoadAndRun", 365) in median:
    r = median[("BM_LoadAndRun", 365)] / base(365)
    verdict = "PASS" if r <= RUN_TARGET_RATIO else "FAIL"
    print(f"target: 365-day load + full run within {RUN_TARGET_RATIO:g}x baseline: "
          f"{r:.2f}x {verdict}")
if ("BM_RebuildDay", 365) in median:
    t = median[("BM_RebuildDay", 365)]
    print(f"target: a day chosen in the 365-day file under {DAY_TARGET_MS:g} ms: "
          f"{t:.2f} ms {'PASS' if t < DAY_TARGET_MS else 'FAIL'}")

stage_sizes = [a for a in sizes if ("BM_RunOnly", a) in counters]
if stage_sizes:
    print("\n== Stages of the run (CPU ms per run, ratio to the baseline of the same file)")
    print("   a stage runs from its gauge position to the next one")
    names = []
    for a in stage_sizes:
        for k in counters[("BM_RunOnly", a)]:
            if k.startswith("stage_") and k not in names:
                names.append(k)
    order = ["stage_start", "stage_tabs", "stage_usage", "stage_consumption",
             "stage_refill_list", "stage_drops", "stage_hours_litres", "stage_hours_km",
             "stage_period", "stage_speed", "stage_map_tab", "stage_graph_chart",
             "stage_vehicle", "stage_diagnostics", "stage_finish"]
    names.sort(key=lambda k: order.index(k) if k in order else len(order))
    print(f"{'stage':24s}" + "".join(f"{str(a) + ' d':>20s}" for a in stage_sizes))
    for k in names:
        cells = []
        for a in stage_sizes:
            v = counters[("BM_RunOnly", a)].get(k)
            cells.append(f"{v:9.2f} ms {v / base(a):6.3f}x" if v is not None else f"{'-':>20s}")
        print(f"{k[6:]:24s}" + "".join(cells))

handlers = sorted((n, a) for (n, a) in median if n.startswith("BM_Handler_"))
if handlers:
    print(f"\n== Handlers after a run (ms per click; target under {HANDLER_TARGET_MS:g} ms)")
    for name, a in handlers:
        t = median[(name, a)]
        verdict = "pass" if t < HANDLER_TARGET_MS else "FAIL"
        cv = spread.get((name, a))
        extra = counters.get((name, a), {})
        info = ", ".join(f"{k}={v:.0f}" for k, v in extra.items() if not k.startswith("stage_"))
        cv_text = f"±{cv:.0f}%" if cv is not None else ""
        print(f"{name[11:]:22s} {a:4d} d {t:9.3f} ms {cv_text:>5s}  {verdict}  {info}")

lists = sorted((n, a) for (n, a) in median if n.startswith("BM_MapLists_"))
if lists:
    print(f"\n== Geofences and markers (ms per action, wall and CPU time; targets: the start-up "
          f"listing under {LIST_TARGET_MS:g} ms, a save or delete under {SAVE_TARGET_MS:g} ms)")
    for name, a in lists:
        target = LIST_TARGET_MS if name.endswith("StartUp") else SAVE_TARGET_MS
        t, cpu = wall[(name, a)], median[(name, a)]
        verdict = "pass" if t < target else "FAIL"
        cv = spread.get((name, a))
        cv_text = f"±{cv:.0f}%" if cv is not None else ""
        print(f"{name[12:]:16s} {a:6d} each {t:10.1f} ms wall {cpu:10.1f} ms CPU {cv_text:>5s}  {verdict}")
