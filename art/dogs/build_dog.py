"""Builds one breed inside headless Blender: mesh, coat, skin weights, clips, clothes, .glb.

Run: blender -b -t 1 --python-exit-code 1 --python build_dog.py -- BREED OUTDIR
Blender does the mesh work it is good at (decimation, edge flips, unwrapping); numpy does the rest.
"""

import json
import os
import sys

import bmesh
import bpy
import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import breeds  # noqa: E402
import clips  # noqa: E402
import clothes  # noqa: E402
import field  # noqa: E402
import glb  # noqa: E402
import moves  # noqa: E402
import paint  # noqa: E402
import rig  # noqa: E402
import shells  # noqa: E402

BODY_TRIS = 3600
CLOSED = {"ear", "ear_up", "tail", "pom", "tongue", "tuft", "nose", "collar", "tag"}


def ToBlender(name, v, f):
    me = bpy.data.meshes.new(name)
    me.from_pydata([tuple(x) for x in v], [], [tuple(int(i) for i in x) for x in f])
    me.update()
    ob = bpy.data.objects.new(name, me)
    bpy.context.scene.collection.objects.link(ob)
    return ob


def FromBlender(ob):
    me = ob.data
    v = np.array([x.co[:] for x in me.vertices])
    f = np.array([list(p.vertices) for p in me.polygons])
    return v, f


def Activate(ob):
    for o in bpy.context.scene.objects:
        o.select_set(False)
    bpy.context.view_layer.objects.active = ob
    ob.select_set(True)


def Neighbours(n, f):
    e = np.concatenate([f[:, [0, 1]], f[:, [1, 2]], f[:, [2, 0]]])
    e = np.concatenate([e, e[:, ::-1]])
    e = np.unique(e, axis=0)
    return e


def Relax(L, v, f, amount=0.35):
    e = Neighbours(len(v), f)
    s = np.zeros_like(v)
    c = np.zeros(len(v))
    np.add.at(s, e[:, 0], v[e[:, 1]])
    np.add.at(c, e[:, 0], 1)
    m = s / np.maximum(c, 1)[:, None]
    n = field.Grad(L, v)
    d = m - v
    d -= n * np.sum(d * n, 1, keepdims=True)
    mid = v[:, 0] == 0
    v = v + amount * d
    v[mid, 0] = 0
    # Snap back onto the surface.
    for _ in range(2):
        v = v - field.Field(L, v)[:, None] * field.Grad(L, v)
    v[mid, 0] = 0
    return v


def Body(L):
    v, q = field.SurfaceNets(L)
    ob = ToBlender("body", v, q)
    Activate(ob)
    tri_now = 2 * len(q)
    mod = ob.modifiers.new("dec", "DECIMATE")
    mod.decimate_type = "COLLAPSE"
    mod.ratio = BODY_TRIS / tri_now
    mod.use_symmetry = True
    mod.symmetry_axis = "X"
    bpy.ops.object.modifier_apply(modifier="dec")
    bm = bmesh.new()
    bm.from_mesh(ob.data)
    bmesh.ops.triangulate(bm, faces=bm.faces[:])
    bm.to_mesh(ob.data)
    bm.free()
    for _ in range(3):
        bpy.ops.object.mode_set(mode="EDIT")
        bpy.ops.mesh.select_all(action="SELECT")
        bpy.ops.mesh.beautify_fill(angle_limit=np.radians(30))
        bpy.ops.object.mode_set(mode="OBJECT")
        v, f = FromBlender(ob)
        v = Relax(L, v, f)
        for i, x in enumerate(ob.data.vertices):
            x.co = v[i]
    v, f = FromBlender(ob)
    bpy.data.objects.remove(ob)
    return v, f


def VertexNormals(v, f):
    fn = np.cross(v[f[:, 1]] - v[f[:, 0]], v[f[:, 2]] - v[f[:, 0]])
    n = np.zeros_like(v)
    for k in range(3):
        np.add.at(n, f[:, k], fn)
    return n / np.maximum(np.linalg.norm(n, axis=1, keepdims=True), 1e-12)


class Assembly:
    """All pieces of the dog in one vertex list, with per-vertex part, parameters and weights."""

    def __init__(self, sk):
        self.sk = sk
        self.v, self.f, self.n, self.prm, self.part, self.side = [], [], [], [], [], []
        self.W = []
        self.count = 0

    def Add(self, part, v, f, n, prm, W, side=None):
        self.v.append(v)
        self.f.append(f + self.count)
        self.n.append(n)
        self.prm.append(prm)
        self.part += [part] * len(v)
        self.side.append(np.sign(v[:, 0]) if side is None else np.full(len(v), side))
        self.W.append(W)
        self.count += len(v)

    def Done(self):
        self.v = np.vstack(self.v)
        self.f = np.vstack(self.f)
        self.n = np.vstack(self.n)
        self.prm = np.vstack(self.prm)
        self.part = np.array(self.part)
        self.side = np.concatenate(self.side)
        self.W = np.vstack(self.W)


def BodyWeights(L, sk, v, f):
    nb = len(sk.names)
    I = sk.index
    W = np.zeros((len(v), nb))
    d, parts = field.Field(L, v, parts=True)
    x, y, z = v[:, 0], v[:, 1], v[:, 2]
    side = np.where(x >= 0, "L", "R")
    # Torso: chest, spine and hips along y; the neck along its own axis.
    yc, ys, yh = L.chest[1], 0.5 * (L.chest[1] + L.rump[1]), L.rump[1]
    wc = np.clip((ys - y) / (ys - yc), 0, 1)
    wh = np.clip((y - ys) / (yh - ys), 0, 1)
    wsp = 1 - wc - wh
    a = L.neck1 - L.neck0
    t = ((v - L.neck0) @ a) / (a @ a)
    neckness = np.clip((t + 0.25) / 0.55, 0, 1) * np.clip((L.chest[1] + 0.02 - y) / 0.05, 0, 1)
    torso = np.zeros((len(v), nb))
    torso[:, I["chest"]] = wc * (1 - neckness)
    torso[:, I["spine"]] = wsp * (1 - neckness)
    torso[:, I["hips"]] = wh * (1 - neckness)
    torso[:, I["neck"]] = neckness
    # Head and jaw.
    hw = np.clip((parts["torso"] - parts["head"]) / 0.04 + 0.5, 0, 1)
    hw = np.maximum(hw, np.clip((z - (L.neck1[2] + 0.03)) / 0.03, 0, 1))
    head = np.zeros((len(v), nb))
    mouthz = L.head[2] - 0.093 + field.MOUTH_LIFT * x ** 2
    lip = field.Ell(np.abs(v) * [1, 1, 1] * [1, 0, 0] + v * [0, 1, 1],
                    L.Rel((0.030, -0.166 - L.mz, -0.057)), field.V(0.042, 0.053, 0.035))
    jw = np.clip((mouthz - z) / 0.01 + 0.5, 0, 1) * np.clip((L.head[1] - 0.06 - y) / 0.02, 0, 1)
    jw *= np.clip(lip / 0.004, 0, 1)
    head[:, I["jaw"]] = jw
    head[:, I["head"]] = 1 - jw
    base = torso * (1 - hw)[:, None] + head * hw[:, None]
    # Legs: the nearest leg takes over where it is nearer than the torso.
    front_near = parts["front"] < parts["hind"]
    dleg = np.where(front_near, parts["front"], parts["hind"])
    wl = np.clip((parts["torso"] - dleg) / 0.07 + 0.5, 0, 1)
    topz = np.where(front_near, L.shoulder[2], L.hip[2])
    wl *= np.clip((topz + 0.03 - z) / 0.06, 0, 1)
    # Fade at the midline so the chest between the legs stays with the body; paws stay whole.
    wl *= np.maximum(np.clip((np.abs(x) - 0.012) / 0.02, 0, 1), np.clip((0.08 - z) / 0.02, 0, 1))
    wl *= 1 - hw
    midz = np.where(front_near, L.elbow[2], L.knee[2])
    wp = np.clip((0.05 - z) / 0.014, 0, 1)
    wlow = np.clip((midz + 0.055 - z) / 0.11, 0, 1) * (1 - wp)
    wup = 1 - wlow - wp
    W = base * (1 - wl)[:, None]
    for s in ("L", "R"):
        for fr, names in ((True, ("arm_", "forearm_", "hand_")), (False, ("thigh_", "shin_",
                                                                          "foot_"))):
            m = (side == s) & (front_near == fr)
            for nm, w in zip(names, (wup, wlow, wp)):
                W[m, I[nm + s]] += (wl * w)[m]
    # Smooth (not the face nor the soles), keep the top four, normalise.
    e = Neighbours(len(v), f)
    fixed = (hw > 0.5) & (y < L.head[1] - 0.05) | (z < 0.01)
    for _ in range(4):
        s = np.zeros_like(W)
        c = np.zeros(len(v))
        np.add.at(s, e[:, 0], W[e[:, 1]])
        np.add.at(c, e[:, 0], 1)
        Wn = 0.5 * W + 0.5 * s / np.maximum(c, 1)[:, None]
        W = np.where(fixed[:, None], W, Wn)
    return W


def Top4(W):
    idx = np.argsort(-W, axis=1)[:, :4]
    w = np.take_along_axis(W, idx, 1)
    w = w / w.sum(1, keepdims=True)
    idx[w == 0] = 0
    return idx.astype(np.uint8), w.astype(np.float32)


def ShellWeights(sk, piece):
    W = np.zeros((len(piece.v), len(sk.names)))
    for name, w in piece.bones.items():
        W[:, sk.index[name]] += w
    return W


def Unwrap(A, L):
    """Coat UVs: a proxy with the face enlarged, Smart Project, the mouth and eyes on their own."""
    eyes = A.part == "eye"
    keep_tri = ~eyes[A.f].any(1)
    pv = A.v.copy()
    c = L.head
    r = np.linalg.norm(pv - c, axis=1)
    s = 1 + 1.2 * np.clip(1 - (r - 0.15) / 0.12, 0, 1)
    pv = c + (pv - c) * s[:, None]
    ob = ToBlender("uv", pv, A.f)
    Activate(ob)
    me = ob.data
    me.uv_layers.new(name="coat")
    mouth = np.linalg.norm(A.v - L.Rel((0, -0.18 - L.mz, -0.09)), axis=1) < 0.09
    mouth &= A.part == "body"
    bpy.context.scene.tool_settings.use_uv_select_sync = True
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.uv.smart_project(angle_limit=np.radians(66), island_margin=0.02)
    bpy.ops.mesh.select_all(action="DESELECT")
    bpy.ops.object.mode_set(mode="OBJECT")
    ftri_mouth = mouth[A.f].all(1)
    for i, p in enumerate(me.polygons):
        p.select = bool(ftri_mouth[i])
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.uv.unwrap(method="ANGLE_BASED", margin=0.01)
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.uv.average_islands_scale()
    bpy.ops.uv.pack_islands(margin=0.008)
    bpy.ops.object.mode_set(mode="OBJECT")
    uv = np.zeros((len(A.v), 2))
    lay = me.uv_layers["coat"].data
    for p in me.polygons:
        for li in p.loop_indices:
            uv[me.loops[li].vertex_index] = lay[li].uv[:]
    # Seams: Smart Project gives loops, not vertices, so split vertices whose loops differ.
    loops = [(me.loops[li].vertex_index, tuple(np.round(lay[li].uv[:], 6)), p.index, k)
             for p in me.polygons for k, li in enumerate(p.loop_indices)]
    bpy.data.objects.remove(ob)
    return loops, keep_tri


def SplitSeams(A, loops):
    """New vertex per (vertex, uv) pair; returns index map and UVs."""
    key = {}
    newv, newuv = [], []
    f = A.f.copy()
    for vi, uv, fi, k in loops:
        kk = (vi, uv)
        if kk not in key:
            key[kk] = len(newv)
            newv.append(vi)
            newuv.append(uv)
        f[fi, k] = key[kk]
    return np.array(newv), np.array(newuv), f


def Raster(uv, f, size):
    """Pixels covered by each triangle: (pixel index, triangle, barycentrics)."""
    P = uv * size - 0.5
    pix, tri, bary = [], [], []
    for t, (a, b, c) in enumerate(f):
        A, B, Cc = P[a], P[b], P[c]
        lo = np.floor(np.minimum(np.minimum(A, B), Cc) - 1).astype(int)
        hi = np.ceil(np.maximum(np.maximum(A, B), Cc) + 1).astype(int)
        lo = np.clip(lo, 0, size - 1)
        hi = np.clip(hi, 0, size - 1)
        xs, ys = np.meshgrid(np.arange(lo[0], hi[0] + 1), np.arange(lo[1], hi[1] + 1))
        xs, ys = xs.ravel(), ys.ravel()
        den = (B[1] - Cc[1]) * (A[0] - Cc[0]) + (Cc[0] - B[0]) * (A[1] - Cc[1])
        if abs(den) < 1e-12:
            continue
        w0 = ((B[1] - Cc[1]) * (xs - Cc[0]) + (Cc[0] - B[0]) * (ys - Cc[1])) / den
        w1 = ((Cc[1] - A[1]) * (xs - Cc[0]) + (A[0] - Cc[0]) * (ys - Cc[1])) / den
        w2 = 1 - w0 - w1
        m = (w0 >= -0.08) & (w1 >= -0.08) & (w2 >= -0.08)
        if not m.any():
            continue
        w = np.clip(np.stack([w0[m], w1[m], w2[m]], 1), 0, 1)
        w /= w.sum(1, keepdims=True)
        pix.append(ys[m] * size + xs[m])
        tri.append(np.full(m.sum(), t))
        bary.append(w)
    return np.concatenate(pix), np.concatenate(tri), np.concatenate(bary)


def Bleed(img, mask, n):
    img = img.copy()
    mask = mask.copy()
    for _ in range(n):
        acc = np.zeros_like(img)
        cnt = np.zeros(mask.shape)
        for dy, dx in ((0, 1), (0, -1), (1, 0), (-1, 0), (1, 1), (-1, -1), (1, -1), (-1, 1)):
            m = np.roll(np.roll(mask, dy, 0), dx, 1)
            acc += np.roll(np.roll(img, dy, 0), dx, 1) * m[..., None]
            cnt += m
        grow = (~mask) & (cnt > 0)
        img[grow] = acc[grow] / cnt[grow][:, None]
        mask = mask | grow
    return img


def ToSrgb(c):
    c = np.clip(c, 0, 1)
    return np.where(c <= 0.0031308, c * 12.92, 1.055 * c ** (1 / 2.4) - 0.055)


def PaintTexture(A, uvv, f, painter, size=1024):
    """Rasterise the coat at 1024 px, halve it and bleed the edges."""
    pix, tri, bary = Raster(uvv["uv"], f, size)
    vi = uvv["src"]
    corners = vi[f[tri]]  # (P, 3) original vertex ids
    P = np.einsum("pk,pkj->pj", bary, A.v[corners])
    N = np.einsum("pk,pkj->pj", bary, A.n[corners])
    N /= np.maximum(np.linalg.norm(N, axis=1, keepdims=True), 1e-9)
    PR = np.einsum("pk,pkj->pj", bary, A.prm[corners])
    part = A.part[corners[:, 0]]
    side = A.side[corners[:, 0]]
    col = np.zeros((len(pix), 3))
    for name in np.unique(part):
        m = part == name
        if name == "body":
            col[m] = painter.Body(P[m], N[m])
        else:
            sd = np.where(side[m] >= 0, 1, -1)
            c = np.zeros((m.sum(), 3))
            for sv in (1, -1):
                mm = sd == sv
                if mm.any():
                    c[mm] = painter.Shell(name, P[m][mm], PR[m][mm], N[m][mm], sv)
            col[m] = c
    img = np.zeros((size * size, 3))
    cov = np.zeros(size * size, bool)
    img[pix] = col
    cov[pix] = True
    img = img.reshape(size, size, 3)
    cov = cov.reshape(size, size)
    h = size // 2
    im2 = img.reshape(h, 2, h, 2, 3)
    cv2 = cov.reshape(h, 2, h, 2)
    num = (im2 * cv2[..., None]).sum((1, 3))
    cnt = cv2.sum((1, 3))
    small = num / np.maximum(cnt, 1)[..., None]
    small = Bleed(small, cnt > 0, 8)
    return (ToSrgb(small) * 255 + 0.5).astype(np.uint8)


def BathCoverage(uv1, f, size=256):
    pix, _, _ = Raster(uv1, f, size)
    return len(np.unique(pix)) / (size * size)


def main():
    argv = sys.argv[sys.argv.index("--") + 1:]
    name, out, work = argv[0], argv[1], argv[2]
    b = breeds.Get(name)
    L = field.Layout(b)
    bv, bf = Body(L)
    pieces, info = shells.Pieces(L, b)
    clothes.FitEarsUnderCaps(L, b, info, pieces)
    sk = rig.Skeleton(L, info["eye"], info["ears"], info["tail"], info["sockets"])
    A = Assembly(sk)
    A.Add("body", bv, bf, field.Grad(L, bv), np.zeros((len(bv), 3)), BodyWeights(L, sk, bv, bf))
    for pc in pieces:
        f = shells.Closed(pc.v, pc.f) if pc.part in CLOSED else pc.f
        n = VertexNormals(pc.v, f)
        side = 1 if pc.v[:, 0].mean() >= 0 else -1
        A.Add(pc.part, pc.v, f, n, pc.prm, ShellWeights(sk, pc), side)
    A.Done()
    A.info = info
    loops, _ = Unwrap(A, L)
    src, uv, F = SplitSeams(A, loops)
    uv = uv * np.array([0.86, 1.0])
    # Eyes: their own squares at the right edge, mapped straight from disc units.
    for k, s in enumerate((1, -1)):
        m = (A.part[src] == "eye") & (A.side[src] == s)
        pr = A.prm[src[m]]
        cu = 0.87 + 0.065
        cv = 0.065 + 0.14 * k
        uv[m] = np.column_stack([cu + pr[:, 0] * s * 0.058, cv + pr[:, 1] * 0.058])
    uv_gl = np.column_stack([uv[:, 0], 1 - uv[:, 1]])
    painter = paint.Painter(L, b, info["eye"])
    tex = PaintTexture(A, dict(uv=uv_gl, src=src), F, painter)
    # Bath: side-on (y, z) over the rest bounding box; both flanks share texels.
    V = A.v[src]
    visible = A.part[src] != "lid"
    lo = V[visible].min(0)
    hi = V[visible].max(0)
    uv1 = np.column_stack([(V[:, 1] - lo[1]) / (hi[1] - lo[1]), 1 - (V[:, 2] - lo[2]) /
                           (hi[2] - lo[2])])
    uv1 = np.clip(uv1, 0, 1)
    vis_tri = visible[F].all(1)
    cover = BathCoverage(uv1, F[vis_tri])
    joints, weights = Top4(A.W[src])
    # Clips, baked for this breed.
    bk = clips.Baker(sk, L)
    bk.Floor(*clothes.FloorSkin(L, b, sk, A, src, F, V, joints, weights))
    table, speeds = moves.AllClips(bk)
    # Write.
    w = glb.Writer()
    w.Skeleton(sk)
    attrs, idx = w.Geometry(V, A.n[src], uv_gl, uv1, joints, weights, F)
    tx = w.Image(glb.Png(tex), name + "_coat")
    mat = w.Material(name + "_coat", tx, rough=0.8)
    w.Mesh("body", attrs, idx, mat)
    extra_tris = clothes.AddAll(w, L, b, sk, A, src, F, V, joints, weights)
    for cname, frames in table.items():
        fps = clips.FPS * moves.STEPS
        w.Animation(cname, sk, [(f.LocalRotations(), [sk.Offset(i) + f.move[i]
                                                      for i in range(len(sk.names))])
                                for f in frames], fps=fps)
    path = os.path.join(out, name + ".glb")
    w.Save(path)
    stats = dict(name=name, title=b["title"], file=name + ".glb", triangles=int(len(F)),
                 clothes_triangles=extra_tris, mask_coverage=round(float(cover), 4),
                 gait_speeds=speeds, display_colour="#" + b["display"], bark_pitch=b["bark"],
                 bytes=os.path.getsize(path))
    with open(os.path.join(work, name + ".json"), "w") as fh:
        json.dump(stats, fh, indent=1)
    print("BUILT", json.dumps(stats))


main()
