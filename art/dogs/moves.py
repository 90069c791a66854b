"""The table of clips every breed gets, from gaits and a few key poses.

Key poses (stand, sit, lie, sleep) are pose numbers; clips blend them in pose space with eased
timing and add breathing, wagging, blinking and ear lag on top.
"""

import numpy as np

import clips
import rig
from clips import FPS, Copy, Ease, Lerp, Neutral


def SolvePitch(bk, hip_z, target, joint):
    """Body pitch that brings a front joint (shoulder or chest) to a height with the hips at hip_z."""
    L = bk.L
    rel = joint - L.rump
    best, err = 0.0, 1e9
    for a in np.linspace(0, 70, 701):
        R = rig.Rot(pitch=a)
        z = hip_z + (R @ rel)[2]
        if abs(z - target) < err:
            best, err = a, abs(z - target)
    return best


def Placed(bk, f, pitch, hz, hy=0.0):
    """World position of the shoulders and hips for body numbers (ignoring spine bends)."""
    L = bk.L
    R = rig.Rot(pitch=pitch)
    base = L.rump + np.array([0, hy, hz])
    return {k: base + R @ (p - L.rump) for k, p in (("shoulder", L.shoulder), ("hip", L.hip),
                                                      ("chest", L.chest))}


def Sit(bk):
    L = bk.L
    f = Neutral()
    hip_z = 0.096 * L.girth + 0.012
    f["hz"] = hip_z - L.rump[2]
    f["hy"] = 0.015
    f["pitch"] = SolvePitch(bk, hip_z, L.shoulder[2] + 0.005, L.shoulder)
    f["neck"] = -0.55 * f["pitch"]
    f["head"] = -0.45 * f["pitch"] + 4
    w = Placed(bk, f, f["pitch"], f["hz"], f["hy"])
    for key, s in (("lf", 1), ("rf", -1)):
        f["legs"][key]["d"] = np.array([0, w["shoulder"][1] - 0.012 - L.wrist[1], 0.0])
    for key, s in (("lh", 1), ("rh", -1)):
        hip = w["hip"]
        target = np.array([s * (abs(hip[0]) + 0.03), hip[1] - 0.115, L.ankle[2]])
        f["legs"][key]["d"] = target - L.ankle * np.array([s, 1, 1])
        f["legs"][key]["splay"] = 62
    # The hips tip the tail down as the dog sits; keep it lying out behind.
    f["tail_lift"] = 0.5 * f["pitch"] - 15
    return f


def Lie(bk, splay=70):
    L = bk.L
    f = Neutral()
    hip_z = 0.096 * L.girth + 0.012
    f["hz"] = hip_z - L.rump[2]
    f["hy"] = 0.02
    f["pitch"] = SolvePitch(bk, hip_z, 0.122 * L.girth + 0.012, L.chest)
    f["spine"] = -0.3 * f["pitch"]
    f["neck"] = -0.2 * f["pitch"] + 6
    f["head"] = -0.5 * f["pitch"]
    w = Placed(bk, f, f["pitch"], f["hz"], f["hy"])
    # Forearms flat on the floor, elbows low behind them, as a dog lies like a sphinx.
    l1 = np.linalg.norm(L.elbow - L.shoulder)
    l2 = np.linalg.norm(L.wrist - L.elbow)
    for key, s in (("lf", 1), ("rf", -1)):
        sh = w["shoulder"]
        ez = 0.046 * L.legr[0]
        drop = min(sh[2] - ez, l1 * 0.97)
        ey = sh[1] - np.sqrt(max(l1 ** 2 - drop ** 2, 0.0))
        target = np.array([s * abs(L.wrist[0]), ey - l2 * 0.97, L.wrist[2] + 0.001])
        f["legs"][key]["d"] = target - L.wrist * np.array([s, 1, 1])
        f["legs"][key]["pitch"] = 0.0
    for key, s in (("lh", 1), ("rh", -1)):
        hip = w["hip"]
        target = np.array([s * (abs(hip[0]) + 0.035), hip[1] - 0.105, L.ankle[2] - 0.002])
        f["legs"][key]["d"] = target - L.ankle * np.array([s, 1, 1])
        f["legs"][key]["splay"] = splay
    f["tail_lift"] = 0.5 * f["pitch"] - 20
    f["tail"] = (25, 15, 10)
    return f


def Sleep(bk):
    f = Lie(bk)
    f["neck"] -= 38
    f["head"] -= 14
    f["head_yaw"] = 14
    f["neck_yaw"] = 10
    f["head_roll"] = -8
    f["closed"] = 1.0
    f["ear"] = -10
    f["tail"] = (45, 35, 25)
    f["jaw"] = 17
    f["tongue"] = 17
    return f


def Stand():
    return Neutral()


def Blend(frames):
    """Piecewise key poses: list of (frame, pose); eased between keys."""
    def F(i):
        for (a, pa), (b, pb) in zip(frames, frames[1:]):
            if a <= i <= b:
                return Lerp(pa, pb, Ease((i - a) / max(b - a, 1)))
        return Copy(frames[-1][1])
    return F


def Travel(f, a, b, t, lift=0.018):
    """Lift travelling paws while blending between two poses (no dragging through the floor)."""
    for k in f["legs"]:
        if np.linalg.norm(a["legs"][k]["d"] - b["legs"][k]["d"]) > 0.01:
            f["legs"][k]["d"][2] += lift * np.sin(np.pi * np.clip(t, 0, 1))
    return f


def Life(f, i, n, wag=(22, 13, 11), rate=None, lift=10, blinks=(), breath=0.003, cycles=2):
    """Breathing, wagging and blinking in whole cycles of the clip so that loops close."""
    t = i / FPS
    f["breath"] += breath * np.sin(2 * np.pi * cycles * i / n)
    r = rate if rate is not None else max(1, round(2.5 * n / FPS)) * FPS / n
    if wag:
        clips.Wag(f, t, amp=wag, rate=r, lift=lift)
    for b in blinks:
        clips.Blink(f, t, b)
    return f


def Idle(bk):
    n = 60

    def F(i):
        f = Neutral()
        f["head_roll"] = 7 * np.sin(2 * np.pi * i / n)
        f["ear"] = 3 * np.sin(2 * np.pi * i / n - 1)
        return Life(f, i, n, rate=5 * FPS / n, blinks=(1.2,))

    return F, n


def SitClip(bk):
    S, N = Sit(bk), Stand()
    n = 150
    down = 18

    def F(i):
        if i <= down:
            t = Ease(i / down)
            f = Travel(Lerp(N, S, t), N, S, i / down)
        else:
            f = Copy(S)
            f["head_roll"] = 6 * np.sin(2 * np.pi * (i - down) / 66)
        f = Life(f, i, n, wag=(18, 12, 10), rate=2.0, lift=f["tail_lift"], blinks=(2.4,),
                 cycles=5)
        return f

    return F, n


def SitToStand(bk):
    S, N = Sit(bk), Stand()
    n = 30

    def F(i):
        t = Ease(i / (n - 1))
        f = Travel(Lerp(S, N, t), S, N, t)
        return Life(f, i, n, wag=(16, 10, 8), rate=2.0, lift=f["tail_lift"])

    return F, n


def SleepClip(bk):
    N, L_, Z = Stand(), Lie(bk), Sleep(bk)
    n = 210
    down = 20

    def F(i):
        if i <= down:
            t = i / down
            f = Travel(Lerp(N, L_, Ease(t)), N, L_, t)
            f["closed"] = 0.0
        elif i <= down + 20:
            f = Lerp(L_, Z, Ease((i - down) / 20))
            f["closed"] = 1.0 if i > down + 12 else 0.0
        else:
            f = Copy(Z)
            # Slow, deep breaths while asleep; a dreamy tail flick.
            f["breath"] += 0.005 * np.sin(2 * np.pi * 5 * (i - down - 20) / (n - down - 20))
            f["ear"] += 4 * np.sin(2 * np.pi * 2 * i / n)
        return f

    return F, n


def Wake(bk):
    Z, L_, N = Sleep(bk), Lie(bk), Stand()
    n = 90

    def F(i):
        if i <= 20:
            f = Lerp(Z, L_, Ease(i / 20))
            f["closed"] = 1.0 if i < 12 else 0.0
        elif i <= 45:
            f = Copy(L_)
            y = np.sin(np.pi * (i - 20) / 25)
            f["jaw"] = -18 * y  # a big yawn
            f["head"] += 12 * y
            f["closed"] = 1.0 if 26 < i < 40 else 0.0
        elif i <= 72:
            t = (i - 45) / 27
            f = Travel(Lerp(L_, N, Ease(t)), L_, N, t)
        else:
            f = Copy(N)
            s = np.sin(np.pi * (i - 72) / 18)
            f["head_roll"] = 22 * np.sin(2 * np.pi * 2.5 * (i - 72) / 18) * s
            f["ear_out"] = 25 * abs(np.sin(2 * np.pi * 2.5 * (i - 72) / 18)) * s
        f = Life(f, i, n, wag=(14, 10, 8), rate=2.0 if i > 45 else 0.5, lift=f["tail_lift"],
                 breath=0.002)
        return f

    return F, n


def Pee(bk):
    N = Stand()
    P = Copy(N)
    L = bk.L
    P["legs"]["lh"]["d"] = np.array([0.085, 0.015, 0.1])
    P["legs"]["lh"]["splay"] = 80
    P["legs"]["lh"]["pitch"] = -20
    P["roll"] = -7
    P["hy"] = -0.005
    P["legs"]["rh"]["d"] = np.array([0.015, 0, 0])
    P["tail_lift"] = 25
    P["head"] = 8
    n = 75
    F0 = Blend([(0, N), (15, P), (60, P), (75, N)])

    def F(i):
        f = F0(i)
        return Life(f, i, n, wag=(6, 4, 3), rate=1.2, lift=f["tail_lift"], blinks=(1.3,))

    return F, n


def Eat(bk):
    N = Stand()
    E = Copy(N)
    E["pitch"] = -7
    E["neck"] = -38
    E["head"] = -18
    E["hz"] = -0.01
    for k, s in (("lf", 1), ("rf", -1)):
        E["legs"][k]["d"] = np.array([s * 0.012, 0.015, 0])
    n = 180
    F0 = Blend([(0, N), (15, E), (165, E), (179, N)])

    def F(i):
        f = F0(i)
        if 15 <= i <= 165:
            # Chomping at three bites a second with a little head bob.
            ph = 2 * np.pi * 3 * (i - 15) / FPS
            f["jaw"] = 10 + 9 * np.sin(ph)
            f["tongue"] = 10
            f["head"] += 4 * np.sin(ph + 0.8)
            f["neck"] += 3 * np.sin(2 * np.pi * (i - 15) / 50)
        return Life(f, i, n, wag=(24, 15, 12), rate=3.0, lift=12, cycles=3)

    return F, n


def FoodDone(bk):
    N = Stand()
    n = 60

    def F(i):
        f = Copy(N)
        lick = np.sin(np.pi * np.clip((i - 4) / 24, 0, 1))
        f["tongue"] = -10 * lick
        f["jaw"] = -6 * lick
        f["head"] = 10 * lick
        f["head_roll"] = -8 * np.sin(np.pi * np.clip((i - 28) / 32, 0, 1))
        hop = np.clip(np.sin(2 * np.pi * 2 * i / n), 0, 1) * (i > 28)
        f["hz"] = 0.012 * hop
        f["ear"] = -6 * hop
        return Life(f, i, n, wag=(28, 18, 14), rate=4.0, lift=15, blinks=(0.3,))

    return F, n


def BallPick(bk):
    N = Stand()
    D = Copy(N)
    D["pitch"] = -12
    D["neck"] = -40
    D["head"] = -30
    D["hz"] = -0.015
    D["jaw"] = -12
    for k in ("lf", "rf"):
        D["legs"][k]["d"] = np.array([0, 0.025, 0])
    C = Copy(D)
    C["jaw"] = 6
    n = 36
    F0 = Blend([(0, N), (12, D), (16, C), (30, N), (35, N)])

    def F(i):
        f = F0(i)
        if i >= 14:
            f["jaw"] = max(f["jaw"], 5.0)  # keep the mouth closed on the toy
        return Life(f, i, n, wag=(22, 14, 11), rate=3.3, lift=12)

    return F, n


def Dig(bk):
    n = 20
    L = bk.L

    def F(i):
        f = Neutral()
        f["pitch"] = -10 / L.b["length"] ** 2
        f["neck"] = -28
        f["head"] = -12
        f["hz"] = -0.02 * min(1.0, L.b["leg"])
        for k, ph0 in (("lf", 0.0), ("rf", 0.5)):
            ph = (i / n + ph0) % 1.0
            if ph < 0.5:  # pull back along the ground
                s = ph / 0.5
                d = np.array([0, -0.07 + 0.14 * s, 0.0])
                pitch = 0.0
            else:  # reach forward through the air, toes curled
                s = (ph - 0.5) / 0.5
                pitch = -30 * np.sin(np.pi * s)
                d = np.array([0, 0.07 - 0.14 * Ease(s), 0.05 * np.sin(np.pi * s) +
                              0.06 * np.sin(np.radians(-pitch))])
            f["legs"][k]["d"] = d
            f["legs"][k]["pitch"] = pitch
        f["chest_roll"] = 4 * np.sin(2 * np.pi * i / n)
        f["head_roll"] = -3 * np.sin(2 * np.pi * i / n)
        f["ear"] = 5 * np.sin(4 * np.pi * i / n)
        return Life(f, i, n, wag=(26, 16, 12), rate=3 * FPS / n, lift=22)

    return F, n


def Jump(bk):
    """A leap through a hoop: push off, stretch in the air, land into a trot. In place."""
    n = 26
    N = Stand()
    Push = Copy(N)
    Push["pitch"] = 14
    Push["hz"] = 0.01
    for k in ("lh", "rh"):
        Push["legs"][k]["d"] = np.array([0, 0.07, 0.02])
        Push["legs"][k]["pitch"] = 35
    for k in ("lf", "rf"):
        Push["legs"][k]["d"] = np.array([0, -0.03, 0.07])
        Push["legs"][k]["pitch"] = -40
    Fly = Copy(N)
    Fly["pitch"] = 2
    Fly["hz"] = 0.02
    Fly["spine"] = 6
    for k in ("lf", "rf"):
        Fly["legs"][k]["d"] = np.array([0, -0.09, 0.08])
        Fly["legs"][k]["pitch"] = -20
    for k in ("lh", "rh"):
        Fly["legs"][k]["d"] = np.array([0, 0.10, 0.07])
        Fly["legs"][k]["pitch"] = 40
    Fly["ear"] = -28
    Fly["ear2"] = -15
    Land = Copy(N)
    Land["pitch"] = -10
    Land["hz"] = -0.015
    for k in ("lf", "rf"):
        Land["legs"][k]["d"] = np.array([0, -0.04, 0.0])
    for k in ("lh", "rh"):
        Land["legs"][k]["d"] = np.array([0, 0.03, 0.05])
    Land["ear"] = 6
    # Touch-down at frame 15 (0.5 s): the trail plays the clip at 0.71 speed for a 0.71 s flight.
    F0 = Blend([(0, N), (2, Push), (7, Fly), (12, Fly), (15, Land), (25, N)])

    def F(i):
        f = F0(i)
        return Life(f, i, n, wag=(10, 8, 6), rate=1.2, lift=18)

    return F, n


def Attack(bk):
    """A wary bark at a stranger: front down, head forward, two barks, stiff tail."""
    N = Stand()
    W = Copy(N)
    W["pitch"] = -12
    W["hz"] = -0.03
    W["neck"] = 6
    W["head"] = 4
    W["ear"] = 10
    W["ear_out"] = -8
    for k, s in (("lf", 1), ("rf", -1)):
        W["legs"][k]["d"] = np.array([s * 0.02, -0.05, 0])
    for k, s in (("lh", 1), ("rh", -1)):
        W["legs"][k]["d"] = np.array([s * 0.01, 0.02, 0])
    n = 45
    F0 = Blend([(0, N), (6, W), (40, W), (44, N)])

    def F(i):
        f = F0(i)
        for at in (9, 24):
            b = np.clip(1 - abs(i - at - 2) / 4, 0, 1)
            f["jaw"] -= 30 * b
            f["neck"] += 6 * b
            f["head"] += 6 * b
            f["hz"] += 0.008 * b
            f["ear"] -= 8 * b
        return Life(f, i, n, wag=(6, 4, 3), rate=4.0, lift=28)

    return F, n


def DogLie(bk):
    N, Ly = Stand(), Lie(bk)
    n = 90
    down = 20

    def F(i):
        if i <= down:
            t = i / down
            f = Travel(Lerp(N, Ly, Ease(t)), N, Ly, t)
        else:
            f = Copy(Ly)
            f["head_roll"] = 7 * np.sin(2 * np.pi * (i - down) / (n - down))
            f["head_yaw"] = 6 * np.sin(2 * np.pi * (i - down) / (n - down) + 1)
        return Life(f, i, n, wag=(20, 14, 10), rate=2.0, lift=f["tail_lift"], blinks=(1.8,),
                    cycles=3)

    return F, n


def AfterClean(bk):
    """The shake after a bath: a wave of roll from the head to the tail, ears flapping."""
    n = 45
    N = Stand()

    def F(i):
        f = Copy(N)
        env = np.sin(np.pi * np.clip((i - 3) / 36, 0, 1)) ** 0.7
        w = 2 * np.pi * 5.0 * i / FPS
        f["head_roll"] = 30 * env * np.sin(w)
        f["neck_yaw"] = 8 * env * np.sin(w - 0.3)
        f["chest_roll"] = 20 * env * np.sin(w - 0.7)
        f["roll"] = 10 * env * np.sin(w - 1.2)
        f["tail"] = tuple(35 * env * np.sin(w - 1.6 - 0.6 * k) for k in range(3))
        f["ear_out"] = 40 * env * abs(np.sin(w - 0.4))
        f["ear"] = -20 * env * np.sin(w - 0.4)
        f["hz"] = -0.01 * env
        f["closed"] = 1.0 if env > 0.3 else 0.0
        f["tail_lift"] = 10
        return f

    return F, n


# Clips are baked at twice their frame rate: a galloping paw travels 17 cm a frame and a shake
# turns the body 60 degrees, and blending joints over such a step swings a paw or a shoulder
# through the floor between samples.
STEPS = 2


def AllClips(bk):
    """Every clip, baked; and the natural ground speed of each gait in m/s."""
    out = {}
    speeds = {}
    for name, maker in (("idleStand", Idle), ("Sit", SitClip), ("SitToStand", SitToStand),
                        ("Sleep", SleepClip), ("Wake", Wake), ("Pee", Pee), ("Eat", Eat),
                        ("FoodDone", FoodDone), ("BallPick", BallPick), ("Dig", Dig),
                        ("Jump", Jump), ("Attack", Attack), ("DogLie", DogLie),
                        ("AfterClean", AfterClean)):
        F, n = maker(bk)
        # Loops get one extra frame equal to their first, so they close exactly.
        n = n + 1 if name in ("idleStand", "Dig") else n
        out[name] = bk.Frames(lambda i: F(i / STEPS), STEPS * (n - 1) + 1)
    for name, gait, mood in (("Walk", clips.Trot(bk, 1.2), "happy"),
                             ("HungryWalk", clips.WalkSlow(bk, 1.0), "hungry"),
                             ("Crawl", clips.Crawl(bk, 0.8), "crawl"),
                             ("Run", clips.Gallop(bk, 3.3), "happy"),
                             ("DogRun", clips.Gallop(bk, 5.0, step=1.1, duty=0.16), "happy")):
        F, n = clips.GaitClip(bk, gait, mood)
        # One extra frame closes the loop exactly (its pose equals frame 0).
        out[name] = bk.Frames(lambda i: F(i / STEPS), STEPS * n + 1)
        speeds[name] = round(gait.Speed(), 3)
    return out, speeds
