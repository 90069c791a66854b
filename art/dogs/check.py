"""Checks the exported dogs the way the game will use them, and measures what the docs report.

Run: python3 check.py CONTENT_DIR OUT.json   (exits non-zero on a failed check)
Every file must carry every clip and garment by name, stay in its triangle budget, keep planted
paws on the floor in the gaits (no sinking, little slipping) and never dip far below it anywhere.
"""

import json
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import breeds  # noqa: E402
import glb  # noqa: E402

CLIPS = ["idleStand", "Walk", "Run", "Sit", "SitToStand", "Sleep", "Wake", "Pee", "Eat",
         "FoodDone", "DogRun", "BallPick", "Dig", "Jump", "Attack", "DogLie", "AfterClean",
         "HungryWalk", "Crawl"]
GAITS = ["Walk", "HungryWalk", "Crawl", "Run", "DogRun"]
JOINTS = ["root", "hips", "spine", "chest", "neck", "head", "jaw", "tongue", "lids", "socket_hat",
          "socket_face", "socket_neck", "socket_mouth", "tail1", "tail2", "tail3"] + [
    n + s for s in ("_L", "_R") for n in ("eye", "ear1", "ear2", "arm", "forearm", "hand",
                                         "thigh", "shin", "foot")]
# What follows the body to the floor, and how far below it anything may go (clips are sampled
# twice a frame: the game blends between frames).
FLOORWEAR = ["shirt_0", "shoes_0"]
FLOOR_MM = 1.0
GARMENTS = ["%s_%d" % (k, i) for k in ("shirt", "shoes", "glasses", "cap") for i in range(5)]


def Sole(r, clip, t):
    """Lowest point of each paw (the body's vertices nearest each paw joint) at a time."""
    v, _, d = r.Posed("body", clip, t)
    M, names = r.Joints(clip, t)
    out = {}
    for paw in ("hand_L", "hand_R", "foot_L", "foot_R"):
        j = names.index(paw)
        near = (d["JOINTS_0"][:, 0] == j) & (d["WEIGHTS_0"][:, 0] > 0.9)
        out[paw] = (v[near][:, 2].min(), M[j][:3, 3])
    return v[:, 2].min(), out


# Garments that ride the head, by distinct shape (the three peaked caps share one).
HEADWEAR = ["cap_0", "cap_3", "cap_4"] + ["glasses_%d" % i for i in range(5)]


def SegmentsCrossing(p0, p1, A, B, C):
    """How many of the segments p0-p1 cross how many of the triangles ABC (all pairs)."""
    d = p1 - p0
    e1, e2 = B - A, C - A
    h = np.cross(d[:, None], e2[None])
    a = np.einsum("stk,tk->st", h, e1)
    ok = np.abs(a) > 1e-12
    f = np.where(ok, 1.0 / np.where(ok, a, 1), 0)
    s = p0[:, None] - A[None]
    u = f * np.einsum("stk,stk->st", s, h)
    q = np.cross(s, e1[None])
    v = f * np.einsum("sk,stk->st", d, q)
    t = f * np.einsum("stk,tk->st", q, e2)
    return int((ok & (u >= 0) & (v >= 0) & (u + v <= 1) & (t >= 0) & (t <= 1)).sum())


def EarCrossings(r, clips, rate=10):
    """Per clip and garment: the most edges of an ear that pass through a cap or glasses in any
    sampled frame. Headwear rides the head rigidly, so ears are brought into the head's frame."""
    _, names = r.Joints()
    body = r.MeshData("body")
    J, W = body["JOINTS_0"].astype(int), body["WEIGHTS_0"]
    ear = sum(np.where(J == names.index(n), W, 0).sum(1) for n in names if n.startswith("ear"))
    tri = body["indices"][(ear[body["indices"]] > 0.01).any(1)]
    edges = np.unique(np.sort(np.concatenate([tri[:, [0, 1]], tri[:, [1, 2]], tri[:, [2, 0]]]),
                              1), axis=0)
    head = names.index("head")
    wear = {}
    for g in HEADWEAR:
        d = r.MeshData(g)
        v = d["POSITION"] @ glb.CONV
        wear[g] = (v, v[d["indices"]])
    out = {}
    for c in clips:
        dur = r.Duration(c)
        worst = {}
        for t in np.linspace(0, dur, max(2, int(dur * rate)) + 1):
            v, _, _ = r.Posed("body", c, t)
            M, _ = r.Joints(c, t)
            inv = np.linalg.inv(M[head])
            v = v @ inv[:3, :3].T + inv[:3, 3]
            for g, (gv, T) in wear.items():
                lo, hi = gv.min(0) - 0.005, gv.max(0) + 0.005
                e = edges[((v[edges] >= lo) & (v[edges] <= hi)).all(2).any(1)]
                if not len(e):
                    continue
                elo, ehi = v[e].min((0, 1)), v[e].max((0, 1))
                tt = T[((T.max(1) >= elo) & (T.min(1) <= ehi)).all(1)]
                if not len(tt):
                    continue
                n = SegmentsCrossing(v[e[:, 0]], v[e[:, 1]], tt[:, 0], tt[:, 1], tt[:, 2])
                worst[g] = max(worst.get(g, 0), n)
        out[c] = {g: n for g, n in worst.items() if n}
    return out


def Lowest(r, clip, t, meshes):
    """Lowest point of the body and of what it wears at a time."""
    return min(r.Posed(m, clip, t)[0][:, 2].min() for m in meshes)


def CheckDog(path, speeds):
    r = glb.Reader(path)
    problems = []
    names = r.Clips()
    for c in CLIPS:
        if c not in names:
            problems.append("missing clip " + c)
    meshes = r.MeshNames()
    for g in ["body"] + GARMENTS:
        if g not in meshes:
            problems.append("missing mesh " + g)
    _, jn = r.Joints()
    for j in JOINTS:
        if j not in jn:
            problems.append("missing joint " + j)
    tris = len(r.MeshData("body")["indices"])
    if not 5000 <= tris <= 7000:
        problems.append("body has %d triangles" % tris)
    report = dict(triangles=tris, bytes=r.size, clips={})
    for c in CLIPS:
        if c not in names:
            continue
        dur = r.Duration(c)
        n = max(2, int(round(dur * 60)) + 1)
        times = np.linspace(0, dur, n)
        lows, slips, sinks = [], [], []
        samples = []
        for t in times:
            low, paws = Sole(r, c, t)
            lows.append(min(low, Lowest(r, c, t, FLOORWEAR)))
            samples.append(paws)
            if c in GAITS:
                sinks += [-min(z, 0.0) for z, _ in paws.values()]
        if c in GAITS:
            # A paw that stays on the floor for three samples must move back at ground speed.
            dt = times[1] - times[0]
            for k in range(1, len(samples) - 1):
                for p in samples[k]:
                    zs = [samples[k + o][p][0] for o in (-1, 0, 1)]
                    if max(zs) < 0.001:
                        moved = samples[k][p][1][1] - samples[k - 1][p][1][1]
                        slips.append(abs(moved - speeds[c] * dt))
        rep = dict(duration=round(float(dur), 3), lowest_mm=round(float(min(lows)) * 1000, 1))
        if c in GAITS:
            rep["slip_mm"] = round(float(max(slips) if slips else 0) * 1000, 2)
            rep["sink_mm"] = round(float(max(sinks) if sinks else 0) * 1000, 2)
            if rep["sink_mm"] > 0.5:
                problems.append("%s: paws sink %.2f mm" % (c, rep["sink_mm"]))
            if rep["slip_mm"] > 3.0:
                problems.append("%s: planted paws slip %.2f mm a frame" % (c, rep["slip_mm"]))
        if rep["lowest_mm"] < -FLOOR_MM:
            problems.append("%s: dips %.1f mm under the floor" % (c, -rep["lowest_mm"]))
        report["clips"][c] = rep
    for c, hits in EarCrossings(r, [c for c in CLIPS if c in names]).items():
        report["clips"][c]["ear_crossings"] = hits
        for g, n in hits.items():
            problems.append("%s: %d ear edges pass through %s" % (c, n, g))
    return problems, report


def main():
    content, out = sys.argv[1], sys.argv[2]
    dogs = os.path.join(content, "models", "dogs")
    cat = json.load(open(os.path.join(dogs, "breeds.json")))
    failed = 0
    full = {}
    from multiprocessing import Pool
    with Pool(min(len(cat["breeds"]), max(1, os.cpu_count() // 2))) as pool:
        results = pool.starmap(CheckDog, [(os.path.join(dogs, b["file"]), b["gait_speeds"])
                                          for b in cat["breeds"]])
    for b, (problems, rep) in zip(cat["breeds"], results):
        full[b["name"]] = rep
        for p in problems:
            print("%s: %s" % (b["name"], p))
        failed += bool(problems)
        print("%s: %s" % (b["name"], "ok" if not problems else "FAILED"))
    json.dump(full, open(out, "w"), indent=1)
    names = {b["name"] for b in breeds.BREEDS}
    if {b["name"] for b in cat["breeds"]} != names:
        print("breeds.json does not list every breed")
        failed += 1
    print("%d passed, %d failed" % (len(cat["breeds"]) - failed, failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
