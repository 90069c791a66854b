"""The coat: colour as a function of rest position (and of each shell's own parameters).

Colours are computed in linear RGB; the texture is written as sRGB.
"""

import numpy as np

import breeds
import field
from field import V, Ell


def C(h):
    return np.array(breeds.Rgb(h))


def Soft(d, edge=0.004):
    """1 inside a mark (d < 0), 0 outside, with a soft edge."""
    return np.clip(0.5 - d / edge, 0, 1)


def Zig(p, amp=0.0045):
    """A small zigzag so that marks have a furry edge."""
    return amp * (np.sin(p[:, 0] * 210 + p[:, 2] * 170) + np.sin(p[:, 1] * 190 - p[:, 2] * 230))


def Mix(col, other, m):
    o = np.asarray(other)
    if o.ndim == 1:
        o = o[None]
    return col * (1 - m[:, None]) + o * m[:, None]


def Spots(L, seed):
    """Dalmatian spot centres scattered over the body and head (not on the face)."""
    rng = np.random.default_rng(seed)
    pts = []
    while len(pts) < 110:
        p = np.array([rng.uniform(-0.2, 0.2), rng.uniform(-0.45, 0.45), rng.uniform(0, 0.8)])
        d = field.Field(L, p[None])[0]
        if abs(d) > 0.01:
            continue
        if np.linalg.norm((p - L.Rel((0, -0.14, -0.03))) / V(1, 1, 1.3)) < 0.14:
            continue
        if any(np.linalg.norm(p - q) < 0.05 for q in pts):
            continue
        pts.append(p)
    return np.array(pts), rng.uniform(0.013, 0.024, len(pts))


class Painter:
    def __init__(self, L, b, eye_info):
        self.L = L
        self.b = b
        self.eye = eye_info
        self.coat = C(b["coat"])
        self.white = C(breeds.WHITE)
        if "spots" in b["marks"]:
            self.spots = Spots(L, 7)

    def Body(self, p, n):
        L, b = self.L, self.b
        col = np.tile(self.coat, (len(p), 1))
        marks = b["marks"]
        ax = p.copy()
        ax[:, 0] = np.abs(ax[:, 0])
        z = Zig(p)
        W = self.white
        mz = L.mz
        if "saddle" in marks:
            mid = 0.5 * (L.chest + L.rump)
            d = Ell(ax, mid + V(0, 0.05, 0.12), V(0.15, 0.17 * b["length"], 0.1)) + z
            col = Mix(col, C(b["saddle"]), Soft(d))
        if "lightbelly" in marks:
            m = np.clip((L.chest[2] - 0.02 - p[:, 2]) / 0.08, 0, 1)
            m = np.maximum(m, Soft(Ell(ax, L.Rel((0, -0.15 - mz, -0.07)), V(0.08, 0.09, 0.06)),
                                   0.03))
            col = Mix(col, C(b["light"]), m)
        if "blaze" in marks:
            d = Ell(ax, L.Rel((0, -0.1, 0.06)), V(0.022, 0.2, 0.16)) + z * 0.5
            d = np.where(ax[:, 1] > L.head[1] + 0.02, 1.0, d)
            col = Mix(col, W, Soft(d))
        if "mask" in marks:
            d = Ell(ax, L.Rel((0, -0.09, -0.045)), V(0.175, 0.2, 0.085)) + z
            fore = Ell(ax, L.Rel((0, -0.15, 0.05)), V(0.024, 0.1, 0.07))
            d = np.maximum(d, -fore)
            col = Mix(col, W, Soft(d))
        if "urajiro" in marks:
            d = Ell(ax, L.Rel((0, -0.08, -0.085)), V(0.165, 0.2, 0.065)) + z
            col = Mix(col, C("fff3e0"), Soft(d))
        if "muzzle" in marks:
            d = Ell(ax, L.Rel((0, -0.16 - mz, -0.07)), V(0.085, 0.09, 0.072)) + z
            col = Mix(col, W, Soft(d))
        if "ring" in marks:
            a = L.neck1 - L.neck0
            t = ((p - L.neck0) @ a) / (a @ a)
            d = np.abs(t - 0.35) * 0.12 - 0.03 + z
            col = Mix(col, W, Soft(d))
        if "bib" in marks:
            d = Ell(ax, L.chest + V(0, -0.12, 0.06), V(0.085, 0.1, 0.2)) + z
            col = Mix(col, W, Soft(d))
        if "belly" in marks:
            mid = 0.5 * (L.chest + L.rump)
            d = Ell(ax, mid + V(0, -0.02, -0.13), V(0.09, 0.3 * b["length"], 0.07)) + z
            col = Mix(col, W, Soft(d))
        if "socks" in marks or "socksinner" in marks:
            h = 0.085 + 0.02 * (b["leg"] - 1)
            d = p[:, 2] - h + z
            if "socksinner" in marks:
                d = np.maximum(d, 0.03 - ax[:, 0] + 0.5 * z)
                d = np.minimum(d, p[:, 2] - 0.055 + z)
            col = Mix(col, W, Soft(d))
        if "brows" in marks:
            d = Ell(ax, L.Rel((0.055 * L.hw, -0.13, 0.075)), V(0.022, 0.03, 0.016))
            col = Mix(col, C("f7ead6"), Soft(d))
        if "pugmask" in marks:
            d = Ell(ax, L.Rel((0, -0.15 - mz, -0.045)), V(0.1, 0.1, 0.085)) + z * 0.5
            e = Ell(ax, self.eye + V(0, 0, 0), V(0.05, 0.05, 0.05))
            col = Mix(col, C(b["mask"]), np.maximum(Soft(d, 0.02), Soft(e, 0.02) * 0.9))
            wr = Ell(ax, L.Rel((0, -0.1, 0.11)), V(0.06, 0.12, 0.012)) + z * 0.3
            col = Mix(col, C("c9a36e"), Soft(wr, 0.01) * 0.5)
        if "spots" in marks:
            c, r = self.spots
            d = np.full(len(p), 1.0)
            for ci, ri in zip(c, r):
                d = np.minimum(d, np.linalg.norm(p - ci, axis=1) - ri)
            col = Mix(col, C(b["spot"]), Soft(d + z * 0.4))
        if b.get("curls"):
            # Curly coat: light tips, darker hollows.
            s = field.Curls(L, p) / 0.0065
            col = col * (0.9 + 0.12 * np.clip(s, -1, 1.6)[:, None])
        # Face details.
        col = self.Face(p, ax, n, col)
        # Paws: pads underneath, toe lines on top.
        for front, j in ((True, L.wrist), (False, L.ankle)):
            c0 = j + V(0, -0.016, 0)
            near = np.linalg.norm((ax - V(c0[0], c0[1] - 0.02, 0.02)) / V(0.06, 0.08, 0.04),
                                  axis=1) < 1
            pad = near & (p[:, 2] < 0.004)
            col[pad] = C("b07a72")
            for dx in (-0.013, 0.013):
                line = near & (np.abs(ax[:, 0] - c0[0] - dx) < 0.0022) & (ax[:, 1] < c0[1] - 0.04)
                line &= (p[:, 2] < 0.045) & (p[:, 2] > 0.006)
                col[line] = col[line] * 0.55
        col = self.Occlusion(p, n, col)
        return col

    def Face(self, p, ax, n, col):
        L, b = self.L, self.b
        mz = L.mz
        # Mouth interior and the lip line.
        m = p.copy()
        m[:, 2] -= field.MOUTH_LIFT * p[:, 0] ** 2
        dm = Ell(m, L.Rel((0, -0.180 - mz, -0.090)), V(0.058, 0.082 + 0.3 * mz, 0.031))
        fr = ax[:, 1] < L.head[1] - 0.08
        inside = Soft(dm + 0.001, 0.003) * fr
        col = Mix(col, C("6b1a22"), inside)
        lip = (np.abs(dm - 0.0045) < 0.0022) & fr & (p[:, 2] < L.head[2] - 0.05)
        lipc = C(b.get("lip", "4a2a26"))
        col[lip] = col[lip] * 0.35 + lipc * 0.65
        # Blush under the eyes.
        e = self.eye
        d = Ell(ax, e + V(0.012, 0.01, -0.052), V(0.032, 0.03, 0.02))
        blush = np.clip(1 - (d + 0.02) / 0.02, 0, 1) * 0.28
        col = Mix(col, C("ff8fa0"), blush)
        # Brows: a soft darker arc over each eye; some breeds raise them more.
        br = b.get("brow", 0.0)
        q = ax - (e + V(0.004, 0.008, 0.052 + 0.006 * br))
        arc = np.abs(np.hypot(q[:, 0] * 1.0, q[:, 2] + 0.03) - 0.03) - 0.0035
        arc = np.where((q[:, 2] > -0.012) & (np.abs(q[:, 0]) < 0.03) & (q[:, 1] < 0.02), arc, 1)
        col = Mix(col, col * 0.62, Soft(arc, 0.003) * (0.55 + 0.3 * br))
        return col

    def Occlusion(self, p, n, col):
        L = self.L
        occ = np.zeros(len(p))
        for s, w in ((0.012, 0.5), (0.030, 0.3), (0.060, 0.2)):
            d = field.Field(L, p + n * s)
            occ += w * np.clip((s - d) / s, 0, 1)
        mouth = np.linalg.norm(p - L.Rel((0, -0.18 - L.mz, -0.08)), axis=1) < 0.07
        occ[mouth] = 0
        occ = np.clip(occ, 0, 1) * 0.85
        tint = np.array([0.80, 0.62, 0.54])
        return col * (1 - occ[:, None] * (1 - tint[None]))

    def Shell(self, part, p, prm, n, side):
        b = self.b
        N = len(p)
        if part == "ear":
            col = np.tile(C(b["ear_colour"]), (N, 1))
            # Darker, warmer near the tip edge.
            col *= (0.92 + 0.08 * (1 - prm[:, 0]))[:, None]
            if "spots" in b["marks"]:
                col = np.tile(C(b["spot"]), (N, 1))
            return col
        if part == "ear_up":
            col = np.tile(C(b["ear_colour"]), (N, 1))
            if b["ears"]["kind"] == "tip":  # folded tips show no inside
                return col
            inner = Soft(np.hypot(prm[:, 1] * 1.0, 0) - 0.62, 0.15) * (prm[:, 2] < -0.2)
            inner = inner * (prm[:, 0] < 0.88)
            return Mix(col, C("f4a9b0"), inner)
        if part == "tail":
            col = np.tile(self.coat, (N, 1))
            if "spots" in b["marks"]:
                col = np.tile(self.white, (N, 1))
            if "tailtip" in b["marks"]:
                col = Mix(col, self.white, Soft(0.72 - prm[:, 0], 0.05))
            if "saddle" in b["marks"]:
                col = Mix(col, C(b["saddle"]), Soft(prm[:, 0] - 0.35, 0.05) *
                          Soft(0.6 - prm[:, 0], 0.05))
            return col
        if part == "pom" or part == "tuft":
            c = self.white if part == "tuft" and "mask" in b["marks"] or \
                "muzzle" in b["marks"] and part == "tuft" else self.coat
            return np.tile(c, (N, 1)) * (0.95 + 0.05 * np.sin(p[:, 2] * 300))[:, None]
        if part == "tongue":
            col = np.tile(C("ec6b86"), (N, 1))
            groove = np.abs(prm[:, 1]) < 0.16
            col[groove & (prm[:, 2] > 0)] *= 0.8
            return col
        if part == "nose":
            col = np.tile(C(b["nose"]), (N, 1))
            hl = Soft(np.hypot(prm[:, 0] + 0.25, prm[:, 1] - 0.55) - 0.22, 0.12) * \
                (prm[:, 2] < 0)
            return Mix(col, C("8a7f80"), hl * 0.8)
        if part == "collar":
            return np.tile(C(b["collar"]), (N, 1)) * (0.85 + 0.15 * (np.abs(
                np.sin(p[:, 2] * 600)) > 0.97))[:, None]
        if part == "tag":
            return np.tile(C("f0c040"), (N, 1))
        if part == "lid":
            return np.tile(C("3a2420"), (N, 1))
        if part == "eye":
            return self.Eye(prm, side)
        return np.tile(self.coat, (N, 1))

    def Eye(self, prm, side):
        """Paint in disc units (+u away from the midline); highlights on the same screen side."""
        b = self.b
        u, v = prm[:, 0], prm[:, 1]
        N = len(u)
        col = np.tile(C("fbf7f0"), (N, 1))
        r_ring = np.hypot(u + 0.13, v)
        iris_c = C(b["iris"])
        dark = C("1a1210")
        col = Mix(col, dark * 1.5, Soft(r_ring - 0.89, 0.03))
        # Iris: near black above, bright below.
        t = np.clip((0.45 - v) / 1.2, 0, 1)
        iris = dark[None] * (1 - t[:, None]) + (iris_c * 1.25)[None] * t[:, None]
        col = Mix(col, iris, Soft(r_ring - 0.80, 0.03))
        col = Mix(col, C("0b0706"), Soft(np.hypot(u + 0.11, v - 0.09) - 0.60, 0.03))
        r = np.hypot(u, v)
        top = np.clip(v, 0, 1)
        # Dark outline beyond r .90, thicker on top.
        col = Mix(col, C("1a1210"), np.clip((r - (0.92 - 0.08 * top)) / 0.03, 0, 1))
        # Highlights: screen-left for both eyes, so a left eye's +u is screen right.
        su = side * u  # screen x (viewer's right positive) for a dog facing the viewer
        big = Soft(np.hypot(su + 0.26, v - 0.38) - 0.27, 0.03)
        small = Soft(np.hypot(su - 0.34, v + 0.36) - 0.115, 0.03)
        col = Mix(col, C("ffffff"), np.maximum(big, small * 0.9))
        return col
