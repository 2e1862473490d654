#!/usr/bin/env python3
"""talvero-cli analyse leaves the data folder as it found it, in every mode: the analysis alone
(--json), the window run (text, --json --board, a list selection), with a day and the voltage
events on; map pages land only in the folder --maps names. The analysis alone and the window
run give the same result. The same settings saved as UTF-16 (as a Windows editor saves
"Unicode") give the same results as in UTF-8, and those files are left alone too. Runs as root in CI, where permissions would not stop a write, so the
folder's listing (names, sizes, times, contents) is compared before and after.

usage: check_cli_data_folder.py TALVERO_CLI SOURCE_DIR
"""
import hashlib
import json
import os
import pathlib
import subprocess
import sys
import tempfile

cli, src = sys.argv[1], pathlib.Path(sys.argv[2])
failures = []


def listing(root):
    out = {}
    for p in sorted(root.rglob("*")):
        st = p.stat()
        digest = hashlib.sha256(p.read_bytes()).hexdigest() if p.is_file() else "folder"
        out[str(p.relative_to(root))] = (st.st_size if p.is_file() else 0, st.st_mtime_ns, digest)
    return out


def run(args, home):
    env = dict(os.environ, TALVERO_HOME=str(home))
    r = subprocess.run([cli, *args], capture_output=True, env=env)
    return r.returncode, r.stdout.decode("utf-8"), r.stderr.decode("utf-8", "replace")


with tempfile.TemporaryDirectory() as tmp:
    tmp = pathlib.Path(tmp)
    home = tmp / "home"
    home.mkdir()
    # Settings the user chose: the voltage events on, a geofence, a refill threshold.
    (home / "config.ini").write_bytes(
        b"[lang]\r\nes=1\r\nen=0\r\nfr=0\r\n[tank]\r\ncons=80\r\ndis=50\r\n[vehi]\r\ntype=0\r\n"
        b"[map]\r\nla=23\r\nlo=-102\r\nzoom=5\r\nvolt=1\r\n")
    (home / "geo.ini").write_bytes(b"[Patio]\r\nla=19.9\r\nlo=-103.6\r\nrad=5000\r\n")
    before = listing(home)
    sample = str(src / "samples" / "truck_2days.fgr")
    maps = tmp / "maps"
    modes = [
        ["analyse", sample, "--json"],
        ["analyse", sample, "--json", "--day", "05/03/2013", "--speed-filter", "80",
         "--hours-filter", "20", "--period", "04/03/2013 10:00:00", "04/03/2013 14:00:00"],
        ["analyse", sample],
        ["analyse", sample, "--json", "--board"],
        ["analyse", sample, "--select", "sListBoxP1", "0", "--maps", str(maps)],
        ["records", sample],
    ]
    outputs = {}
    for args in modes:
        rc, out, err = run(args, home)
        if rc != 0:
            failures.append(f"{' '.join(args[:1] + args[2:])}: exit {rc}: {err[:300]}")
        outputs[tuple(args)] = out
        after = listing(home)
        if after != before:
            changed = sorted(set(after.items()) ^ set(before.items()))
            failures.append(f"{' '.join(args[:1] + args[2:])} changed the data folder: {changed[:5]}")
            before = after
    if not list(maps.glob("*.html")):
        failures.append("--maps: no map page in the folder it names")

    # config.ini UTF-16 LE and geo.ini UTF-16 BE, both with their byte-order mark.
    utf16 = tmp / "utf16"
    utf16.mkdir()
    (utf16 / "config.ini").write_bytes((home / "config.ini").read_bytes().decode().encode("utf-16"))
    (utf16 / "geo.ini").write_bytes(
        b"\xfe\xff" + (home / "geo.ini").read_bytes().decode().encode("utf-16-be"))
    before16 = listing(utf16)
    for args in (modes[0], modes[3]):
        rc, out, err = run(args, utf16)
        if rc != 0:
            failures.append(f"UTF-16 settings, {' '.join(args[:1] + args[2:])}: exit {rc}: {err[:300]}")
        elif json.loads(out) != json.loads(outputs[tuple(args)]):
            failures.append(f"UTF-16 settings, {' '.join(args[:1] + args[2:])}: "
                            "not the result of the same settings in UTF-8")
    if listing(utf16) != before16:
        failures.append("the run changed the UTF-16 settings files")

    alone = json.loads(outputs[tuple(modes[0])])
    window = json.loads(outputs[tuple(modes[3])])
    for key in alone:
        if alone[key] != window.get(key):
            failures.append(f"the analysis alone and the window differ in {key}")
    if alone["voltage"] is None or alone["refills"] == []:
        failures.append("the settings of the data folder were not read: " + json.dumps(alone["voltage"]))

for f in failures:
    print("FAIL", f)
print(f"{len(failures)} failed")
sys.exit(1 if failures else 0)
