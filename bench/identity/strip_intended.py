#!/usr/bin/env python3
"""Takes out of a dump folder, in place, what a change meant to change, so that a diff of two
dumps shows the rest: elements a change added to the window (--element NAME, each with its
text line), and desktop log lines of a kind the change stopped or started (--desktop PREFIX,
such as "image "). Run it on copies.

usage: strip_intended.py DIR [--element NAME]... [--desktop PREFIX]...
"""
import pathlib
import sys

root = pathlib.Path(sys.argv[1])
args = sys.argv[2:]
elements = [v.encode() for k, v in zip(args[::2], args[1::2]) if k == "--element"]
prefixes = [v.encode() for k, v in zip(args[::2], args[1::2]) if k == "--desktop"]

for path in root.rglob("*.board"):
    out, skip = [], False
    for line in path.read_bytes().split(b"\n"):
        if any(line.startswith(e + b" ") for e in elements):
            skip = True
            continue
        if skip and line.startswith(b"  text="):
            skip = False
            continue
        skip = False
        out.append(line)
    path.write_bytes(b"\n".join(out))
for path in root.rglob("*.desktop"):
    lines = path.read_bytes().split(b"\n")
    path.write_bytes(b"\n".join(l for l in lines if not any(l.startswith(p) for p in prefixes)))
