"""Every clip a dog plays, built from a few numbers per frame and baked per breed.

A frame is a dict of pose numbers (see Neutral); Build turns it into a solved rig.Pose. Clips are
in place: the game moves the dog. 30 frames a second. Ground speeds are measured, not assumed.
"""

import numpy as np

import rig
from rig import Rot

FPS = 30


def Neutral():
    return dict(
        hz=0.0, hy=0.0, pitch=0.0, yaw=0.0, roll=0.0, spine=0.0, spine_yaw=0.0, chest=0.0,
        chest_roll=0.0, neck=0.0, neck_yaw=0.0, head=0.0, head_yaw=0.0, head_roll=0.0, jaw=0.0,
        tongue=0.0, tail=(0.0, 0.0, 0.0), tail_lift=0.0, ear=0.0, ear2=0.0, ear_out=0.0,
        closed=0.0, breath=0.0,
        # Per leg (lf, rf, lh, rh): paw offset from rest (world), paw pitch, splay, joint move.
        legs={k: dict(d=np.zeros(3), pitch=0.0, splay=0.0, joint=np.zeros(3))
              for k in ("lf", "rf", "lh", "rh")},
    )


def Copy(p):
    q = dict(p)
    q["legs"] = {k: dict(d=v["d"].copy(), pitch=v["pitch"], splay=v["splay"],
                         joint=v["joint"].copy()) for k, v in p["legs"].items()}
    q["tail"] = tuple(p["tail"])
    return q


def Lerp(a, b, t):
    """Blend two frames; t may be eased by the caller."""
    out = Copy(a)
    for k, v in a.items():
        if k == "legs":
            for leg in v:
                for f in ("d", "joint"):
                    out[k][leg][f] = a[k][leg][f] * (1 - t) + b[k][leg][f] * t
                for f in ("pitch", "splay"):
                    out[k][leg][f] = a[k][leg][f] * (1 - t) + b[k][leg][f] * t
        elif k == "tail":
            out[k] = tuple(x * (1 - t) + y * t for x, y in zip(a[k], b[k]))
        else:
            out[k] = v * (1 - t) + b[k] * t
    return out


def Ease(t):
    t = np.clip(t, 0, 1)
    return t * t * (3 - 2 * t)


LEGS = (("lf", "L", True), ("rf", "R", True), ("lh", "L", False), ("rh", "R", False))


class Baker:
    """Turns pose numbers into solved poses for one breed."""

    def __init__(self, sk, L):
        self.sk = sk
        self.L = L
        self.legL = np.linalg.norm(L.shoulder - L.wrist)  # shoulder-to-wrist height
        self.paw = {}
        for key, side, front in LEGS:
            j = sk.rest[sk.index[("hand_" if front else "foot_") + side]]
            self.paw[key] = j.copy()

    def Floor(self, verts, joints, weights):
        """Give the baker the skinned surface (body and the garments' outer skin) to keep above
        the floor; each vertex is grouped by the joint that carries most of it."""
        self.skin = (np.asarray(verts, float), np.asarray(joints, int), np.asarray(weights, float))
        names = self.sk.names
        group = []
        for j in self.skin[1][:, 0]:
            n = names[j]
            if n.startswith(("forearm_", "hand_", "shin_", "foot_")):
                front = n.startswith(("forearm_", "hand_"))
                group.append(("l" if n.endswith("_L") else "r") + ("f" if front else "h"))
            elif n in ("head", "jaw", "tongue", "lids", "neck") or n.startswith(("ear", "eye")):
                group.append("head")
            elif n.startswith("tail"):
                group.append("tail")
            else:
                group.append("body")
        self.group = np.array(group)

    def Lowest(self, p):
        """The lowest skinned point of a solved pose and the group it belongs to."""
        v, J, Wt = self.skin
        M = p.Skin()
        S = np.einsum("vk,vkij->vij", Wt, M[J])
        z = np.einsum("vj,vj->v", S[:, 2, :3], v) + S[:, 2, 3]
        out = {}
        for g in np.unique(self.group):
            out[g] = z[self.group == g].min()
        return out

    def Build(self, f):
        """Solve a frame; then keep every part of the dog, and what it wears, off the floor."""
        f = Copy(f)
        for _ in range(40):
            p = self.Solve(f)
            if getattr(self, "skin", None) is not None:
                low = self.Lowest(p)
                under = {g: -z for g, z in low.items() if z < -0.0002}
                if under:
                    # A low paw or lower leg lifts its own paw; a low head lifts the head; a low
                    # belly, haunch or elbow lifts the body (paws stay where they were put).
                    for g, d in under.items():
                        if g in f["legs"]:
                            f["legs"][g]["d"] = f["legs"][g]["d"] + np.array([0, 0, d + 0.0003])
                        elif g == "head":
                            for k in ("neck", "head"):
                                f[k] += 2.0
                        elif g == "tail":
                            f["tail_lift"] += 4.0
                        else:
                            f["hz"] += d + 0.0003
                    continue
            I = self.sk.index
            t2, t3 = p.pos[I["tail2"]], p.pos[I["tail3"]]
            tip = t3 + (t3 - t2) * 0.9
            mouth = p.pos[I["socket_mouth"]][2]
            low_tail = min(t2[2], t3[2], tip[2]) < 0.045
            low_mouth = mouth < 0.035
            # The chest's underside: long, low breeds must not push it through the floor.
            low_chest = p.pos[I["chest"]][2] < 0.118 * self.L.girth
            if not (low_tail or low_mouth or low_chest):
                break
            if low_chest:
                f["hz"] += 0.004
                if f["pitch"] < 0:
                    f["pitch"] *= 0.85
            if low_tail:
                f["tail_lift"] += 4.0
            if low_mouth:
                for k in ("neck", "head"):
                    f[k] = f[k] * 0.9 + (2.0 if f[k] < 0 else 0)
                f["pitch"] = f["pitch"] * 0.95 if f["pitch"] < 0 else f["pitch"]
        return p

    def Solve(self, f):
        sk = self.sk
        p = rig.Pose(sk)
        p.Move("hips", np.array([0.0, f["hy"], f["hz"] + f["breath"]]))
        p.Local("hips", Rot(f["pitch"], f["yaw"], f["roll"]))
        p.Local("spine", Rot(f["spine"], f["spine_yaw"], 0))
        p.Local("chest", Rot(f["chest"] + f["breath"] * 300, 0, f["chest_roll"]))
        p.Local("neck", Rot(f["neck"], f["neck_yaw"], 0))
        p.Local("head", Rot(f["head"], f["head_yaw"], f["head_roll"]))
        p.Local("jaw", Rot(f["jaw"], 0, 0))
        p.Local("tongue", Rot(-f["tongue"] * 0.6, 0, 0))
        p.Move("tongue", np.array([0, 0.02 * f["tongue"] / 17.0, 0]))
        t1, t2, t3 = f["tail"]
        p.Local("tail1", Rot(-f["tail_lift"], t1, 0))
        p.Local("tail2", Rot(-f["tail_lift"] * 0.5, t2, 0))
        p.Local("tail3", Rot(0, t3, 0))
        for s, sx in (("L", 1), ("R", -1)):
            p.Local("ear1_" + s, Rot(f["ear"], 0, -sx * f["ear_out"]))
            p.Local("ear2_" + s, Rot(f["ear2"], 0, 0))
            p.Move("eye_" + s, np.array([0, 0.025 * f["closed"], 0]))
        p.Move("lids", np.array([0, -0.025 * f["closed"], 0]))
        for key, side, front in LEGS:
            lg = f["legs"][key]
            top = ("arm_" if front else "thigh_") + side
            p.Move(top, lg["joint"])
            p.Leg(side, front, self.paw[key] + lg["d"], lg["pitch"], lg["splay"])
        return p.Solve()

    def Frames(self, fn, n):
        return [self.Build(fn(i)) for i in range(n)]


# --- Gaits ---------------------------------------------------------------------------------


def Swing(s):
    """Paw path over a swing phase s in [0,1): forward ease and a lift arc."""
    return Ease(s), np.sin(np.pi * s)


class Gait:
    """A cyclic gait: phase per leg, ground share, step length and lift, in legs' units."""

    def __init__(self, bk, frames, phases, duty, step, lift, bob, lower=0.0, pitch_amp=0.0,
                 spine_amp=0.0, follow=(0.22, 0.42), curl=25.0):
        self.bk = bk
        self.n = frames
        self.phases = phases
        self.duty = duty
        self.step = step * bk.legL
        self.lift = lift * bk.legL
        self.bob = bob
        self.lower = lower * bk.legL
        self.pitch_amp = pitch_amp
        self.spine_amp = spine_amp
        self.follow = follow
        self.curl = curl
        # Lower the body until the planted paws stay within reach at both ends of the stance.
        dy = 0.5 * self.step * (1 - follow[0])
        need = 0.0
        for front in (True, False):
            top = bk.L.shoulder if front else bk.L.hip
            end = bk.L.wrist if front else bk.L.ankle
            mid = bk.L.elbow if front else bk.L.knee
            reach = 0.96 * (np.linalg.norm(mid - top) + np.linalg.norm(end - mid))
            h = np.sqrt(max(reach ** 2 - dy ** 2 - (top[0] - end[0]) ** 2, 0.0))
            need = max(need, (top[2] - end[2]) - h)
        self.lower = max(self.lower, need)

    def Speed(self):
        return self.step / (self.duty * self.n / FPS)

    def Legs(self, f, i):
        for key, _, _ in LEGS:
            ph = (i / self.n + self.phases[key]) % 1.0
            lg = f["legs"][key]
            if ph < self.duty:
                s = ph / self.duty
                dy = -self.step / 2 + self.step * s  # planted: slides back at constant speed
                dz = 0.0
                pitch = 0.0
            else:
                s = (ph - self.duty) / (1 - self.duty)
                fw, up = Swing(s)
                dy = self.step / 2 - self.step * fw
                curl = self.curl * np.sin(np.pi * s)
                # Curling the paw turns the toes down; lift by as much so they clear the floor.
                dz = self.lift * up + 0.06 * np.sin(np.radians(curl))
                pitch = -curl
            lg["d"] = np.array([0.0, dy, dz])
            lg["pitch"] = pitch
            lg["joint"] = np.array([0.0, self.follow[0] * dy, self.follow[1] * dz])
        return f


def Wag(f, t, amp=(22, 13, 11), rate=2.5, lag=0.12, lift=0.0):
    a = 2 * np.pi * rate * t
    f["tail"] = tuple(amp[k] * np.sin(a - 2 * np.pi * lag * k) for k in range(3))
    f["tail_lift"] = lift
    return f


def Blink(f, t, at, dur=0.16):
    if at <= t < at + dur:
        f["closed"] = 1.0
    return f


def Trot(bk, speed=1.2):
    # Diagonal pairs: left fore with right hind.
    step = 0.9
    n = int(round(step * bk.legL / (0.5 * speed) * FPS))
    n = max(7, n)
    return Gait(bk, n, dict(lf=0.0, rh=0.0, rf=0.5, lh=0.5), 0.5, step, 0.16, 0.006, 0.03)


def WalkSlow(bk, speed=1.0):
    step = 0.85
    duty = 0.62
    n = max(8, int(round(step * bk.legL / (duty * speed) * FPS)))
    return Gait(bk, n, dict(lh=0.0, lf=0.25, rh=0.5, rf=0.75), duty, step, 0.08, 0.003, 0.05)


def Gallop(bk, speed, step=1.0, duty=0.2):
    n = max(7, int(round(step * bk.legL / (duty * speed) * FPS)))
    return Gait(bk, n, dict(lh=0.0, rh=0.08, lf=0.5, rf=0.58), duty, step, 0.3, 0.02, 0.04,
                pitch_amp=7.0, spine_amp=8.0, follow=(0.3, 0.42), curl=45)


def GaitClip(bk, g, mood="happy"):
    n = g.n

    def F(i):
        t = i / FPS
        ph = 2 * np.pi * i / n
        f = Neutral()
        f["hz"] = -g.lower + g.bob * np.cos(2 * ph)
        f = g.Legs(f, i)
        f["yaw"] = 4 * np.sin(ph)
        f["roll"] = 2.5 * np.sin(ph)
        if g.pitch_amp:
            f["pitch"] = g.pitch_amp * np.sin(ph)
            f["spine"] = -g.spine_amp * np.sin(ph)
            f["chest"] = g.spine_amp * 0.5 * np.sin(ph)
            f["hz"] = -g.lower + g.bob * np.sin(ph + 0.6)
            f["yaw"] = f["roll"] = 0.0
        f["ear"] = 8 * np.sin(2 * ph - 1.2) - (12 if g.pitch_amp else 0)
        f["ear2"] = 6 * np.sin(2 * ph - 1.8)
        f["neck"] = -3 * np.sin(2 * ph + 0.5)
        f["head"] = 3 * np.sin(2 * ph + 0.5)
        if mood == "happy":
            # Wags in whole cycles so that the loop closes.
            Wag(f, t, rate=max(1, round(2.5 * n / FPS)) * FPS / n, lift=8)
        elif mood == "hungry":
            f["neck"] -= 24
            f["head"] -= 4
            f["head_roll"] = 4 * np.sin(ph)
            f["ear"] -= 28
            f["ear_out"] = -6
            f["tail"] = (5 * np.sin(ph), 4 * np.sin(ph - 0.5), 3 * np.sin(ph - 1))
            f["tail_lift"] = -50
            f["jaw"] = 17
            f["tongue"] = 17
        elif mood == "crawl":
            f["neck"] -= 8
            f["head"] += 4
            f["ear"] -= 10
            Wag(f, t, amp=(10, 8, 6), rate=FPS / n, lift=-12)
        return f

    return F, n


def Crawl(bk, speed=0.8):
    # A low sneak: body near the ground, legs bent, short quick steps.
    step = 0.7
    duty = 0.6
    n = max(8, int(round(step * bk.legL / (duty * speed) * FPS)))
    return Gait(bk, n, dict(lh=0.0, lf=0.25, rh=0.5, rf=0.75), duty, step, 0.1, 0.003, 0.3,
                follow=(0.1, 0.2))
