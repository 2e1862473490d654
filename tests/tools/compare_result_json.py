#!/usr/bin/env python3
"""Compares two generations of `talvero-cli analyse --json` output by value: the older form
(amounts, speeds and times as texts, positions as "lat,lng") and the current one (numbers as
numbers, ISO times, latitude and longitude apart). Every figure the older form held must be the
same in the newer; elements the newer window has and the older had not are listed, not failed.

usage: compare_result_json.py OLD.json NEW.json [OLD2.json NEW2.json ...]
       compare_result_json.py --git REV tests/data   (each file against its version at REV)
"""
import datetime as dt
import json
import pathlib
import subprocess
import sys


def old_time(text):
    for fmt in ("%d/%m/%Y %H:%M:%S", "%d/%m/%Y %H:%M", "%d/%m/%Y"):
        try:
            return dt.datetime.strptime(text, fmt)
        except ValueError:
            pass
    raise ValueError(f"not a time: {text!r}")


def new_time(text):
    return dt.datetime.strptime(text, "%Y-%m-%dT%H:%M:%S")


def old_events(events):
    out = []
    for e in events:
        lat, lng = (float(x) for x in e["position"].split(","))
        out.append((e["record"], old_time(e["time"]), int(e["litres"]), float(e["speed"]), lat, lng))
    return out


def new_events(events):
    # The older form listed the time to the minute.
    return [(e["record"], new_time(e["time"]).replace(second=0), e["litres"], e["speed"],
             e["latitude"], e["longitude"]) for e in events]


def old_hours(hours):
    return [(h["hour"], h["first"], old_time(h["start"]), int(h["litres"]), int(h["km"])) for h in hours]


def new_hours(hours):
    return [(h["hour"], h["first"], new_time(h["start"]), h["litres"], h["km"]) for h in hours]


def voltage(v):
    if not v:
        return ([], [], [])
    return (v["on"], v["off"], [p if p is not None else "NA" for p in v["places"]])


def compare(old, new, name):
    problems, notes = [], []

    def same(what, a, b):
        if a != b:
            problems.append(f"{name}: {what} differs:\n    old {str(a)[:300]}\n    new {str(b)[:300]}")

    same("file", old["file"], new["file"])
    same("records", old["records"], new["records"])
    same("refills", old_events(old["refills"]), new_events(new["refills"]))
    same("drops", old_events(old["drops"]), new_events(new["drops"]))
    same("hours", old_hours(old["hours"]), new_hours(new["hours"]))
    same("voltage", voltage(old["voltage"]), voltage(new.get("voltage")))
    same("map pages", [pathlib.Path(p).name for p in old.get("pages", [])],
         [pathlib.Path(p).name for p in new.get("pages", [])])
    old_main, new_main = old.get("main", {}), new.get("main", {})
    for element, value in old_main.items():
        if element not in new_main:
            problems.append(f"{name}: element {element} is gone")
            continue
        now = new_main[element]
        # The CLI's window now works in a scratch copy of the data folder, never the user's.
        if "$SCRATCH" in now.get("text", ""):
            now = dict(now, text=now["text"].replace("$SCRATCH", "$TALVERO_HOME"))
            notes.append(f"{name}: {element} names the scratch folder instead of the data folder")
        same(f"element {element}", value, now)
    for element in sorted(set(new_main) - set(old_main)):
        notes.append(f"{name}: new element {element}: {json.dumps(new_main[element], ensure_ascii=False)}")
    return problems, notes


def main(argv):
    pairs = []
    if argv[:1] == ["--git"]:
        rev, folder = argv[1], pathlib.Path(argv[2])
        for path in sorted(folder.glob("*.json")):
            old = subprocess.run(["git", "show", f"{rev}:{path.as_posix()}"], capture_output=True,
                                 check=True).stdout.decode("utf-8")
            pairs.append((json.loads(old), json.loads(path.read_text(encoding="utf-8")), path.name))
    else:
        for a, b in zip(argv[0::2], argv[1::2]):
            pairs.append((json.loads(pathlib.Path(a).read_text(encoding="utf-8")),
                          json.loads(pathlib.Path(b).read_text(encoding="utf-8")), b))
    problems, notes = [], []
    for old, new, name in pairs:
        p, n = compare(old, new, name)
        problems += p
        notes += n
    for n in notes:
        print("note:", n)
    for p in problems:
        print("DIFFERENT", p)
    print(f"{len(pairs)} compared, {len(problems)} differences")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
