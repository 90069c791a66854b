"""Shirts, shoes, glasses and caps fitted to one breed, written into the breed's .glb.

Shirts and shoes are cut from the body itself and keep its skin weights, so they follow every
pose. Caps and glasses ride the head. The five variants of a kind share one geometry and differ
in material and, for caps and glasses, in shape.
"""

import numpy as np

import breeds
import field
import glb
from field import V

KINDS = ("shirt", "shoes", "glasses", "cap")

SHIRTS = [  # (main, second, pattern)
    ("e8403a", "fff6ea", "stripes"),
    ("2f7fd8", "ffffff", "stripes"),
    ("3bb56a", "ffe25a", "dots"),
    ("ffc93c", "ff7a59", "bands"),
    ("9a5bd6", "ffd1ec", "hearts"),
]
SHOES = [("e8403a", "ffffff"), ("2f7fd8", "ffe25a"), ("ff8fb8", "ffffff"), ("ffc93c", "7a4a2a"),
         ("3bb56a", "ffffff")]
GLASSES = [("round", "f5c23a"), ("heart", "e8405a"), ("star", "9a5bd6"), ("square", "2f7fd8"),
           ("shades", "2a2a30")]
CAPS = [("cap", "e8403a", "ffffff"), ("cap", "2f7fd8", "ffe25a"), ("cap", "3bb56a", "ffffff"),
        ("beanie", "ff8fb8", "ffffff"), ("party", "9a5bd6", "ffe25a")]


def Srgb8(h):
    return np.array([int(h[i:i + 2], 16) for i in (0, 2, 4)], np.uint8)


def ClipMesh(v, f, attrs, s):
    """Keep the part of a triangle mesh where the per-vertex scalar s >= 0, cutting exactly."""
    v = list(v)
    attrs = [list(a) for a in attrs]
    s = list(s)
    cache = {}

    def Cut(a, b):
        key = (min(a, b), max(a, b))
        if key in cache:
            return cache[key]
        t = s[a] / (s[a] - s[b])
        v.append(v[a] + (v[b] - v[a]) * t)
        for arr in attrs:
            arr.append(arr[a] + (arr[b] - arr[a]) * t)
        s.append(0.0)
        cache[key] = len(v) - 1
        return cache[key]

    out = []
    for tri in f:
        poly = []
        for k in range(3):
            a, b = tri[k], tri[(k + 1) % 3]
            if s[a] >= 0:
                poly.append(a)
            if (s[a] >= 0) != (s[b] >= 0):
                poly.append(Cut(a, b))
        for k in range(1, len(poly) - 1):
            out.append((poly[0], poly[k], poly[k + 1]))
    v = np.array(v)
    attrs = [np.array(a) for a in attrs]
    out = np.array(out, np.int64)
    used = np.unique(out)
    remap = -np.ones(len(v), np.int64)
    remap[used] = np.arange(len(used))
    return v[used], remap[out], [a[used] for a in attrs]


def Boundary(f):
    e = np.concatenate([f[:, [0, 1]], f[:, [1, 2]], f[:, [2, 0]]])
    key = np.sort(e, 1)
    _, inv, cnt = np.unique(key, axis=0, return_inverse=True, return_counts=True)
    return e[cnt[inv] == 1]


def Garment(v, f, n, W, s, push, fold=True):
    """Cut a garment from the body, push it out along the normals and fold its edges to the skin."""
    v, f, (n, W) = ClipMesh(v, f, [n, W], s)
    n = n / np.linalg.norm(n, axis=1, keepdims=True)
    outer = v + n * push
    if not fold:
        return outer, f, n, W
    b = Boundary(f)
    m = len(outer)
    inner = v + n * 0.0015
    verts = np.vstack([outer, inner])
    faces = [f]
    # Each boundary edge (a, b) runs with the garment on its left: fold towards the skin.
    faces.append(np.column_stack([b[:, 1], b[:, 0], b[:, 0] + m]))
    faces.append(np.column_stack([b[:, 1], b[:, 0] + m, b[:, 1] + m]))
    return verts, np.vstack(faces), np.vstack([n, n]), np.vstack([W, W])


def Weights4(W):
    idx = np.argsort(-W, axis=1)[:, :4]
    w = np.take_along_axis(W, idx, 1)
    w = w / w.sum(1, keepdims=True)
    idx[w == 0] = 0
    return idx.astype(np.uint8), w.astype(np.float32)


def ShirtTexture(main, second, pattern, size=128):
    y, x = np.mgrid[0:size, 0:size] / size  # x: along the body from the neck, y: around
    a, b = Srgb8(main), Srgb8(second)
    if pattern == "stripes":
        m = (np.sin(x * 2 * np.pi * 6) > 0.15)
    elif pattern == "dots":
        m = (np.hypot((x * 8) % 1 - 0.5, (y * 12 + 0.5 * (np.floor(x * 8) % 2)) % 1 - 0.5) < 0.22)
    elif pattern == "bands":
        m = (x < 0.14) | (x > 0.86) | ((x > 0.45) & (x < 0.55))
    else:  # hearts
        u = (x * 6) % 1 - 0.5
        vv = ((y * 10 + 0.5 * (np.floor(x * 6) % 2)) % 1 - 0.5) * 1.2
        m = (u ** 2 + (vv * 1.2 - np.sqrt(np.abs(u)) * 0.5) ** 2) < 0.07
    img = np.where(m[..., None], b[None, None], a[None, None])
    return img.astype(np.uint8)


def ShoeTexture(main, second, size=64):
    y, x = np.mgrid[0:size, 0:size] / size  # x: height up the leg (0 = sole)
    img = np.tile(Srgb8(main), (size, size, 1))
    img[x < 0.22] = Srgb8(second)
    img[(x > 0.85)] = Srgb8(second)
    lace = (np.abs(y - 0.5) < 0.08) & (x > 0.4) & (x < 0.8) & ((x * 20) % 1 < 0.5)
    img[lace] = Srgb8("ffffff")
    return img


def Flat(colour, size=8):
    return np.tile(Srgb8(colour), (size, size, 1))


def Outline(shape, th):
    if shape == "heart":
        x = 16 * np.sin(th) ** 3
        y = 13 * np.cos(th) - 5 * np.cos(2 * th) - 2 * np.cos(3 * th) - np.cos(4 * th)
        return np.column_stack([x, y + 2]) / 16.0
    if shape == "star":
        r = 1 + 0.22 * np.cos(5 * th)
        return np.column_stack([r * np.sin(th), r * np.cos(th)])
    if shape in ("square", "shades"):
        c, s = np.cos(th), np.sin(th)
        p = 4.0
        r = (np.abs(c) ** p + np.abs(s) ** p) ** (-1 / p)
        return np.column_stack([r * s * 0.95, r * c * 0.82])
    return np.column_stack([np.sin(th), np.cos(th)])


def Tube(path, radius, sides=5, closed=True):
    """A thin tube along a polyline (frames by a fixed up vector where possible)."""
    P = np.asarray(path)
    n = len(P)
    T = np.roll(P, -1, 0) - np.roll(P, 1, 0) if closed else np.gradient(P, axis=0)
    T /= np.linalg.norm(T, axis=1, keepdims=True)
    v = []
    ref = np.cross(T[0], V(0.3, 0.2, 1.0))
    for i in range(n):
        nn = ref - T[i] * (ref @ T[i])
        nn /= np.linalg.norm(nn)
        ref = nn
        bn = np.cross(T[i], nn)
        for k in range(sides):
            a = 2 * np.pi * k / sides
            v.append(P[i] + radius * (np.cos(a) * nn + np.sin(a) * bn))
    f = []
    rings = n if closed else n - 1
    for i in range(rings):
        j = (i + 1) % n
        for k in range(sides):
            a, b = i * sides + k, i * sides + (k + 1) % sides
            c, d = j * sides + (k + 1) % sides, j * sides + k
            f += [(a, b, c), (a, c, d)]
    v = np.array(v)
    f = np.array(f)[:, ::-1]
    return v, f


def GlassesMesh(L, info, shape, eye_r):
    """Two frames round the eyes plus a bridge and short arms, in the modelling frame."""
    c = info["eye"]
    nrm = info["eye_n"]
    r = 1.28 * max(eye_r)
    verts, faces = [], []
    off = 0
    th = np.linspace(0, 2 * np.pi, 22, endpoint=False)
    lens = []
    for s in (1, -1):
        cs = c * V(s, 1, 1)
        ns = nrm * V(s, 1, 1)
        ns = ns / np.linalg.norm(ns)
        # Lenses face straight ahead a little more than the eye does.
        fwd = ns + V(0, -0.8, 0)
        fwd /= np.linalg.norm(fwd)
        eu = np.cross(V(0, 0, 1), fwd)
        eu /= np.linalg.norm(eu)
        ev = np.cross(fwd, eu)
        centre = cs + fwd * 0.028
        o = Outline(shape, th) * r
        ring = centre + o[:, :1] * eu + o[:, 1:] * ev
        # A wide frame (the star's points) shrinks until it clears the ears, which swing.
        ears = EarPoints(info)
        for _ in range(12):
            if not len(ears) or np.linalg.norm(ring[:, None] - ears[None], axis=2).min() > 0.04:
                break
            o = o * 0.95
            ring = centre + o[:, :1] * eu + o[:, 1:] * ev
        v, f = Tube(ring, 0.0055)
        verts.append(v)
        faces.append(f + off)
        off += len(v)
        lens.append((centre, eu, ev, o, ring))
    # Bridge between the inner edges and arms back towards the ears.
    inner = [l[4][np.argmin(np.abs(l[4][:, 0]))] for l in lens]
    bridge = np.array([inner[0], 0.5 * (inner[0] + inner[1]) + V(0, -0.006, 0.01), inner[1]])
    v, f = Tube(np.linspace(bridge[0], bridge[2], 6) + np.outer(np.sin(np.linspace(0, np.pi, 6)),
                                                               V(0, -0.004, 0.008)), 0.0045,
                closed=False)
    verts.append(v)
    faces.append(f + off)
    off += len(v)
    for s, l in zip((1, -1), lens):
        outer = l[4][np.argmax(np.abs(l[4][:, 0]))]
        end = outer + V(s * 0.02, 0.09, 0.01)
        hit = end.copy()
        path = np.linspace(outer, end, 6)
        # Keep the arms just outside the head.
        for k in range(len(path)):
            d = field.Field(L, path[k:k + 1])[0]
            if d < 0.006:
                path[k] = path[k] + field.Grad(L, path[k:k + 1])[0] * (0.006 - d)
        # An arm ends short of the ear, where it swings, and tucks into the fur there.
        path = np.linspace(outer, path[-1], 12)
        for k in range(len(path)):
            d = field.Field(L, path[k:k + 1])[0]
            if d < 0.006:
                path[k] = path[k] + field.Grad(L, path[k:k + 1])[0] * (0.006 - d)
        ears = EarPoints(info)
        if len(ears):
            clear = np.linalg.norm(path[:, None] - ears[None], axis=2).min(1) > 0.035
            n = max(3, int(np.argmin(clear)) if not clear.all() else len(path))
            path = path[:n]
            path = np.vstack([path, path[-1] - field.Grad(L, path[-1:])[0] * 0.012])
        v, f = Tube(path, 0.004, closed=False)
        verts.append(v)
        faces.append(f + off)
        off += len(v)
    frame_v = np.vstack(verts)
    frame_f = np.vstack(faces)
    lens_v, lens_f = [], []
    if shape == "shades":
        o2 = 0
        for centre, eu, ev, o, ring in lens:
            pts = np.vstack([centre, ring])
            m = len(ring)
            ff = [(0, 1 + k, 1 + (k + 1) % m) for k in range(m)]
            lens_v.append(pts)
            lens_f.append(np.array(ff) + o2)
            o2 += len(pts)
        lens_v = np.vstack(lens_v)
        lens_f = np.vstack(lens_f)
    return frame_v, frame_f, lens_v, lens_f


def Hull(p):
    """Convex hull of 2D points, counter-clockwise."""
    p = sorted(map(tuple, p))

    def Half(pts):
        h = []
        for q in pts:
            while len(h) >= 2 and ((h[-1][0] - h[-2][0]) * (q[1] - h[-2][1]) -
                                   (h[-1][1] - h[-2][1]) * (q[0] - h[-2][0])) <= 0:
                h.pop()
            h.append(q)
        return h

    lo, hi = Half(p), Half(p[::-1])
    return np.array(lo[:-1] + hi[:-1])


def Grown(hull, margin, n=44):
    """A convex outline pushed out by a margin, resampled evenly (counter-clockwise)."""
    seg = np.roll(hull, -1, 0) - hull
    length = np.linalg.norm(seg, axis=1)
    out = []
    for t in np.linspace(0, length.sum(), n, endpoint=False):
        k = np.searchsorted(np.cumsum(length), t, side="right")
        k = min(k, len(hull) - 1)
        a = (t - (np.cumsum(length)[k] - length[k])) / length[k]
        out.append(hull[k] + seg[k] * a)
    out = np.array(out)
    tang = np.roll(out, -1, 0) - np.roll(out, 1, 0)
    nrm = np.column_stack([tang[:, 1], -tang[:, 0]])
    nrm /= np.linalg.norm(nrm, axis=1, keepdims=True)
    return out + nrm * margin


def EarHoles(L, info, gap, margin=0.008):
    """Where each upright ear passes through a shell `gap` above the skull: the ear's outline
    there, grown by a margin, in a plane tangent to the shell."""
    holes = []
    for ev, ef in info.get("ear_shells", []):
        # The ear's outline at the shell and a little under and over it: an ear that leans
        # must clear the hem all the way through, not just at the shell's middle.
        E = np.concatenate([ef[:, [0, 1]], ef[:, [1, 2]], ef[:, [2, 0]]])
        P = []
        for h in (gap - 0.006, gap, gap + 0.006):
            g = field.Field(L, ev) - h
            e = E[np.sign(g[E[:, 0]]) != np.sign(g[E[:, 1]])]
            t = g[e[:, 0]] / (g[e[:, 0]] - g[e[:, 1]])
            P.append(ev[e[:, 0]] + (ev[e[:, 1]] - ev[e[:, 0]]) * t[:, None])
        if not len(P[1]):
            continue
        c = P[1].mean(0)
        P = np.vstack(P)
        nrm = c - L.head
        nrm /= np.linalg.norm(nrm)
        e1 = np.cross(nrm, V(0, 1, 0))
        e1 /= np.linalg.norm(e1)
        e2 = np.cross(nrm, e1)
        h = dict(o=L.head, d=(c - L.head) @ nrm, n=nrm, e1=e1, e2=e2)
        h["outline"] = Grown(Hull(Flat(h, P)), margin)
        holes.append(h)
    return holes


def Flat(h, p):
    """Points seen from the head's centre, on the plane that touches the shell at a hole: the
    same map holds on the shell and on anything snapped onto it along the skull's normal."""
    r = p - h["o"]
    s = h["d"] / np.maximum(r @ h["n"], 1e-6)
    return np.column_stack([(r @ h["e1"]) * s, (r @ h["e2"]) * s])


def Lift(h, q):
    return h["o"] + h["d"] * h["n"] + q[:, :1] * h["e1"] + q[:, 1:] * h["e2"]


def Inside(poly, q):
    """Whether 2D points lie inside a convex counter-clockwise polygon."""
    a = poly
    b = np.roll(poly, -1, 0)
    cross = ((b[:, 0] - a[:, 0])[None] * (q[:, 1:2] - a[:, 1][None]) -
             (b[:, 1] - a[:, 1])[None] * (q[:, 0:1] - a[:, 0][None]))
    return (cross >= 0).all(1)


def OntoOutline(o, q):
    """The nearest point of a closed 2D outline to each point."""
    a, b = o, np.roll(o, -1, 0)
    ab = b - a
    t = np.clip(np.einsum("qsk,sk->qs", q[:, None] - a[None], ab) / np.sum(ab * ab, 1), 0, 1)
    p = a[None] + t[..., None] * ab[None]
    k = np.argmin(np.linalg.norm(p - q[:, None], axis=2), axis=1)
    return p[np.arange(len(q)), k]


def Snap(L, p, gap, steps=4):
    for _ in range(steps):
        p = p - field.Grad(L, p) * (field.Field(L, p) - gap)[:, None]
    return p


def CutHoles(L, v, f, holes, gap):
    """Cut the ear holes out of a shell: drop the faces over each hole, pull the cut edge onto
    the hole's outline, and return a hem (a rolled edge) for each hole."""
    v = v.copy()
    keep = np.ones(len(f), bool)
    hems = []
    def Over(h):
        q = Flat(h, v)
        return q, Inside(h["outline"], q) & ((v - h["o"]) @ h["n"] > 0.3 * h["d"])

    for h in holes:
        keep &= ~Over(h)[1][f].any(1)
    for h in holes:
        q, inside = Over(h)
        # Vertices of kept faces that touch a dropped face over this hole lie on its edge.
        kept = np.zeros(len(v), bool)
        kept[np.unique(f[keep])] = True
        dropped = f[~keep]
        touched = np.zeros(len(v), bool)
        touched[np.unique(dropped[inside[dropped].any(1)])] = True
        rim = touched & kept & ~inside
        o = h["outline"]
        idx = np.nonzero(rim)[0]
        if len(idx):
            v[idx] = Snap(L, Lift(h, OntoOutline(o, q[idx])), gap, steps=6)
        ring = Lift(h, o)
        hems.append(Tube(Snap(L, ring, gap, steps=6), 0.004, sides=5))
    return v, f[keep], hems


def CapRim(L, info):
    """Height of the lowest cap rim (the bobble hat's): hanging ears keep still above it."""
    return info["sockets"]["hat"][2] - 0.06


def FitEarsUnderCaps(L, b, info, pieces):
    """Hanging ears start on the crown, under any cap. Keep them still with the head there and
    let them swing from where they come out below the rim, so that a cap can lie over them."""
    if b["ears"]["kind"] in ("up", "tip"):
        return
    rim = CapRim(L, info)
    ears = [p for p in pieces if p.part == "ear"]
    for k, p in enumerate(ears):
        under = np.clip((p.v[:, 2] - (rim - 0.035)) / 0.025, 0, 1)
        rest = sum(w for n, w in p.bones.items() if n != "head")
        keep = (1 - under) / np.maximum(rest + p.bones["head"], 1e-9)
        p.bones = {n: (w * keep if n != "head" else w * keep + under)
                   for n, w in p.bones.items()}
        if k == 0:
            # The ear swings about the middle of its first ring wholly below the cap.
            u = p.prm[:, 0]
            free = np.unique(u[under == 0])
            ring = u == free.min()
            pivot = p.v[ring].mean(0)
            later = np.unique(u[u > free.min() + 0.25])
            info["ears"] = np.array([pivot, p.v[u == later.min()].mean(0)
                                     if len(later) else info["ears"][1]])


def EarPoints(info):
    """Points all over both ears' surfaces, not just their corners."""
    pts = []
    for ev, ef in info.get("ear_shells", []):
        for a, bb in ((1 / 3, 1 / 3), (0.6, 0.2), (0.2, 0.6), (0.2, 0.2), (0.5, 0.5), (0, 0.5),
                      (0.5, 0)):
            pts.append(ev[ef[:, 0]] * (1 - a - bb) + ev[ef[:, 1]] * a + ev[ef[:, 2]] * bb)
        pts.append(ev)
    return np.vstack(pts) if pts else np.zeros((0, 3))


def OverEars(L, info, v, clearance=0.006):
    """Push shell vertices out from the head's centre until they clear the ears beneath."""
    P = EarPoints(info)
    if not len(P):
        return v
    P = P - L.head
    r = np.linalg.norm(P, axis=1)
    dP = P / r[:, None]
    rel = v - L.head
    rv = np.linalg.norm(rel, axis=1)
    d = rel / rv[:, None]
    need = np.zeros(len(v))
    for i in range(0, len(v), 256):
        cos = d[i:i + 256] @ dP.T
        near = cos > np.cos(np.radians(7))
        need[i:i + 256] = np.where(near, r[None] * cos, 0).max(1) + clearance
    push = np.maximum(need - rv, 0)
    return v + d * push[:, None]


def CapMesh(L, b, info, kind):
    """A cap that sits on the skull, narrowed between upright ears."""
    top = info["sockets"]["hat"]
    hw = L.hw
    upright = b["ears"]["kind"] in ("up", "tip")
    sx = 0.126 * hw * (0.86 if upright else 1.0)
    sy = 0.13
    # Upright ears come out through hemmed holes, which need a finer crown to cut cleanly.
    holes = upright and kind != "party"
    rings, seg = (14, 40) if holes else (8, 20)
    v, f = [], []
    if kind == "party":
        h = 0.16
        base, axis = top + V(0, 0.0, -0.03), V(0, 0, 1)
        scale = 1.0
        if upright:
            # Upright ears fill the crown: the hat sits forward on the brow, tipped with it, and
            # narrows until it stands clear of the ears.
            brow = field.March(L, L.head, V(0, -0.62, 1))
            axis = V(0, 0, 1) + field.Grad(L, brow[None])[0]
            axis /= np.linalg.norm(axis)
            base = brow - axis * 0.03
        e1 = np.cross(V(0, 1, 0), axis)
        e1 /= np.linalg.norm(e1)
        e2 = np.cross(axis, e1)
        if upright:
            ears = np.vstack([ev for ev, _ in info.get("ear_shells", [])]) - base
            along = ears @ axis
            for _ in range(30):
                r_at = sx * 0.62 * scale * (1 - np.clip(along / h, 0, 1))
                d = np.hypot(ears @ e1 / sx, ears @ e2 / sy) * sx
                if not ((along > -0.01) & (along < h) & (d < r_at + 0.008)).any():
                    break
                scale *= 0.95
        for i in range(rings + 1):
            t = i / rings
            r = (1 - t) * 0.62 * scale
            for k in range(seg):
                a = 2 * np.pi * k / seg
                v.append(base + e1 * np.cos(a) * sx * r + e2 * np.sin(a) * sy * r + axis * h * t)
    else:
        depth = 0.075
        c = top + V(0, 0.004, -0.06 if kind == "beanie" else -0.05)
        for i in range(rings + 1):
            el = np.pi / 2 * (i / rings)  # 0 at the rim, 90 degrees on top
            for k in range(seg):
                a = 2 * np.pi * k / seg
                p = c + V(np.cos(a) * np.cos(el) * sx, np.sin(a) * np.cos(el) * sy,
                          np.sin(el) * depth)
                v.append(p)
        # Hug the skull a few millimetres out, so that it sits on the head, never in it.
        v = np.array(v)
        gap = 0.012 if kind == "beanie" else 0.008
        for _ in range(4):
            d = field.Field(L, v)
            g = field.Grad(L, v)
            v = v - g * (d - gap)[:, None]
        if not upright:
            # Hanging ears lie on the crown: the cap rounds over them.
            v = OverEars(L, info, v)
            grid = v.reshape(rings + 1, seg, 3)
            for _ in range(3):
                sm = grid.copy()
                sm[1:-1] = 0.5 * grid[1:-1] + 0.125 * (grid[:-2] + grid[2:] +
                                                       np.roll(grid[1:-1], 1, 1) +
                                                       np.roll(grid[1:-1], -1, 1))
                grid = OverEars(L, info, sm.reshape(-1, 3)).reshape(grid.shape)
            v = grid.reshape(-1, 3)
        v = list(v)
    for i in range(rings):
        for k in range(seg):
            a, bb = i * seg + k, i * seg + (k + 1) % seg
            cc, d = (i + 1) * seg + (k + 1) % seg, (i + 1) * seg + k
            f += [(a, bb, cc), (a, cc, d)]
    v = np.array(v)
    f = np.array(f)
    hems = []
    if holes:
        gap = 0.012 if kind == "beanie" else 0.008
        v, f, hems = CutHoles(L, v, f, EarHoles(L, info, gap), gap)
    parts = [(v, f, np.zeros(len(v)))]
    for hv, hf in hems:
        parts.append((hv, hf, np.full(len(hv), 2.0)))
    if kind == "cap":
        # Brim: a flat crescent in front, tipped down a little.
        rim = v[:seg]
        front = [k for k in range(seg) if rim[k][1] - top[1] < -0.02]
        front.sort(key=lambda k: np.arctan2(rim[k][1] - top[1], rim[k][0] - top[0]))
        bv = []
        ears = EarPoints(info)
        for k in front:
            p = rim[k]
            out = p - top
            out[2] = 0
            out /= np.linalg.norm(out)
            bv.append(p)
            w = 0.075 * max(0.0, -out[1]) ** 0.7
            # Narrow the brim where an ear comes down beside it (a folded ear tip).
            for _ in range(20):
                seg_pts = p + np.outer(np.linspace(0, 1, 6), out * w + V(0, 0, -0.012 * w / 0.075))
                if not len(ears) or np.linalg.norm(seg_pts[:, None] - ears[None],
                                                   axis=2).min() > 0.016:
                    break
                w *= 0.85
            bv.append(p + out * w + V(0, 0, -0.012 * w / 0.075))
        bv = np.array(bv)
        bf = []
        for k in range(len(front) - 1):
            a, bb, c, d = 2 * k, 2 * k + 1, 2 * k + 3, 2 * k + 2
            bf += [(a, bb, c), (a, c, d)]
        bf = np.array(bf)
        # Give the brim some thickness: a second layer 4 mm lower.
        bv2 = bv + V(0, 0, -0.004)
        m = len(bv)
        bf_all = np.vstack([bf, bf[:, ::-1] + m])
        parts.append((np.vstack([bv, bv2]), bf_all, np.ones(2 * m)))
        # Button on top.
        from shells import Sphere
        sv, sf = Sphere(v[-1] + V(0, 0, 0.004), V(0.012, 0.012, 0.008), 8, 5)
        parts.append((sv, sf, np.full(len(sv), 2.0)))
    elif kind == "beanie":
        from shells import Sphere
        sv, sf = Sphere(v[-1] + V(0, 0, 0.02), V(0.032, 0.032, 0.03), 10, 7)
        parts.append((sv, sf, np.full(len(sv), 2.0)))
    else:
        from shells import Sphere
        sv, sf = Sphere(v[-1] + V(0, 0, 0.01), V(0.022, 0.022, 0.022), 10, 7)
        parts.append((sv, sf, np.full(len(sv), 2.0)))
    vv, ff, zone = [], [], []
    off = 0
    for pv, pf, z in parts:
        vv.append(pv)
        ff.append(pf + off)
        zone.append(z)
        off += len(pv)
    v = np.vstack(vv)
    f = np.vstack(ff)
    zone = np.concatenate(zone)
    # Drop the vertices the holes left unused.
    used = np.unique(f)
    remap = -np.ones(len(v), np.int64)
    remap[used] = np.arange(len(used))
    v, f, zone = v[used], remap[f], zone[used]
    # Height parameter for stripes (beanie) and dots (party hat).
    hgt = (v[:, 2] - v[:, 2].min()) / max(np.ptp(v[:, 2]), 1e-6)
    ang = (np.arctan2(v[:, 1] - top[1], v[:, 0] - top[0]) / (2 * np.pi)) % 1.0
    return v, f, zone, hgt, ang


def Normals(v, f):
    fn = np.cross(v[f[:, 1]] - v[f[:, 0]], v[f[:, 2]] - v[f[:, 0]])
    n = np.zeros_like(v)
    for k in range(3):
        np.add.at(n, f[:, k], fn)
    # A vertex whose faces have all closed up (a cut edge pulled together) points away from
    # the middle of the piece instead.
    flat = np.linalg.norm(n, axis=1) < 1e-12
    n[flat] = v[flat] - v.mean(0)
    return n / np.maximum(np.linalg.norm(n, axis=1, keepdims=True), 1e-12)


def Rigid(sk, joint, n):
    j = np.zeros((n, 4), np.uint8)
    j[:, 0] = sk.index[joint]
    w = np.zeros((n, 4), np.float32)
    w[:, 0] = 1
    return j, w


def CapTexture(kind, main, second, size=64):
    y, x = np.mgrid[0:size, 0:size] / size  # x: zone/height, y: around
    img = np.tile(Srgb8(main), (size, size, 1))
    if kind == "cap":
        img[:, int(size * 0.75):] = Srgb8(second)  # the button; the brim keeps the main colour
        panel = (x < 0.5) & (np.abs(y - 0.75) < 0.08) & (x > 0.05)
        img[panel] = Srgb8(second)
    elif kind == "beanie":
        img[((x * 10) % 1 < 0.5) & (x < 0.5)] = Srgb8(second)
        img[:, int(size * 0.5):] = Srgb8(second)
    else:
        dots = (np.hypot((x * 2 * 6) % 1 - 0.5, (y * 10) % 1 - 0.5) < 0.25) & (x < 0.5)
        img[dots] = Srgb8(second)
        img[:, int(size * 0.5):] = Srgb8(second)
    return img


def ShirtAndShoes(L, b, sk, A, src, F, V_):
    """The shirt and the shoes cut from the body: (verts, faces, normals, weights) for each."""
    body_tri = (A.part[src][F] == "body").all(1)
    bf = F[body_tri]
    bv = V_
    bn = A.n[src]
    Wd = A.W[src]
    I = sk.index
    legs_front = sum(Wd[:, I[n + s]] for n in ("arm_", "forearm_", "hand_") for s in "LR")
    legs_all = legs_front + sum(Wd[:, I[n + s]] for n in ("thigh_", "shin_", "foot_")
                                for s in "LR")
    head = Wd[:, I["head"]] + Wd[:, I["jaw"]]
    x, y, z = bv[:, 0], bv[:, 1], bv[:, 2]
    # Shirt: neck to waist, sleeves cut at the cuffs.
    a = L.neck1 - L.neck0
    t = ((bv - L.neck0) @ a) / (a @ a)
    waist = L.chest[1] + 0.62 * (L.rump[1] - L.chest[1])
    cuff = L.elbow[2] + 0.25 * (L.shoulder[2] - L.elbow[2])
    s = np.minimum(0.45 - t, waist - y)
    s = np.minimum(s, z - cuff + (1 - np.clip(legs_front, 0, 1)) * 0.3)
    s = np.minimum(s, 0.5 - head)
    shirt = Garment(bv, bf, bn, Wd, s, 0.009)
    # Shoes: the paws up to a little over the socks line.
    top = 0.07 + 0.01 * (b["leg"] - 1)
    legness = np.clip(legs_all, 0, 1)
    s = np.minimum(top - z, legness - 0.6)
    hv, hf, hn, hW = Garment(bv, bf, bn, Wd, s, 0.005)
    # Soles stay flat on the floor: pushing them out along the normals would sink the shoes
    # 5 mm into it wherever the paw is planted.
    hv[:, 2] = np.maximum(hv[:, 2], 0.0004)
    return shirt, (hv, hf, hn, hW)


def FloorSkin(L, b, sk, A, src, F, V_, joints, weights):
    """Everything that must stay above the floor: the body and the outer skin of the garments
    that follow it (caps and glasses ride the head, which never reaches the floor)."""
    (sv, _, _, sW), (hv, _, _, hW) = ShirtAndShoes(L, b, sk, A, src, F, V_)
    sj, sw = Weights4(sW)
    hj, hw = Weights4(hW)
    return (np.vstack([V_, sv, hv]), np.vstack([joints, sj, hj]),
            np.vstack([weights, sw, hw]))


def AddAll(w, L, b, sk, A, src, F, V_, joints, weights):
    """Append every garment to the writer. Returns their triangle counts by kind."""
    counts = {}
    (sv, sf, sn, sW), (hv, hf, hn, hW) = ShirtAndShoes(L, b, sk, A, src, F, V_)
    top = 0.07 + 0.01 * (b["leg"] - 1)
    # Bands run round the body at even heights, like a sailor's shirt; the second coordinate
    # goes round the chest's upright axis.
    lo, hi = sv[:, 2].min(), sv[:, 2].max()
    height = (sv[:, 2] - lo) / (hi - lo)
    around = (np.arctan2(sv[:, 0], sv[:, 1] - L.chest[1]) / (2 * np.pi)) % 1.0
    uv = np.column_stack([0.03 + 0.94 * height, around])
    sj, sw = Weights4(sW)
    attrs, idx = w.Geometry(sv, sn, uv, None, sj, sw, sf)
    for k, (m1, m2, pat) in enumerate(SHIRTS):
        tex = w.Image(glb.Png(ShirtTexture(m1, m2, pat)), "shirt_%d" % k)
        mat = w.Material("shirt_%d" % k, tex, rough=0.85)
        w.j["materials"][mat]["doubleSided"] = True
        w.Mesh("shirt_%d" % k, attrs, idx, mat)
    counts["shirt"] = int(len(sf))
    hgt = np.clip(hv[:, 2] / top, 0, 1)
    ang = (np.arctan2(hv[:, 1] - np.round(hv[:, 1], 1), hv[:, 0]) / (2 * np.pi)) % 1.0
    hj, hw = Weights4(hW)
    attrs, idx = w.Geometry(hv, hn, np.column_stack([hgt, ang]), None, hj, hw, hf)
    for k, (m1, m2) in enumerate(SHOES):
        tex = w.Image(glb.Png(ShoeTexture(m1, m2)), "shoes_%d" % k)
        mat = w.Material("shoes_%d" % k, tex, rough=0.6)
        w.j["materials"][mat]["doubleSided"] = True
        w.Mesh("shoes_%d" % k, attrs, idx, mat)
    counts["shoes"] = int(len(hf))
    info = A.info
    counts["glasses"] = 0
    for k, (shape, colour) in enumerate(GLASSES):
        fv, ff, lv, lf = GlassesMesh(L, info, shape, info["eye_r"])
        j, ww = Rigid(sk, "head", len(fv))
        attrs, idx = w.Geometry(fv, Normals(fv, ff), np.zeros((len(fv), 2)), None, j, ww, ff)
        mat = w.Material("glasses_%d" % k, None, colour=list(breeds.Rgb(colour)) + [1.0],
                         rough=0.35)
        w.j["materials"][mat]["doubleSided"] = True
        w.Mesh("glasses_%d" % k, attrs, idx, mat)
        if len(lv):
            j, ww = Rigid(sk, "head", len(lv))
            attrs, idx = w.Geometry(lv, Normals(lv, lf), np.zeros((len(lv), 2)), None, j, ww, lf)
            mat = w.Material("glasses_%d_lens" % k, None, colour=[0.02, 0.02, 0.03, 0.78],
                             rough=0.1)
            w.j["materials"][mat]["alphaMode"] = "BLEND"
            w.j["materials"][mat]["doubleSided"] = True
            w.Mesh("glasses_%d_lens" % k, attrs, idx, mat)
        counts["glasses"] = max(counts["glasses"], int(len(ff) + len(lf)))
    counts["cap"] = 0
    for k, (kind, m1, m2) in enumerate(CAPS):
        cv, cf, zone, hg, an = CapMesh(L, b, info, kind)
        # u: crown 0-0.45 by height, brim 0.62, button or pompom 0.88.
        uv = np.column_stack([np.where(zone == 1, 0.62, np.where(zone == 2, 0.88, hg * 0.45)), an])
        j, ww = Rigid(sk, "head", len(cv))
        attrs, idx = w.Geometry(cv, Normals(cv, cf), uv, None, j, ww, cf)
        tex = w.Image(glb.Png(CapTexture(kind, m1, m2)), "cap_%d" % k)
        mat = w.Material("cap_%d" % k, tex, rough=0.8)
        w.j["materials"][mat]["doubleSided"] = True
        w.Mesh("cap_%d" % k, attrs, idx, mat)
        counts["cap"] = max(counts["cap"], int(len(cf)))
    return counts
