#!/usr/bin/env python3
"""Writes damaged copies of a .fgr file (one bad field or a bad pair of fields in one record)
for the behaviour dump: a speed change must fail on them exactly as before.
usage: damage.py SOURCE.fgr OUT_DIR"""
import pathlib
import sys

src, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
lines = src.read_bytes().split(b"\r\n")
FIRST_DATA = 27
RECORD = 1500  # inside the second day: the run and the day choice both meet it

# name -> {field index: new text}; fields of a data line split at commas.
CASES = {
    "tank1": {3: b"2x3.4"},
    "tank1_tank3": {3: b"2x3.4", 5: b"-"},
    "tank_huge": {3: b"2147483647.0", 4: b"2147483647.0"},
    "status": {6: b"x000000000000000"},
    "status_engine": {6: b"000x000000000000"},
    "status_short": {6: b"0"},
    "speed": {10: b"ab.c"},
    "speed_exponent": {10: b"1E30"},
    "latitude": {11: b"2x53.524"},
    "lat_lon": {11: b"2x53.524", 13: b"1x216.632"},
    "hemisphere": {12: b"Q"},
    "date": {1: b"32/13/2013"},
    "time": {2: b"25:61:00"},
    "counter": {0: b"12a"},
}
for name, fields in CASES.items():
    copy = list(lines)
    parts = copy[FIRST_DATA + RECORD].split(b",")
    for k, text in fields.items():
        parts[k] = text
    copy[FIRST_DATA + RECORD] = b",".join(parts)
    (out / f"damaged_{name}.fgr").write_bytes(b"\r\n".join(copy))
# A truncated record.
copy = list(lines)
copy[FIRST_DATA + RECORD] = copy[FIRST_DATA + RECORD][:40]
(out / "damaged_truncated.fgr").write_bytes(b"\r\n".join(copy))
