"""A small glTF 2.0 binary writer and reader for skinned, animated dogs.

The writer converts from the modelling frame (Z up, dog faces -Y) to glTF's (Y up, faces +Z).
The reader evaluates clips and skins vertices so that previews and checks look at the file itself.
"""

import json
import struct
import zlib

import numpy as np

# Modelling frame to glTF frame: (x, y, z) -> (x, z, -y).
CONV = np.array([[1, 0, 0], [0, 0, 1], [0, -1, 0]], float)

FLOAT, UBYTE, USHORT, UINT = 5126, 5121, 5123, 5125
ARRAY, ELEMENTS = 34962, 34963


def Png(rgba):
    """Encode an HxWx4 (or x3) uint8 array as PNG, deterministically."""
    h, w, c = rgba.shape
    kind = {3: 2, 4: 6}[c]
    raw = b"".join(b"\x00" + rgba[y].tobytes() for y in range(h))

    def Chunk(tag, data):
        return (struct.pack(">I", len(data)) + tag + data +
                struct.pack(">I", zlib.crc32(tag + data) & 0xffffffff))

    return (b"\x89PNG\r\n\x1a\n" + Chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, kind, 0, 0, 0))
            + Chunk(b"IDAT", zlib.compress(raw, 9)) + Chunk(b"IEND", b""))


def ReadPng(data):
    """Decode the PNGs this module writes (8-bit RGB/RGBA, filter 0) and Blender's (any filter)."""
    pos = 8
    idat = b""
    while pos < len(data):
        n = struct.unpack(">I", data[pos:pos + 4])[0]
        tag = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + n]
        if tag == b"IHDR":
            w, h, depth, kind = struct.unpack(">IIBB", body[:10])
        elif tag == b"IDAT":
            idat += body
        pos += 12 + n
    c = {2: 3, 6: 4, 0: 1, 4: 2}[kind]
    raw = np.frombuffer(zlib.decompress(idat), np.uint8).reshape(h, w * c + 1)
    out = np.zeros((h, w * c), np.int32)
    prev = np.zeros(w * c, np.int32)
    for y in range(h):
        f = raw[y, 0]
        line = raw[y, 1:].astype(np.int32)
        if f == 0:
            cur = line
        elif f == 2:
            cur = (line + prev) & 255
        else:
            cur = np.zeros_like(line)
            for x in range(w * c):
                a = cur[x - c] if x >= c else 0
                b = prev[x]
                cc = prev[x - c] if x >= c else 0
                if f == 1:
                    pr = a
                elif f == 3:
                    pr = (a + b) // 2
                else:
                    p = a + b - cc
                    pa, pb, pc = abs(p - a), abs(p - b), abs(p - cc)
                    pr = a if pa <= pb and pa <= pc else (b if pb <= pc else cc)
                cur[x] = (line[x] + pr) & 255
        out[y] = cur
        prev = cur
    return out.reshape(h, w, c).astype(np.uint8)


def QuatFromMatrix(m):
    t = np.trace(m)
    if t > 0:
        s = np.sqrt(t + 1.0) * 2
        q = [(m[2, 1] - m[1, 2]) / s, (m[0, 2] - m[2, 0]) / s, (m[1, 0] - m[0, 1]) / s, 0.25 * s]
    elif m[0, 0] > m[1, 1] and m[0, 0] > m[2, 2]:
        s = np.sqrt(1.0 + m[0, 0] - m[1, 1] - m[2, 2]) * 2
        q = [0.25 * s, (m[0, 1] + m[1, 0]) / s, (m[0, 2] + m[2, 0]) / s, (m[2, 1] - m[1, 2]) / s]
    elif m[1, 1] > m[2, 2]:
        s = np.sqrt(1.0 + m[1, 1] - m[0, 0] - m[2, 2]) * 2
        q = [(m[0, 1] + m[1, 0]) / s, 0.25 * s, (m[1, 2] + m[2, 1]) / s, (m[0, 2] - m[2, 0]) / s]
    else:
        s = np.sqrt(1.0 + m[2, 2] - m[0, 0] - m[1, 1]) * 2
        q = [(m[0, 2] + m[2, 0]) / s, (m[1, 2] + m[2, 1]) / s, 0.25 * s, (m[1, 0] - m[0, 1]) / s]
    q = np.array(q)
    return q / np.linalg.norm(q)


def MatrixFromQuat(q):
    x, y, z, w = q
    return np.array([[1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
                     [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
                     [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)]])


def Reduce(times, values, tol):
    """Drop keys that linear interpolation between their neighbours reproduces within tol."""
    n = len(times)
    keep = np.zeros(n, bool)
    keep[0] = keep[-1] = True

    def Split(a, b):
        if b - a < 2:
            return
        t = (times[a + 1:b] - times[a]) / (times[b] - times[a])
        interp = values[a] + (values[b] - values[a]) * t[:, None]
        err = np.abs(interp - values[a + 1:b]).max(1)
        i = int(np.argmax(err))
        if err[i] > tol:
            m = a + 1 + i
            keep[m] = True
            Split(a, m)
            Split(m, b)

    Split(0, n - 1)
    return keep


class Writer:
    def __init__(self):
        self.bin = bytearray()
        self.j = dict(asset=dict(version="2.0", generator="Kennelwick dog builder"), scene=0,
                      scenes=[dict(nodes=[])], nodes=[], meshes=[], accessors=[], bufferViews=[],
                      buffers=[], materials=[], textures=[], images=[], samplers=[], skins=[],
                      animations=[])

    def View(self, data, target=None):
        while len(self.bin) % 4:
            self.bin.append(0)
        bv = dict(buffer=0, byteOffset=len(self.bin), byteLength=len(data))
        if target:
            bv["target"] = target
        self.bin += data
        self.j["bufferViews"].append(bv)
        return len(self.j["bufferViews"]) - 1

    def Accessor(self, arr, kind, ctype=FLOAT, target=None, minmax=False, normalized=False):
        arr = np.ascontiguousarray(arr)
        dt = {FLOAT: np.float32, UBYTE: np.uint8, USHORT: np.uint16, UINT: np.uint32}[ctype]
        a = arr.astype(dt)
        bv = self.View(a.tobytes(), target)
        acc = dict(bufferView=bv, componentType=ctype, count=int(a.shape[0]), type=kind)
        if normalized:
            acc["normalized"] = True
        if minmax:
            flat = a.reshape(a.shape[0], -1)
            acc["min"] = [float(x) for x in flat.min(0)]
            acc["max"] = [float(x) for x in flat.max(0)]
        self.j["accessors"].append(acc)
        return len(self.j["accessors"]) - 1

    def Image(self, png, name):
        bv = self.View(png)
        self.j["images"].append(dict(bufferView=bv, mimeType="image/png", name=name))
        if not self.j["samplers"]:
            self.j["samplers"].append(dict(magFilter=9729, minFilter=9987, wrapS=33071,
                                           wrapT=33071))
        self.j["textures"].append(dict(sampler=0, source=len(self.j["images"]) - 1))
        return len(self.j["textures"]) - 1

    def Material(self, name, texture=None, colour=(1, 1, 1, 1), rough=0.75):
        m = dict(name=name, pbrMetallicRoughness=dict(baseColorFactor=list(colour),
                                                      metallicFactor=0.0, roughnessFactor=rough))
        if texture is not None:
            m["pbrMetallicRoughness"]["baseColorTexture"] = dict(index=texture)
        self.j["materials"].append(m)
        return len(self.j["materials"]) - 1

    def Geometry(self, v, n, uv0, uv1, joints, weights, tris):
        """Accessors of one skinned triangle list, in the modelling frame; returns attributes."""
        a = dict(POSITION=self.Accessor(v @ CONV.T, "VEC3", target=ARRAY, minmax=True),
                 NORMAL=self.Accessor(n @ CONV.T, "VEC3", target=ARRAY),
                 TEXCOORD_0=self.Accessor(uv0, "VEC2", target=ARRAY))
        if uv1 is not None:
            a["TEXCOORD_1"] = self.Accessor(uv1, "VEC2", target=ARRAY)
        a["JOINTS_0"] = self.Accessor(joints, "VEC4", UBYTE, target=ARRAY)
        a["WEIGHTS_0"] = self.Accessor(weights, "VEC4", target=ARRAY)
        ctype = USHORT if len(v) < 65536 else UINT
        idx = self.Accessor(np.asarray(tris).reshape(-1), "SCALAR", ctype, target=ELEMENTS)
        return a, idx

    def Mesh(self, name, attrs, idx, material, skin=0):
        self.j["meshes"].append(dict(name=name, primitives=[dict(attributes=attrs, indices=idx,
                                                                 material=material)]))
        node = dict(name=name, mesh=len(self.j["meshes"]) - 1, skin=skin)
        self.j["nodes"].append(node)
        self.j["scenes"][0]["nodes"].append(len(self.j["nodes"]) - 1)

    def Skeleton(self, sk):
        """Joint nodes in the glTF frame; rest rotations are identity."""
        base = len(self.j["nodes"])
        for i, name in enumerate(sk.names):
            node = dict(name=name, translation=[float(x) for x in CONV @ sk.Offset(i)])
            kids = [base + k for k, p in enumerate(sk.parent) if p == i]
            if kids:
                node["children"] = kids
            self.j["nodes"].append(node)
        self.j["scenes"][0]["nodes"].append(base)
        ibm = np.zeros((len(sk.names), 4, 4))
        for i in range(len(sk.names)):
            m = np.eye(4)
            m[:3, 3] = -(CONV @ sk.rest[i])
            ibm[i] = m.T  # column-major
        acc = self.Accessor(ibm.reshape(len(sk.names), 16), "MAT4")
        self.j["skins"].append(dict(name="dog", joints=list(range(base, base + len(sk.names))),
                                    inverseBindMatrices=acc, skeleton=base))
        self.joint_base = base

    def Animation(self, name, sk, frames, fps=30, tol_rot=8e-4, tol_pos=4e-4):
        """frames: list of (local rotation matrices, local translations) in the modelling frame."""
        n = len(frames)
        times = np.arange(n) / fps
        anim = dict(name=name, samplers=[], channels=[])
        cache = {}
        for i, jn in enumerate(sk.names):
            q = np.array([QuatFromMatrix(CONV @ f[0][i] @ CONV.T) for f in frames])
            for k in range(1, n):
                if q[k] @ q[k - 1] < 0:
                    q[k] = -q[k]
            t = np.array([CONV @ f[1][i] for f in frames])
            for path, vals, tol, rest in (("rotation", q, tol_rot, np.array([0, 0, 0, 1.0])),
                                          ("translation", t, tol_pos, CONV @ sk.Offset(i))):
                if np.abs(vals - rest).max() < tol * 0.5 and not (path == "rotation" and
                                                                   jn == "hips"):
                    continue
                keep = Reduce(times, vals, tol)
                key = tuple(np.nonzero(keep)[0])
                if key not in cache:
                    cache[key] = self.Accessor(times[keep][:, None], "SCALAR", minmax=True)
                out = self.Accessor(vals[keep], "VEC4" if path == "rotation" else "VEC3")
                anim["samplers"].append(dict(input=cache[key], output=out,
                                             interpolation="LINEAR"))
                anim["channels"].append(dict(sampler=len(anim["samplers"]) - 1,
                                             target=dict(node=self.joint_base + i, path=path)))
        self.j["animations"].append(anim)

    def Save(self, path, extras=None):
        while len(self.bin) % 4:
            self.bin.append(0)
        self.j["buffers"] = [dict(byteLength=len(self.bin))]
        if extras:
            self.j["extras"] = extras
        for k in ("textures", "images", "samplers", "animations", "skins", "materials"):
            if not self.j[k]:
                del self.j[k]
        js = json.dumps(self.j, separators=(",", ":")).encode()
        while len(js) % 4:
            js += b" "
        total = 12 + 8 + len(js) + 8 + len(self.bin)
        with open(path, "wb") as f:
            f.write(struct.pack("<III", 0x46546C67, 2, total))
            f.write(struct.pack("<II", len(js), 0x4E4F534A) + js)
            f.write(struct.pack("<II", len(self.bin), 0x004E4942) + bytes(self.bin))


class Reader:
    """Loads a .glb written above; poses its skin at any clip time (back in the modelling frame)."""

    def __init__(self, path):
        data = open(path, "rb").read()
        jl = struct.unpack("<I", data[12:16])[0]
        self.j = json.loads(data[20:20 + jl])
        self.bin = data[20 + jl + 8:]
        self.size = len(data)

    def Array(self, acc):
        a = self.j["accessors"][acc]
        bv = self.j["bufferViews"][a["bufferView"]]
        dt = {FLOAT: np.float32, UBYTE: np.uint8, USHORT: np.uint16, UINT: np.uint32}[
            a["componentType"]]
        n = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}[a["type"]]
        off = bv.get("byteOffset", 0) + a.get("byteOffset", 0)
        arr = np.frombuffer(self.bin, dt, a["count"] * n, off).reshape(a["count"], n)
        return arr.astype(np.float64) if dt == np.float32 else arr

    def MeshNames(self):
        return [m["name"] for m in self.j["meshes"]]

    def MeshData(self, name):
        m = [x for x in self.j["meshes"] if x["name"] == name][0]
        pr = m["primitives"][0]
        at = pr["attributes"]
        out = {k: self.Array(v) for k, v in at.items()}
        out["indices"] = self.Array(pr["indices"]).reshape(-1, 3).astype(np.int64)
        out["material"] = pr["material"]
        return out

    def Texture(self, material):
        mat = self.j["materials"][material]
        pbr = mat["pbrMetallicRoughness"]
        if "baseColorTexture" not in pbr:
            return None, pbr.get("baseColorFactor", [1, 1, 1, 1])
        img = self.j["images"][self.j["textures"][pbr["baseColorTexture"]["index"]]["source"]]
        bv = self.j["bufferViews"][img["bufferView"]]
        off = bv.get("byteOffset", 0)
        return self.bin[off:off + bv["byteLength"]], pbr.get("baseColorFactor", [1, 1, 1, 1])

    def Clips(self):
        return [a["name"] for a in self.j["animations"]]

    def Duration(self, clip):
        a = [x for x in self.j["animations"] if x["name"] == clip][0]
        return max(self.Array(s["input"]).max() for s in a["samplers"])

    def Joints(self, clip=None, t=0.0):
        """World 4x4 matrices of every skin joint (modelling frame) at time t of a clip."""
        skin = self.j["skins"][0]
        nodes = self.j["nodes"]
        local = {}
        for ni, n in enumerate(nodes):
            if "mesh" in n:
                continue
            local[ni] = [np.array(n.get("translation", [0, 0, 0]), float),
                         np.array(n.get("rotation", [0, 0, 0, 1]), float)]
        if clip:
            a = [x for x in self.j["animations"] if x["name"] == clip][0]
            for ch in a["channels"]:
                s = a["samplers"][ch["sampler"]]
                ti = self.Array(s["input"])[:, 0]
                vo = self.Array(s["output"])
                k = np.searchsorted(ti, t, side="right") - 1
                k = int(np.clip(k, 0, len(ti) - 1))
                if k + 1 < len(ti):
                    f = (t - ti[k]) / (ti[k + 1] - ti[k])
                    f = float(np.clip(f, 0, 1))
                    v = vo[k] * (1 - f) + vo[k + 1] * f
                else:
                    v = vo[k]
                if ch["target"]["path"] == "rotation":
                    v = v / np.linalg.norm(v)
                    local[ch["target"]["node"]][1] = v
                elif ch["target"]["path"] == "translation":
                    local[ch["target"]["node"]][0] = v
        parent = {}
        for ni, n in enumerate(nodes):
            for c in n.get("children", []):
                parent[c] = ni
        world = {}

        def W(ni):
            if ni in world:
                return world[ni]
            m = np.eye(4)
            m[:3, :3] = MatrixFromQuat(local[ni][1])
            m[:3, 3] = local[ni][0]
            if ni in parent:
                m = W(parent[ni]) @ m
            world[ni] = m
            return m

        ibm = self.Array(skin["inverseBindMatrices"]).reshape(-1, 4, 4).transpose(0, 2, 1)
        out = []
        C4 = np.eye(4)
        C4[:3, :3] = CONV
        for k, ni in enumerate(skin["joints"]):
            out.append(C4.T @ W(ni) @ ibm[k] @ C4)
        return np.array(out), [nodes[ni]["name"] for ni in skin["joints"]]

    def Posed(self, name, clip=None, t=0.0):
        """Skinned vertices and normals of a mesh, in the modelling frame."""
        d = self.MeshData(name)
        M, _ = self.Joints(clip, t)
        v = d["POSITION"] @ CONV
        n = d["NORMAL"] @ CONV
        J = d["JOINTS_0"].astype(int)
        Wt = d["WEIGHTS_0"]
        S = np.einsum("vk,vkij->vij", Wt, M[J])
        pv = np.einsum("vij,vj->vi", S[:, :3, :3], v) + S[:, :3, 3]
        pn = np.einsum("vij,vj->vi", S[:, :3, :3], n)
        pn /= np.linalg.norm(pn, axis=1, keepdims=True)
        return pv, pn, d
