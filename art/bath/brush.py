#!/usr/bin/env python3
"""Writes the bath's stamp: a white disc, solid in its middle and soft at its rim, as a PNG."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import png  # noqa: E402

SIZE = 128
SOLID = 0.62  # share of the radius that is fully painted


def alpha(x, y):
    r = math.hypot((x + 0.5) / SIZE * 2 - 1, (y + 0.5) / SIZE * 2 - 1)
    if r <= SOLID:
        return 255
    t = min(1.0, (r - SOLID) / (1 - SOLID))
    return round(255 * (1 - t * t * (3 - 2 * t)))


png.write_white(sys.argv[1], SIZE, alpha)
