#!/usr/bin/env python3
"""Compares `talvero-cli records` with the independent reference reading
(records_reference.py) on the bundled samples and on freshly simulated files, for the
whole file, one day and a period picked in reverse order. Any difference fails.

usage: check_records.py TALVERO_CLI FGR_SIM SOURCE_DIR
"""
import datetime as dt
import pathlib
import subprocess
import sys
import tempfile

import records_reference as ref

cli, sim, src = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])


def run(cmd):
    r = subprocess.run(cmd, capture_output=True)
    return r.returncode, r.stdout.decode("utf-8")


def reference(path, *choice):
    loaded, records = ref.load(pathlib.Path(path).read_bytes())
    if choice:
        day = lambda s: dt.datetime.strptime(s, "%d/%m/%Y").date()
        lower, upper = day(choice[0]), day(choice[-1])
        records = ref.choose(loaded, lower, upper)
    return "".join(r + "\n" for r in records), loaded[0]


failures = 0


def check(path):
    global failures
    expected, listall = reference(path)
    code, got = run([cli, "records", str(path)])
    cases = [((), expected, code, got)]
    days = sorted({ref.raw_datetime(l).date() for l in listall[27:]})
    fmt = lambda d: d.strftime("%d/%m/%Y")
    mid = days[len(days) // 2]
    cases.append((("--day", fmt(mid)), reference(path, fmt(mid))[0],
                  *run([cli, "records", str(path), "--day", fmt(mid)])))
    if len(days) > 1:
        a, b = fmt(days[-1]), fmt(days[1])
        cases.append((("--from", a, "--to", b), reference(path, a, b)[0],
                      *run([cli, "records", str(path), "--from", a, "--to", b])))
    for args, want, rc, out in cases:
        if rc != 0 or out != want:
            failures += 1
            wl, ol = want.splitlines(), out.splitlines()
            diff = next((i for i, (x, y) in enumerate(zip(wl, ol)) if x != y), min(len(wl), len(ol)))
            print(f"FAIL {path.name} {' '.join(args)}: exit {rc}, {len(ol)} lines vs {len(wl)};"
                  f" first difference at line {diff + 1}:\n  want {wl[diff:diff+1]}\n  got  {ol[diff:diff+1]}")
        else:
            print(f"ok   {path.name} {' '.join(args)} ({len(out.splitlines())} records)")


with tempfile.TemporaryDirectory() as tmp:
    files = sorted(src.glob("samples/*.fgr"))
    for i, flags in enumerate([["--days", "3", "--clock-reset"], ["--days", "2", "--double-spaced"],
                               ["--days", "4", "--tanks", "3", "--seed", "77"],
                               ["--days", "2", "--machinery", "--no-gps", "--seed", "5"]]):
        out = pathlib.Path(tmp) / f"sim{i}.fgr"
        subprocess.run([sim, *flags, "-o", str(out)], check=True)
        files.append(out)
    for f in files:
        check(f)

print(f"{failures} failed")
sys.exit(1 if failures else 0)
