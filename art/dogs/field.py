"""The puppy's body and head as one signed distance field, shaped by a breed's numbers.

Only the left half is modelled: points are evaluated at |x|. Frame: metres, Z up, dog faces -Y.
"""

import numpy as np

# How much the corners of the open mouth rise (metres per metre squared off the midline): a smile.
MOUTH_LIFT = 7.0


def Ell(p, c, r):
    """Approximate distance to an ellipsoid (good near its surface, which is all we need)."""
    q = (p - c) / r
    k0 = np.linalg.norm(q, axis=1)
    k1 = np.linalg.norm(q / r, axis=1)
    return k0 * (k0 - 1.0) / np.maximum(k1, 1e-9)


def Cone(p, a, b, r1, r2):
    """Distance to a capsule whose radius tapers from r1 at a to r2 at b."""
    a = np.asarray(a, float)
    b = np.asarray(b, float)
    ba = b - a
    l2 = ba @ ba
    rr = r1 - r2
    a2 = l2 - rr * rr
    il2 = 1.0 / l2
    pa = p - a
    y = pa @ ba
    z = y - l2
    x2 = np.sum((pa * l2 - np.outer(y, ba)) ** 2, axis=1)
    y2 = y * y * l2
    z2 = z * z * l2
    k = np.sign(rr) * rr * rr * x2
    d3 = (np.sqrt(np.maximum(x2 * a2 * il2, 0)) + y * rr) * il2 - r1
    d1 = np.sqrt(x2 + z2) * il2 - r2
    d2 = np.sqrt(x2 + y2) * il2 - r1
    return np.where(np.sign(z) * a2 * z2 > k, d1, np.where(np.sign(y) * a2 * y2 < k, d2, d3))


def Smin(a, b, k):
    h = np.maximum(k - np.abs(a - b), 0.0)
    return np.minimum(a, b) - h * h / (4.0 * k)


def Smax(a, b, k):
    return -Smin(-a, -b, k)


def V(*x):
    return np.array(x, float)


class Layout:
    """Where the parts of one breed sit; the skeleton and the shells are placed from it."""

    def __init__(self, b):
        self.b = b
        leg, ln, g = b["leg"], b["length"], b["girth"]
        lift = 0.19 * (leg - 1.0)
        self.lift = lift
        self.girth = g

        def Ly(y):  # stretch the torso lengthwise about its middle
            return 0.05 + (y - 0.05) * ln

        self.chest = V(0, Ly(-0.06), 0.255 + lift)
        self.rump = V(0, Ly(0.165), 0.26 + lift)
        fy = self.chest[1] + 0.06  # the front half follows the chest
        hy = self.rump[1] - 0.165
        self.neck0 = V(0, -0.08 + fy, 0.295 + lift)
        self.neck1 = V(0, -0.13 + fy, 0.435 + lift)
        self.head = V(0, -0.150 + fy, 0.515 + lift)
        # Legs: the top joint rides with the body, the paw stays on the ground.
        self.shoulder = V(0.070 * g, -0.075 + fy, 0.24 + lift)
        self.wrist = V(0.076 * g, -0.088 + fy, 0.044)
        e = V(0.075 * g, -0.068 + fy, 0.142)
        e[2] = 0.044 + (0.142 - 0.044) / (0.24 - 0.044) * (self.shoulder[2] - 0.044)
        self.elbow = e
        self.hip = V(0.066 * g, 0.17 + hy, 0.25 + lift)
        self.ankle = V(0.086 * g, 0.20 + hy, 0.044)
        k = V(0.080 * g, 0.159 + hy, 0.147)
        k[2] = 0.044 + (0.147 - 0.044) / (0.25 - 0.044) * (self.hip[2] - 0.044)
        self.knee = k
        self.legr = np.array([1.0, 1.0, 1.0]) * (0.92 + 0.08 * g)
        self.mz = 0.05 * (b["muzzle"] - 1.0)
        self.hw = b["head"]
        self.tail0 = V(0, self.rump[1] + 0.075, 0.305 + lift)
        self.top = self.head[2] + 0.164

    def Rel(self, v):
        """A point given relative to the head centre."""
        return self.head + np.asarray(v, float)


def Field(L, p, parts=False):
    """Signed distance at points p (N,3). With parts, also the torso, head and per-leg distances."""
    p = np.array(p, float)
    p[:, 0] = np.abs(p[:, 0])
    b = L.b
    g = L.girth
    # Torso: chest and rump joined by a tapering capsule.
    chest = Ell(p, L.chest, V(0.122 * g, 0.128, 0.122 * g))
    rump = Ell(p, L.rump, V(0.106 * g, 0.108, 0.102 * g))
    mid = Cone(p, L.chest, L.rump, 0.108 * g, 0.094 * g)
    torso = Smin(Smin(chest, rump, 0.03), mid, 0.03)
    neck = Cone(p, L.neck0, L.neck1, 0.086 * g, 0.080)
    torso = Smin(torso, neck, 0.03)
    # Legs, each its own field so that skinning can tell which leg is nearest.
    lr = L.legr
    front = Smin(Cone(p, L.shoulder, L.elbow, 0.056 * lr[0], 0.046 * lr[0]),
                 Cone(p, L.elbow, L.wrist, 0.046 * lr[0], 0.042 * lr[0]), 0.01)
    hip2 = L.hip - V(0, 0, 0.02)
    hind = Smin(Cone(p, hip2, L.knee, 0.074 * lr[0], 0.054 * lr[0]),
                Cone(p, L.knee, L.ankle, 0.054 * lr[0], 0.040 * lr[0]), 0.01)
    front = Smin(front, Paw(p, L.wrist), 0.025)
    hind = Smin(hind, Paw(p, L.ankle), 0.025)
    body = Smin(Smin(torso, front, 0.03), hind, 0.03)
    head = Head(L, p)
    d = Smin(body, head, 0.02)
    if b.get("curls"):
        d = d - Curls(L, p)
    d = np.maximum(d, -p[:, 2])
    if parts:
        return d, dict(torso=torso, front=front, hind=hind, head=head)
    return d


def Paw(p, ankle):
    c = ankle + V(0, -0.016, 0)
    c[2] = 0.03
    paw = Ell(p, c, V(0.049, 0.057, 0.037))
    for dx in (-0.026, 0.0, 0.026):
        t = V(c[0] + dx, c[1] - 0.036, 0.026)
        paw = Smin(paw, Ell(p, t, V(0.021, 0.027, 0.026)), 0.008)
    return paw


def Head(L, p):
    hw, mz = L.hw, L.mz
    b = L.b
    skull = Ell(p, L.Rel((0, 0, 0.012)), V(0.166 * hw, 0.150, 0.152))
    # The back of the head: a gentle occiput bump so it is no plain ball.
    skull = Smin(skull, Ell(p, L.Rel((0, 0.07, 0.02)), V(0.12 * hw, 0.1, 0.12)), 0.03)
    cheek = Ell(p, L.Rel((0.066 * hw, -0.022, -0.056)), V(0.106 * hw, 0.108, 0.082))
    h = Smin(skull, cheek, 0.04)
    chin = Ell(p, L.Rel((0, -0.132 - mz, -0.108)), V(0.054, 0.066 + 0.5 * mz, 0.037))
    h = Smin(h, chin, 0.035)
    # The open mouth: its corners lift so that it smiles.
    m = p.copy()
    m[:, 2] -= MOUTH_LIFT * p[:, 0] ** 2
    mouth = Ell(m, L.Rel((0, -0.180 - mz, -0.090)), V(0.058, 0.082 + 0.3 * mz, 0.031))
    h = Smax(h, -mouth, 0.012)
    br = b.get("bridge", 1.0)
    bridge = Ell(p, L.Rel((0, -0.146 - 0.6 * mz, -0.036)),
                 V(0.052 * br, 0.070 + 0.6 * mz, 0.042))
    h = Smin(h, bridge, 0.01)
    lip = Ell(p, L.Rel((0.030, -0.166 - mz, -0.057)), V(0.042, 0.053, 0.035))
    zrel = p[:, 2] - (L.head[2] - 0.057)
    k = 0.008 + (0.036 - 0.008) * np.clip(zrel / 0.03 + 0.5, 0, 1)
    hh = np.maximum(k - np.abs(h - lip), 0.0)
    h = np.minimum(h, lip) - hh * hh / (4.0 * k)
    return h


def Curls(L, p):
    """A curly coat: small bumps over the whole dog, fading near the face and paws."""
    f = 38.0
    s = (np.sin(p[:, 0] * f * 1.3 + np.sin(p[:, 2] * f)) * np.sin(p[:, 1] * f + 1.7) *
         np.sin(p[:, 2] * f * 1.1 + np.sin(p[:, 1] * f * 0.7)))
    face = np.linalg.norm((p - L.Rel((0, -0.13, -0.05))) / V(1, 1.3, 1), axis=1)
    w = np.clip((face - 0.11) / 0.05, 0, 1) * np.clip((p[:, 2] - 0.07) / 0.04, 0, 1)
    return 0.0065 * (s + 0.6) * w


def Grad(L, p, h=0.005):
    """Field gradient by central differences; gives smooth normals for a coarse mesh."""
    g = np.zeros_like(p)
    for i in range(3):
        e = np.zeros(3)
        e[i] = h
        g[:, i] = (Field(L, p + e) - Field(L, p - e)) / (2 * h)
    n = np.linalg.norm(g, axis=1, keepdims=True)
    return g / np.maximum(n, 1e-9)


def March(L, origin, direction, grow=0.0, far=0.5, fn=None):
    """First point along a ray (from inside the dog) where the field, grown by grow, is zero."""
    fn = fn or (lambda q: Field(L, q))
    o = np.asarray(origin, float)
    dvec = np.asarray(direction, float)
    dvec = dvec / np.linalg.norm(dvec)
    ts = np.linspace(0, far, 400)
    pts = o[None] + ts[:, None] * dvec[None]
    d = fn(pts) - grow
    idx = np.nonzero((d[:-1] < 0) & (d[1:] >= 0))[0]
    if len(idx) == 0:
        raise ValueError("ray never leaves the dog")
    i = idx[0]
    lo, hi = ts[i], ts[i + 1]
    for _ in range(30):
        mid = 0.5 * (lo + hi)
        if fn((o + mid * dvec)[None])[0] - grow < 0:
            lo = mid
        else:
            hi = mid
    return o + 0.5 * (lo + hi) * dvec


def SurfaceNets(L, step=0.006):
    """Mesh the field's zero set: one vertex per crossing cell, one quad per crossing edge."""
    lo = np.array([-0.33, -0.62, -0.012])
    hi = np.array([0.33, 0.56, L.top + 0.02])
    # Grid nodes at x = +-step/2 so that the midline vertices land exactly on x = 0.
    nxh = int(np.ceil(hi[0] / step))
    xs = (np.arange(-nxh, nxh) + 0.5) * step
    ys = np.arange(lo[1], hi[1], step)
    zs = np.arange(lo[2], hi[2], step)
    X, Y, Z = np.meshgrid(xs, ys, zs, indexing="ij")
    pts = np.stack([X.ravel(), Y.ravel(), Z.ravel()], axis=1)
    d = np.concatenate([Field(L, pts[i:i + 400000]) for i in range(0, len(pts), 400000)])
    d = d.reshape(X.shape)
    inside = d < 0
    nx, ny, nz = d.shape
    # Cells with a sign change.
    c = np.zeros((nx - 1, ny - 1, nz - 1), np.int32)
    corners = [(i, j, k) for i in (0, 1) for j in (0, 1) for k in (0, 1)]
    for (i, j, k) in corners:
        c += inside[i:nx - 1 + i, j:ny - 1 + j, k:nz - 1 + k]
    active = (c > 0) & (c < 8)
    idx = -np.ones(active.shape, np.int64)
    cells = np.argwhere(active)
    idx[active] = np.arange(len(cells))
    # Vertex: mean of the crossing points on the cell's 12 edges.
    acc = np.zeros((len(cells), 3))
    cnt = np.zeros(len(cells))
    ci, cj, ck = cells[:, 0], cells[:, 1], cells[:, 2]
    edges = []
    for a in corners:
        for bb in corners:
            if sum(abs(a[t] - bb[t]) for t in range(3)) == 1 and a < bb:
                edges.append((a, bb))
    for a, bb in edges:
        da = d[ci + a[0], cj + a[1], ck + a[2]]
        db = d[ci + bb[0], cj + bb[1], ck + bb[2]]
        cross = (da < 0) != (db < 0)
        t = np.clip(da / np.where(cross, da - db, 1.0), 0, 1)
        pa = np.stack([xs[ci + a[0]], ys[cj + a[1]], zs[ck + a[2]]], 1)
        pb = np.stack([xs[ci + bb[0]], ys[cj + bb[1]], zs[ck + bb[2]]], 1)
        pc = pa + (pb - pa) * t[:, None]
        acc += pc * cross[:, None]
        cnt += cross
    verts = acc / cnt[:, None]
    verts[np.abs(verts[:, 0]) < step * 0.5, 0] = 0.0
    # Faces: every grid edge with a sign change joins the four cells around it.
    quads = []
    for axis in range(3):
        o1, o2 = [a for a in range(3) if a != axis]
        sl = [slice(1, -1)] * 3
        sl[axis] = slice(0, -1)
        a = inside[tuple(sl)]
        sl2 = list(sl)
        sl2[axis] = slice(1, None)
        bnext = inside[tuple(sl2)]
        cross = np.argwhere(a != bnext)
        flip = a[tuple(cross.T)]
        base = cross.copy()
        base[:, o1] += 1
        base[:, o2] += 1
        q = []
        for (u, v) in ((0, 0), (-1, 0), (-1, -1), (0, -1)):
            cc = base.copy()
            cc[:, o1] += u
            cc[:, o2] += v
            q.append(idx[tuple(cc.T)])
        q = np.stack(q, 1)
        # Winding so that normals face outward (outside = d >= 0 side).
        if axis != 1:
            flip = ~flip
        q[flip] = q[flip][:, ::-1]
        quads.append(q)
    quads = np.concatenate(quads)
    quads = quads[(quads >= 0).all(1)]
    return verts, quads
