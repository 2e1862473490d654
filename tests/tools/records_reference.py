#!/usr/bin/env python3
"""A second, independent reading of how a .fgr file becomes the records under analysis: the
load (line repair, size check, start time, 90-second grid, the fields of each record as
numbers) and the day or period choice. The CLI test compares `talvero-cli records` with it
line for line, so the C++ loader is checked against a separate implementation rather than
against itself. It reads files whose lines are all whole, as the unit writes them.

usage: records_reference.py FILE [--day DD/MM/YYYY | --from DD/MM/YYYY --to DD/MM/YYYY]
"""
import datetime as dt
import sys
from decimal import Decimal, ROUND_HALF_EVEN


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
    return t.strftime("%d/%m/%Y %H:%M:%S")


HEADER = ("record,time,tank1,tank2,tank3,power_cut,ignition,engine,voltage_sensor,"
          "tank1_cut,tank2_cut,tank3_cut,speed_kmh,latitude,longitude,file_line")
STATUS_PLACES = (1, 2, 4, 5, 10, 11, 12)


def number(d: Decimal) -> str:
    text = format(d.normalize(), "f")
    return "0" if text in ("-0", "0") else text


def degrees(field: str, deg_digits: int, hemisphere: str, negative: str) -> str:
    value = Decimal(field[:deg_digits]) + Decimal(field[deg_digits:]) / 60
    value = value.quantize(Decimal("0.00001"), rounding=ROUND_HALF_EVEN)
    return number(-value if hemisphere == negative else value)


def row(n: int, t: dt.datetime, line: str, file_line: int) -> str:
    f = payload(line)[1:].split(",")
    tanks = [str(int(x.split(".")[0])) for x in f[0:3]]
    status = [f[3][k - 1] for k in STATUS_PLACES]
    speed = (Decimal(f[-5]) * Decimal("1.852")).quantize(Decimal("0.1"), rounding=ROUND_HALF_EVEN)
    lat = degrees(f[-4], 2, f[-3], "S")
    lon = degrees(f[-2], 3, f[-1], "W")
    return ",".join([str(n), fmt(t), *tanks, *status, number(speed), lat, lon, str(file_line)])


def load(data: bytes):
    text = split_lines(decode(data))
    numbered = list(enumerate(text, 1))
    if len(text) > 1 and text[1] == "":
        numbered = [(i, l) for i, l in numbered if l != ""]
        numbered.insert(min(26, len(numbered)), (0, ""))
    if len(numbered) <= 30:
        raise SystemExit(f"too few lines ({len(numbered)})")
    numbered = numbered[:28] + [(i, l) for i, l in numbered[28:] if l != ""]
    listall = [l for _, l in numbered]
    lines = [i for i, _ in numbered]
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
    records = [HEADER]
    for k, line in enumerate(listall[27:]):
        t = start + dt.timedelta(seconds=90 * k)
        records.append(row(k + 1, t, line, lines[27 + k]))
    return (listall, lines), records


def choose(loaded, lower: dt.date, upper: dt.date):
    listall, lines = loaded
    if lower > upper:
        lower, upper = upper, lower
    out = [HEADER]
    for line, file_line in zip(listall[27:], lines[27:]):
        t = raw_datetime(line)
        if lower <= t.date() <= upper:
            out.append(row(len(out), t, line, file_line))
    return out


def main(argv):
    path, rest = argv[0], argv[1:]
    opts = dict(zip(rest[::2], rest[1::2]))
    day = lambda s: dt.datetime.strptime(s, "%d/%m/%Y").date()
    with open(path, "rb") as f:
        loaded, records = load(f.read())
    if "--day" in opts:
        records = choose(loaded, day(opts["--day"]), day(opts["--day"]))
    elif "--from" in opts:
        records = choose(loaded, day(opts["--from"]), day(opts["--to"]))
    sys.stdout.write("".join(r + "\n" for r in records))


if __name__ == "__main__":
    main(sys.argv[1:])
