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
        n = max(2, int(round(dur * 30)) + 1)
        times = np.linspace(0, dur, n)
        lows, slips, sinks = [], [], []
        samples = []
        for t in times:
            low, paws = Sole(r, c, t)
            lows.append(low)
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
        if rep["lowest_mm"] < -20:
            problems.append("%s: dips %.1f mm under the floor" % (c, -rep["lowest_mm"]))
        report["clips"][c] = rep
    return problems, report


def main():
    content, out = sys.argv[1], sys.argv[2]
    dogs = os.path.join(content, "models", "dogs")
    cat = json.load(open(os.path.join(dogs, "breeds.json")))
    failed = 0
    full = {}
    for b in cat["breeds"]:
        problems, rep = CheckDog(os.path.join(dogs, b["file"]), b["gait_speeds"])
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
