#!/usr/bin/env python3
"""A second, independent reading of how a .fgr file becomes the list of records under
analysis: the load (line repair, size check, start time, 90-second grid) and the day or
period choice. The CLI test compares `talvero-cli records` with it line for line, so the
C++ loader is checked against a separate implementation rather than against itself.

usage: records_reference.py FILE [--day DD/MM/YYYY | --from DD/MM/YYYY --to DD/MM/YYYY]
"""
import datetime as dt
import sys


def decode(data: bytes) -> str:
    if data.startswith(b"\xef\xbb\xbf"):
        return data[3:].decode("utf-8")
    if data.startswith(b"\xff\xfe"):
        return data[2:].decode("utf-16-le", errors="replace")
    if data.startswith(b"\xfe\xff"):
        return data[2:].decode("utf-16-be", errors="replace")
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        out = []
        for b in data:
            try:
                out.append(bytes([b]).decode("cp1252"))
            except UnicodeDecodeError:
                out.append(chr(b))
        return "".join(out)


def split_lines(text: str):
    lines, i, n = [], 0, len(text)
    while i < n:
        j = i
        while j < n and text[j] not in "\r\n":
            j += 1
        lines.append(text[i:j])
        if j < n and text[j] == "\r":
            j += 1
        if j < n and text[j] == "\n":
            j += 1
        i = j
    return lines


def raw_datetime(line: str) -> dt.datetime:
    comma = line.index(",")
    text = line[comma + 1:comma + 20].replace(",", " ")
    return dt.datetime.strptime(text.strip(), "%d/%m/%Y %H:%M:%S")


def payload(line: str) -> str:
    a = line.index(",")
    b = line.index(",", a + 1)
    c = line.find(",", b + 1)
    return "" if c < 0 else line[c:]


def fmt(t: dt.datetime) -> str:
    return t.strftime("%d/%m/%Y,%H:%M:%S")


def load(data: bytes):
    listall = split_lines(decode(data))
    if len(listall) > 1 and listall[1] == "":
        listall = [l for l in listall if l != ""]
        listall.insert(min(26, len(listall)), "")
    if len(listall) <= 30:
        raise SystemExit(f"too few lines ({len(listall)})")
    listall = listall[:28] + [l for l in listall[28:] if l != ""]
    for i in range(28, len(listall)):  # clock reset check reads these dates
        if raw_datetime(listall[i]).strftime("%d/%m/%Y") == "01/01/2000":
            break
    first = raw_datetime(listall[27])
    if first.strftime("%d/%m/%Y") == "01/01/2000":
        start = first
        for line in listall[27:]:
            comma = line.index(",")
            if line[comma + 7:comma + 11] == "2000":
                continue
            counter = int(line[:comma])
            start = raw_datetime(line) - dt.timedelta(seconds=90 * (counter + 1))
            break
    else:
        start = first
    records = []
    for k, line in enumerate(listall[27:]):
        t = start + dt.timedelta(seconds=90 * k)
        records.append(f"{k + 1},{fmt(t)}{payload(line)}")
    return listall, records


def choose(listall, lower: dt.date, upper: dt.date):
    if lower > upper:
        lower, upper = upper, lower
    out = []
    for line in listall[27:]:
        t = raw_datetime(line)
        if lower <= t.date() <= upper:
            out.append(f"{len(out) + 1},{fmt(t)}{payload(line)}")
    return out


def main(argv):
    path, rest = argv[0], argv[1:]
    opts = dict(zip(rest[::2], rest[1::2]))
    day = lambda s: dt.datetime.strptime(s, "%d/%m/%Y").date()
    with open(path, "rb") as f:
        listall, records = load(f.read())
    if "--day" in opts:
        records = choose(listall, day(opts["--day"]), day(opts["--day"]))
    elif "--from" in opts:
        records = choose(listall, day(opts["--from"]), day(opts["--to"]))
    sys.stdout.write("".join(r + "\n" for r in records))


if __name__ == "__main__":
    main(sys.argv[1:])
