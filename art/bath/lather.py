#!/usr/bin/env python3
"""Writes the bath's lather: clumps of white foam packed with bubbles, each bubble with a cool rim
and a glint, on a clear ground so the coat shows between the clumps; a PNG that tiles seamlessly,
for the soaped coat of the shower step."""
import math
import random
import struct
import sys
import zlib

SIZE = 256
CLUMPS = 70
random.seed(7)

# Bubbles as (x, y, radius) in pixels, gathered in clumps; later ones sit over earlier ones.
bubbles = []
for _ in range(CLUMPS):
    cx, cy, spread = random.uniform(0, SIZE), random.uniform(0, SIZE), random.uniform(6, 13)
    for _ in range(random.randint(6, 12)):
        a, d = random.uniform(0, 2 * math.pi), spread * math.sqrt(random.random())
        bubbles.append((cx + d * math.cos(a), cy + d * math.sin(a), random.uniform(2.5, 6.5)))


def wrapped(d):
    """Distance along one axis on a surface that tiles."""
    d = abs(d) % SIZE
    return min(d, SIZE - d)


def texel(x, y):
    colour, alpha = (1.0, 1.0, 1.0), 0.0
    for bx, by, radius in bubbles:
        dx, dy = wrapped(x - bx), wrapped(y - by)
        d = math.hypot(dx, dy) / radius
        if d >= 1.0:
            continue
        # A rim that darkens to a pale blue-grey, a bright inside, a glint to the top left, and
        # an edge one texel soft.
        rim = max(0.0, (d - 0.7) / 0.3)
        colour = (1.0 - 0.24 * rim, 1.0 - 0.17 * rim, 1.0 - 0.06 * rim)
        sx, sy = dx / radius - 0.35, dy / radius - 0.35
        if sx * sx + sy * sy < 0.03:
            colour = (1.0, 1.0, 1.0)
        alpha = max(alpha, min(1.0, (1.0 - d) * radius))
    return bytes(round(255 * c) for c in colour) + bytes((round(255 * alpha),))


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


rows = b"".join(b"\x00" + b"".join(texel(x, y) for x in range(SIZE)) for y in range(SIZE))
png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
       + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
with open(sys.argv[1], "wb") as out:
    out.write(png)
