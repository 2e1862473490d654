#!/usr/bin/env python3
"""Reads a geo.ini or mar.ini written by the program with Python's configparser, as any other
tool would, and compares it with what the test expects: the sections in file order, and in
each section the keys in order with their values.

Usage: check_map_ini.py FILE EXPECTED_JSON
  EXPECTED_JSON: {"Section": [["key", "value"], ...], ...}, sections in file order.
Exit status 0 when the file reads back as expected, 1 otherwise (the differences on stderr).
"""
import configparser
import json
import sys


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    path, expected = argv[1], json.loads(argv[2])
    # Raw: a "%" in a name is text, not an interpolation; strict: a section or key written
    # twice is an error, as it would be a fault of the writer.
    parser = configparser.RawConfigParser(strict=True, interpolation=None)
    parser.optionxform = str  # keys as written
    try:
        with open(path, encoding="utf-8") as f:
            parser.read_file(f)
    except (OSError, configparser.Error, UnicodeDecodeError) as e:
        print(f"{path}: {e}", file=sys.stderr)
        return 1
    actual = {s: [[k, v] for k, v in parser.items(s)] for s in parser.sections()}
    problems = []
    if list(actual) != list(expected):
        problems.append(f"sections {list(actual)} instead of {list(expected)}")
    for section, items in expected.items():
        if section in actual and actual[section] != items:
            problems.append(f"[{section}] {actual[section]} instead of {items}")
    for p in problems:
        print(f"{path}: {p}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
