#!/usr/bin/env python3
"""Writes the bath's stamp: a white disc, solid in its middle and soft at its rim, as a PNG."""
import math
import struct
import sys
import zlib

SIZE = 128
SOLID = 0.62  # share of the radius that is fully painted


def alpha(x, y):
    r = math.hypot((x + 0.5) / SIZE * 2 - 1, (y + 0.5) / SIZE * 2 - 1)
    if r <= SOLID:
        return 255
    t = min(1.0, (r - SOLID) / (1 - SOLID))
    return round(255 * (1 - t * t * (3 - 2 * t)))


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


rows = b"".join(
    b"\x00" + b"".join(bytes((255, 255, 255, alpha(x, y))) for x in range(SIZE)) for y in range(SIZE)
)
png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
       + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
with open(sys.argv[1], "wb") as out:
    out.write(png)
