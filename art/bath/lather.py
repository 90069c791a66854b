#!/usr/bin/env python3
"""Writes the bath's lather: white foam packed with bubbles, each with a cool rim and a glint,
as a PNG that tiles seamlessly, for the soaped coat of the shower step."""
import math
import random
import struct
import sys
import zlib

SIZE = 256
BUBBLES = 90
random.seed(7)

# Bubbles as (x, y, radius) in pixels; later ones sit over earlier ones.
bubbles = [(random.uniform(0, SIZE), random.uniform(0, SIZE), random.uniform(7, 22))
           for _ in range(BUBBLES)]


def wrapped(d):
    """Distance along one axis on a surface that tiles."""
    d = abs(d) % SIZE
    return min(d, SIZE - d)


def texel(x, y):
    shade = 0.94 + 0.05 * math.sin(x * 0.21) * math.cos(y * 0.17)  # soft unevenness of the foam
    r, g, b = shade, shade, min(1.0, shade + 0.03)
    for bx, by, radius in bubbles:
        dx, dy = wrapped(x - bx), wrapped(y - by)
        d = math.hypot(dx, dy) / radius
        if d >= 1.0:
            continue
        # A rim that darkens to a pale blue-grey, a bright inside, a glint to the top left.
        rim = max(0.0, (d - 0.72) / 0.28)
        r, g, b = 1.0 - 0.22 * rim, 1.0 - 0.16 * rim, 1.0 - 0.06 * rim
        sx, sy = (x - bx) / radius + 0.35, (y - by) / radius + 0.35
        if sx * sx + sy * sy < 0.04:
            r = g = b = 1.0
    return bytes(round(255 * max(0.0, min(1.0, c))) for c in (r, g, b)) + b"\xff"


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


rows = b"".join(b"\x00" + b"".join(texel(x, y) for x in range(SIZE)) for y in range(SIZE))
png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
       + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
with open(sys.argv[1], "wb") as out:
    out.write(png)
