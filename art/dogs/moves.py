"""The table of clips every breed gets, from gaits and key poses."""

import numpy as np

import clips
from clips import FPS, Neutral


def Idle(bk):
    n = 60

    def F(i):
        t = i / FPS
        f = Neutral()
        f["breath"] = 0.003 * np.sin(2 * np.pi * 2 * i / n)
        f["head_roll"] = 7 * np.sin(2 * np.pi * i / n)
        clips.Wag(f, t, rate=5 * FPS / n, lift=10)
        clips.Blink(f, t, 1.2)
        return f

    return F, n


def AllClips(bk):
    out = {}
    speeds = {}
    F, n = Idle(bk)
    out["idleStand"] = bk.Frames(F, n)
    g = clips.Trot(bk, 1.2)
    F, n = clips.GaitClip(bk, g)
    out["Walk"] = bk.Frames(F, n + 1)
    speeds["Walk"] = round(g.Speed(), 3)
    return out, speeds
