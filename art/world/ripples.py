#!/usr/bin/env python3
"""Writes the pond's ripples: soft white wavy lines on clear, tiling both ways, as a PNG."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import png  # noqa: E402

SIZE = 256


# Waves with whole numbers of crests across the tile, so its edges meet.
WAVES = ((1, 2, 0.0), (2, -1, 1.3), (3, 1, 2.1), (-1, 3, 4.0), (2, 2, 0.7))


def alpha(x, y):
    u, v = x / SIZE, y / SIZE
    h = sum(math.sin(2 * math.pi * (kx * u + ky * v) + phase) for kx, ky, phase in WAVES)
    # Bright where the sum of the waves crosses zero: winding rings, as light through ripples.
    t = min(1.0, abs(h) / 0.45)
    return round(220 * (1.0 - t * t * (3 - 2 * t)))


png.write_white(sys.argv[1], SIZE, alpha)
