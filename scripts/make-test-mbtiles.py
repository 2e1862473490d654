#!/usr/bin/env python3
"""Writes an MBTiles file of plain test tiles over an area, for looking at the offline maps
without a network (scripts/screenshots.sh).

  make-test-mbtiles.py OUT SOUTH WEST NORTH EAST [MAXZOOM]

Each tile is a light checker square with a darker edge, so the tiles and their zooms show;
rows are stored counted from the south, as MBTiles files count them.
"""
import math
import sqlite3
import struct
import sys
import zlib


def png(width, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + row for row in rows)
    head = struct.pack(">IIBBBBB", width, len(rows), 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def tile_picture(z, x, y):
    light = (x + y) % 2 == 0
    fill = bytes((236, 232, 214) if light else (222, 230, 210))
    edge = bytes((170, 170, 160))
    # A road-like band through each tile, slanted by the zoom, so scaling shows.
    band = bytes((250, 250, 250))
    rows = []
    for r in range(256):
        if r == 0 or r == 255:
            rows.append(edge * 256)
            continue
        row = bytearray(fill * 256)
        row[0:3] = edge
        row[765:768] = edge
        c = (r + 16 * z) % 256
        row[c * 3:min(c + 6, 256) * 3] = band * (min(c + 6, 256) - c)
        rows.append(bytes(row))
    return png(256, rows)


def tile_of(lat, lng, z):
    n = 2 ** z
    x = int((lng + 180) / 360 * n)
    y = int((1 - math.asinh(math.tan(math.radians(lat))) / math.pi) / 2 * n)
    return min(max(x, 0), n - 1), min(max(y, 0), n - 1)


def main():
    if len(sys.argv) not in (6, 7):
        sys.exit(__doc__)
    out = sys.argv[1]
    south, west, north, east = (float(v) for v in sys.argv[2:6])
    maxzoom = int(sys.argv[6]) if len(sys.argv) == 7 else 13
    db = sqlite3.connect(out)
    db.executescript("DROP TABLE IF EXISTS metadata; DROP TABLE IF EXISTS tiles;"
                     "CREATE TABLE metadata (name TEXT, value TEXT);"
                     "CREATE TABLE tiles (zoom_level INTEGER, tile_column INTEGER, tile_row INTEGER, tile_data BLOB);"
                     "CREATE UNIQUE INDEX tile_index ON tiles (zoom_level, tile_column, tile_row);")
    db.executemany("INSERT INTO metadata VALUES (?, ?)",
                   [("name", "Talvero test map"), ("format", "png"), ("minzoom", "0"),
                    ("maxzoom", str(maxzoom)), ("attribution", "Test tiles"),
                    ("bounds", f"{west},{south},{east},{north}")])
    pictures = {}
    for z in range(maxzoom + 1):
        x0, y0 = tile_of(north, west, z)
        x1, y1 = tile_of(south, east, z)
        for x in range(x0 - 1, x1 + 2):
            for y in range(y0 - 1, y1 + 2):
                if not (0 <= x < 2 ** z and 0 <= y < 2 ** z):
                    continue
                key = (z, (x + y) % 2)
                if key not in pictures:
                    pictures[key] = tile_picture(z, x, y)
                db.execute("INSERT INTO tiles VALUES (?, ?, ?, ?)", (z, x, 2 ** z - 1 - y, pictures[key]))
    db.commit()
    db.close()


if __name__ == "__main__":
    main()
