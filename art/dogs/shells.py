"""Thin parts that a distance field would blur: ears, tail, tongue, tufts, eyes, nose, collar, lids.

Each shell is a Piece: vertices, triangles, a part name for painting, per-vertex parameters
(along, across, through) and per-vertex joint weights as {joint: weight array}.
"""

import numpy as np

import field
from field import V


class Piece:
    def __init__(self, part, v, f, prm=None, bones=None):
        self.part = part
        self.v = np.asarray(v, float)
        self.f = np.asarray(f, np.int64)
        self.prm = np.zeros((len(self.v), 3)) if prm is None else np.asarray(prm, float)
        self.bones = bones or {}


def Bezier(ctrl, t):
    c = np.asarray(ctrl, float)
    n = len(c) - 1
    from math import comb
    t = np.asarray(t)[:, None]
    return sum(comb(n, i) * (1 - t) ** (n - i) * t ** i * c[i] for i in range(n + 1))


def Loft(curve, width, thick, sides, up, cup=0.0, close_root=True):
    """Oval rings along a curve; width along the binormal, thick along 'up' made normal to it.

    Returns vertices, triangles and parameters (t along, cos, sin around). The last ring of zero
    size becomes a single tip vertex.
    """
    C = np.asarray(curve, float)
    R = len(C)
    T = np.gradient(C, axis=0)
    T /= np.linalg.norm(T, axis=1, keepdims=True)
    verts, prm = [], []
    ang = np.linspace(0, 2 * np.pi, sides, endpoint=False)
    ts = np.linspace(0, 1, R)
    for r in range(R):
        if isinstance(up, str):  # "sagittal": the thin side stays in the midline plane
            n = np.cross(np.array([1.0, 0, 0]), T[r])
        else:
            n = np.asarray(up, float)
        n = n - T[r] * (n @ T[r])
        n /= np.linalg.norm(n)
        bn = np.cross(T[r], n)
        for a in ang:
            ca, sa = np.cos(a), np.sin(a)
            off = bn * ca * width[r] + n * (sa * thick[r] - cup * width[r] * (ca * ca - 0.5))
            verts.append(C[r] + off)
            prm.append((ts[r], ca, sa))
    verts = np.array(verts)
    prm = np.array(prm)
    f = []
    for r in range(R - 1):
        for s in range(sides):
            a = r * sides + s
            b = r * sides + (s + 1) % sides
            c = (r + 1) * sides + (s + 1) % sides
            d = (r + 1) * sides + s
            f += [(a, b, c), (a, c, d)]
    # Tip: one vertex closing the last ring.
    tip = len(verts)
    verts = np.vstack([verts, C[-1] + T[-1] * 0.004])
    prm = np.vstack([prm, (1.0, 0, 0)])
    base = (R - 1) * sides
    for s in range(sides):
        f.append((base + s, base + (s + 1) % sides, tip))
    if close_root:
        root = len(verts)
        verts = np.vstack([verts, C[0]])
        prm = np.vstack([prm, (0.0, 0, 0)])
        for s in range(sides):
            f.append(((s + 1) % sides, s, root))
    f = np.array(f)[:, ::-1]  # outward
    return verts, f, prm


def Mirror(piece):
    """The right-side copy of a left-side shell, with its joints renamed."""
    v = piece.v * np.array([-1, 1, 1])
    f = piece.f[:, ::-1]
    bones = {k.replace("_L", "_R"): w for k, w in piece.bones.items()}
    return Piece(piece.part, v, f, piece.prm.copy(), bones)


def Ease(t):
    return t * t * (3 - 2 * t)


# How far above the skull upright ears keep still: past a bobble hat's crown and its hem.
EAR_RIGID = 0.024


def Ear(L, b):
    e = b["ears"]
    kind, el, ew = e["kind"], e["length"], e["width"]
    R = 17
    t = np.linspace(0, 1, R)
    t = 1 - (1 - t) ** 1.25  # extra rings at the tip
    hw = L.hw
    if kind in ("hang", "fold"):
        c = np.array([(0.07, 0.005, 0.098), (0.18, 0, 0.165), (0.212, -0.016, 0.01),
                      (0.198, -0.03, -0.12)])
        root = c[0]
        c = root + (c - root) * np.array([1.0, 1.0, 1.0]) * el
        c[:, 0] = root[0] + (c[:, 0] - root[0]) * (0.85 + 0.15 * ew)
        if kind == "fold":
            # A short fold: flops forward over the skull.
            c = np.array([(0.09, 0.01, 0.10), (0.15, -0.01, 0.16), (0.19, -0.06, 0.12),
                          (0.175, -0.07, 0.04)])
        c[:, 0] = c[:, 0] * hw
        curve = Bezier(c, t) + L.head
        w = 0.03 + (0.084 - 0.03) * Ease(np.clip(t / 0.6, 0, 1))
        w = w * ew * np.sqrt(np.clip(1 - np.clip((t - 0.62) / 0.38, 0, 1) ** 2, 0, 1))
        th = 0.02 * (1 - 0.55 * t) * (0.9 if kind == "fold" else 1.0)
        th = np.maximum(th, 0.004) * np.ones(R)
        th[-1] = 0.002
        w[-1] = 0.001
        # The flat of the ear faces out and a little forward, so it reads from the front.
        up = V(1, -0.55, 0.1)
        v, f, prm = Loft(curve, w, th, 14, up, cup=0.0)
        bones_at = (curve[0], curve[R // 2])
    else:
        a = V(0.078 * hw, 0.005, 0.072)
        bpt = V(0.184 * hw, -0.007, 0.272)
        bpt = a + (bpt - a) * el
        if kind == "tip":
            mid = a + (bpt - a) * 0.62
            tipdir = V(0.05, -0.09, -0.04) * el
            c = np.array([a, mid, mid + 0.5 * tipdir, mid + tipdir])
            curve = Bezier(c, t) + L.head
        else:
            curve = a + np.outer(t, bpt - a) + L.head
            # A slight outward arc keeps them from looking like rabbit ears.
            curve[:, 0] += 0.018 * np.sin(np.pi * t) * el
        w = (0.064 + (0.024 - 0.064) * t) * ew
        w = w * np.sqrt(np.clip(1 - np.clip((t - 0.75) / 0.25, 0, 1) ** 2, 0, 1)) + 0.001
        th = 0.016 * (1 - 0.6 * t) + 0.003
        th = th * np.ones(R)
        w[-1] = 0.001
        th[-1] = 0.001
        up = V(0, -1, 0.0)  # the cupped open side faces forward
        v, f, prm = Loft(curve, w, th, 14, up, cup=0.35)
        # An upright ear stays still with the head wherever it is within a cap's reach of the
        # skull, and bends above that: it then stands in a cap's ear hole without cutting
        # through the cap or its hem.
        u = prm[:, 0]
        u_rigid = u[field.Field(L, v) < EAR_RIGID].max()
        u_pivot = min(u_rigid + 0.05, 0.8)
        k = u_pivot * (R - 1)
        i = int(k)
        pivot = curve[i] + (curve[i + 1] - curve[i]) * (k - i)
        bones_at = (pivot, curve[max(R // 2, i + 2)])
    u = prm[:, 0]
    if kind in ("hang", "fold"):
        w2 = np.clip((u - 0.35) / 0.3, 0, 1)
        w0 = np.clip(1 - u / 0.12, 0, 1)
    else:
        w2 = np.clip((u - max(0.35, u_pivot + 0.12)) / 0.3, 0, 1)
        w0 = np.clip((u_pivot - u) / (u_pivot - u_rigid), 0, 1)
    bones = {"head": w0, "ear1_L": (1 - w0) * (1 - w2), "ear2_L": (1 - w0) * w2}
    part = "ear_up" if kind in ("up", "tip") else "ear"
    p = Piece(part, v, f, prm, bones)
    return p, np.array(bones_at)


def Tail(L, b):
    tb = b["tail"]
    kind, tl, tk = tb["kind"], tb["length"], tb["thick"]
    o = L.tail0
    R = 13
    t = np.linspace(0, 1, R)
    t = 1 - (1 - t) ** 1.2
    r0, r1 = 0.030 * tk, 0.020 * tk
    if kind == "bob":
        c = [o, o + V(0, 0.04, 0.02), o + V(0, 0.06, 0.05)]
        r0, r1 = 0.034 * tk, 0.03 * tk
    elif kind == "curl":
        s = 0.1 * tl
        c = [o, o + V(0, 0.06, 0.17) * tl, o + V(0, -0.12, 0.20) * tl,
             o + V(0.035, -0.1, 0.07) * tl]
    elif kind == "corkscrew":
        c = [o, o + V(0, 0.05, 0.08), o + V(0, -0.04, 0.09), o + V(0.03, -0.02, 0.03)]
    elif kind == "whip":
        c = [o, o + V(0, 0.12, 0.02) * tl, o + V(0, 0.17, 0.12) * tl,
             o + V(0, 0.2, 0.26) * tl]
    elif kind == "plume":
        c = [o, o + V(0, 0.12, 0.02) * tl, o + V(0, 0.2, 0.08) * tl, o + V(0, 0.25, 0.2) * tl]
    elif kind == "straight":
        c = [o, o + V(0, 0.1, 0.02) * tl, o + V(0, 0.2, 0.07) * tl]
    elif kind == "low":
        c = [o, o + V(0, 0.1, -0.05) * tl, o + V(0, 0.2, -0.08) * tl,
             o + V(0, 0.26, 0.02) * tl]
    elif kind == "pom":
        c = [o, o + V(0, 0.05, 0.09) * tl, o + V(0, 0.07, 0.17) * tl]
        r0, r1 = 0.018, 0.014
    else:  # "up": the beagle's flag
        c = [o, o + V(0, 0.06, 0.08) * tl, o + V(0, 0.09, 0.19) * tl]
    curve = Bezier(c, t)
    rr = r0 + (r1 - r0) * t
    if kind == "plume":
        rr = rr * (1 + 0.8 * np.sin(np.pi * np.clip(t * 1.1, 0, 1)))
    rr = rr * np.sqrt(np.clip(1 - np.clip((t - 0.8) / 0.2, 0, 1) ** 2, 0, 1)) + 0.001
    v, f, prm = Loft(curve, rr, rr, 10, V(1, 0, 0))
    pieces = []
    u = prm[:, 0]
    w = BoneRamp(u, (0.0, 0.4, 0.75))
    joints = [Bezier(c, np.array([x]))[0] for x in (0.0, 0.4, 0.75)]
    p = Piece("tail", v, f, prm, {"tail1": w[0], "tail2": w[1], "tail3": w[2]})
    pieces.append(p)
    if kind == "pom":
        pv, pf = Sphere(curve[-1] + V(0, 0, 0.02), V(0.045, 0.045, 0.05), 10, 8)
        pieces.append(Piece("pom", pv, pf, None, {"tail3": np.ones(len(pv))}))
    return pieces, np.array(joints)


def BoneRamp(u, knots):
    """Weights that hand over from one joint to the next along a parameter."""
    k = np.asarray(knots)
    w = np.zeros((len(k), len(u)))
    for i in range(len(k)):
        lo = k[i - 1] if i > 0 else -1e9
        hi = k[i + 1] if i + 1 < len(k) else 1e9
        up = np.clip((u - lo) / max(k[i] - lo, 1e-9), 0, 1) if i > 0 else np.ones_like(u)
        dn = np.clip((hi - u) / max(hi - k[i], 1e-9), 0, 1) if i + 1 < len(k) else np.ones_like(u)
        w[i] = np.minimum(up, dn)
    return w / w.sum(0, keepdims=True)


def Sphere(c, r, seg, rings):
    v = []
    f = []
    for i in range(1, rings):
        th = np.pi * i / rings
        for j in range(seg):
            ph = 2 * np.pi * j / seg
            v.append(c + r * V(np.sin(th) * np.cos(ph), np.sin(th) * np.sin(ph), np.cos(th)))
    top = len(v)
    v.append(c + r * V(0, 0, 1))
    bot = len(v)
    v.append(c + r * V(0, 0, -1))
    for i in range(rings - 2):
        for j in range(seg):
            a = i * seg + j
            b = i * seg + (j + 1) % seg
            cc = (i + 1) * seg + (j + 1) % seg
            d = (i + 1) * seg + j
            f += [(a, d, cc), (a, cc, b)]
    for j in range(seg):
        f.append((top, j, (j + 1) % seg))
        base = (rings - 2) * seg
        f.append((bot, base + (j + 1) % seg, base + j))
    return np.array(v), np.array(f)


def Tongue(L):
    mz = L.mz
    R = 9
    t = np.linspace(0, 1, R)
    c = np.array([(0, -0.12 - mz, -0.085), (0, -0.19 - mz, -0.09), (0, -0.215 - mz, -0.125),
                  (0, -0.205 - mz, -0.155)])
    curve = Bezier(c, t) + L.head
    w = 0.03 * np.sqrt(np.clip(1 - np.clip((t - 0.6) / 0.4, 0, 1) ** 2, 0, 1)) + 0.001
    th = 0.008 * np.ones(R)
    th[-1] = 0.002
    v, f, prm = Loft(curve, w, th, 10, "sagittal")
    return Piece("tongue", v, f, prm, {"tongue": np.ones(len(v))})


def Tuft(L, side):
    """A cheek tuft: a small flat oval sticking out and back from the cheek."""
    hw = L.hw
    c = np.array([(0.10 * hw, 0.0, -0.07), (0.145 * hw, 0.022, -0.08), (0.165 * hw, 0.04, -0.1)])
    curve = Bezier(c, np.linspace(0, 1, 5)) + L.head
    w = np.array([0.032, 0.03, 0.024, 0.014, 0.001])
    th = np.array([0.014, 0.013, 0.01, 0.006, 0.001])
    v, f, prm = Loft(curve, w, th, 6, V(0, 0, 1))
    return Piece("tuft", v, f, prm, {"head": np.ones(len(v))})


def Disc(L, centre, normal, rw, rh, side, grow=0.003, dome=0.005, seg=20):
    """Points of an eye-like disc laid on the field grown by 'grow' and domed."""
    n0 = normal / np.linalg.norm(normal)
    eu = np.cross(V(0, 0, 1), n0) * side
    eu /= np.linalg.norm(eu)
    ev = np.cross(n0, eu) * (-side)
    if ev[2] < 0:
        ev = -ev
    rings = [0.0, 0.35, 0.65, 0.88, 1.0, 1.08]
    uv = [(0.0, 0.0)]
    for r in rings[1:]:
        for j in range(seg):
            a = 2 * np.pi * j / seg
            uv.append((r * np.cos(a), r * np.sin(a)))
    uv = np.array(uv)
    P = centre[None] + uv[:, :1] * rw * eu[None] + uv[:, 1:] * rh * ev[None]
    for _ in range(4):
        d = field.Field(L, P) - grow
        P = P - d[:, None] * field.Grad(L, P)
    r = np.linalg.norm(uv, axis=1)
    P = P + n0[None] * (dome * np.clip(1 - r * r, 0, 1))[:, None]
    P = P - n0[None] * (0.004 * np.clip((r - 1.0) / 0.08, 0, 1))[:, None]
    f = []
    for j in range(seg):
        f.append((0, 1 + j, 1 + (j + 1) % seg))
    for i in range(len(rings) - 2):
        for j in range(seg):
            a = 1 + i * seg + j
            b = 1 + i * seg + (j + 1) % seg
            c = 1 + (i + 1) * seg + (j + 1) % seg
            d = 1 + (i + 1) * seg + j
            f += [(a, d, c), (a, c, b)]
    f = np.array(f)
    # Face outward along n0.
    tri_n = np.cross(P[f[:, 1]] - P[f[:, 0]], P[f[:, 2]] - P[f[:, 0]])
    if np.mean(tri_n @ n0) < 0:
        f = f[:, ::-1]
    # Disc units with +u away from the midline.
    prm = np.column_stack([uv[:, 0], uv[:, 1], np.zeros(len(uv))])
    return P, f, prm, eu, ev


def Eye(L, b):
    s = b.get("eye", 1.0)
    o = L.Rel((0.053 * L.hw, 0, 0.007))
    dirn = V(0.22, -1, 0)
    hit = field.March(L, o, dirn)
    n = field.Grad(L, hit[None])[0]
    rw, rh = 0.041 * s, 0.045 * s
    P, f, prm, eu, ev = Disc(L, hit, n, rw, rh, 1)
    eye = Piece("eye", P, f, prm, {"eye_L": np.ones(len(P))})
    # Closed-eye arcs, hidden 25 mm inside the head until the lids joint brings them out.
    arc = []
    seg = 11
    for j in range(seg):
        a = np.pi * (0.08 + 0.84 * j / (seg - 1))
        arc.append((np.cos(a), 0.15 + 0.35 * np.sin(a) - 0.35))
    arc = np.array(arc) * [-1, 1]  # run from outer to inner corner
    lv = []
    for k, (u, v) in enumerate(arc):
        th = 0.16 * (0.5 + 0.5 * np.sin(np.pi * k / (seg - 1)))
        for dv in (-th, th):
            lv.append(hit + eu * u * rw * 1.05 + ev * (v + dv) * rh + n * 0.0035)
    lv = np.array(lv)
    for _ in range(3):
        d = field.Field(L, lv) - 0.0045
        lv = lv - d[:, None] * field.Grad(L, lv)
    lv = lv - V(0, -1, 0) * 0.025  # hidden: moved back (+Y) into the head
    lf = []
    for k in range(seg - 1):
        a, bb, c, d = 2 * k, 2 * k + 1, 2 * k + 3, 2 * k + 2
        lf += [(a, bb, c), (a, c, d)]
    lf = np.array(lf)
    tri_n = np.cross(lv[lf[:, 1]] - lv[lf[:, 0]], lv[lf[:, 2]] - lv[lf[:, 0]])
    if np.mean(tri_n @ n) < 0:
        lf = lf[:, ::-1]
    lids = Piece("lid", lv, lf, None, {"lids": np.ones(len(lv))})
    return eye, lids, hit, n, (rw, rh)


def Nose(L, b):
    o = L.Rel((0, -0.1, -0.035))
    a = np.radians(10)
    tip = field.March(L, o, V(0, -np.cos(a), np.sin(a)))
    c = tip + V(0, 0.008, 0.0)
    v, f = Sphere(c, V(0.031, 0.020, 0.021), 12, 8)
    # Wider on top, like a cartoon nose.
    up = (v[:, 2] - c[2]) / 0.021
    v[:, 0] = c[0] + (v[:, 0] - c[0]) * (1 + 0.22 * up)
    prm = np.column_stack([(v[:, 0] - c[0]) / 0.031, (v[:, 2] - c[2]) / 0.021,
                           (v[:, 1] - c[1]) / 0.02])
    return Piece("nose", v, f, prm, {"head": np.ones(len(v))}), c


def Collar(L, b):
    """A band round the neck, fitted by rays from the neck's axis, and a round tag in front."""
    centre = 0.5 * (L.neck0 + L.neck1) + V(0, 0.02, -0.02)
    axis = (L.neck1 - L.neck0)
    axis = axis / np.linalg.norm(axis)
    tilt = Rx(-23) @ axis  # front tipped down
    ex = V(1, 0, 0)
    ey = np.cross(tilt, ex)
    seg = 28
    outer, inner = [], []
    for half in (-0.014, 0.014):
        for j in range(seg):
            a = 2 * np.pi * j / seg
            dirn = ex * np.cos(a) + ey * np.sin(a)
            o = centre + tilt * half
            # The neck alone where the chest would swallow the ray.
            d_all = field.Field(L, (o + dirn * 0.12)[None])[0]
            fn = None if d_all > 0 else (lambda q: field.Cone(q, L.neck0, L.neck1, 0.086 * L.girth,
                                                               0.080) - 0.012)
            hit = field.March(L, o, dirn, grow=0.0, far=0.3, fn=fn)
            outer.append(hit + dirn * 0.016)
            inner.append(hit - dirn * 0.004)
    outer = np.array(outer)
    inner = np.array(inner)
    v = np.vstack([outer, inner])
    f = []
    S = seg
    for j in range(S):
        k = (j + 1) % S
        ob0, ob1, ot0, ot1 = j, k, S + j, S + k
        ib0, ib1, it0, it1 = 2 * S + j, 2 * S + k, 3 * S + j, 3 * S + k
        f += [(ob0, ob1, ot1), (ob0, ot1, ot0)]  # outside
        f += [(it0, it1, ib1), (it0, ib1, ib0)]  # inside
        f += [(ot0, ot1, it1), (ot0, it1, it0)]  # top
        f += [(ib0, ib1, ob1), (ib0, ob1, ob0)]  # bottom
    f = np.array(f)
    f = Closed(v, f)
    # The front-most point of the band, for the tag and the leash socket.
    j0 = int(np.argmin(outer[:seg, 1]))
    tagc = 0.5 * (outer[j0] + outer[seg + j0]) + V(0, -0.004, -0.022)
    tv, tf = Sphere(tagc, V(0.019, 0.007, 0.019), 12, 6)
    prm = np.zeros((len(v), 3))
    pieces = [Piece("collar", v, f, prm, {"neck": np.ones(len(v))}),
              Piece("tag", tv, tf, None, {"neck": np.ones(len(tv))})]
    return pieces, 0.5 * (outer[j0] + outer[seg + j0])


def Rx(a):
    a = np.radians(a)
    c, s = np.cos(a), np.sin(a)
    return np.array([[1, 0, 0], [0, c, -s], [0, s, c]])


def Closed(v, f):
    """Orient a closed shell outward: its signed volume must be positive."""
    vol = np.sum(np.einsum("ij,ij->i", v[f[:, 0]], np.cross(v[f[:, 1]], v[f[:, 2]])))
    return f if vol > 0 else f[:, ::-1]


def Pieces(L, b):
    """Every shell of a breed plus the points the skeleton needs."""
    out = []
    ear, ear_j = Ear(L, b)
    out += [ear, Mirror(ear)]
    tails, tail_j = Tail(L, b)
    out += tails
    out.append(Tongue(L))
    if b.get("tufts"):
        t = Tuft(L, 1)
        out += [t, Mirror(t)]
    eye, lids, eyec, eyen, eyer = Eye(L, b)
    out += [eye, Mirror(eye), lids, Mirror(lids)]
    nose, nosec = Nose(L, b)
    out.append(nose)
    collar, neck_socket = Collar(L, b)
    out += collar
    top = field.March(L, L.head, V(0, 0.05, 1))
    face = V(0, eyec[1] - 0.01, eyec[2] + 0.005)
    info = dict(ears=ear_j, ear_shells=[(ear.v, ear.f), (out[1].v, out[1].f)], tail=tail_j, eye=eyec, eye_n=eyen, eye_r=eyer, nose=nosec,
                sockets=dict(hat=top, face=face, neck=neck_socket))
    return out, info
