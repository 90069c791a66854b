"""The dog skeleton: joint names, rest positions from a breed's layout, forward and inverse kinematics.

Every joint rests with identity rotation, so a pose is a rotation per joint about its own rest
position. Frame: Z up, dog faces -Y; angles in degrees. Pitch > 0 lifts the front, yaw > 0 turns
toward the dog's left (+X), roll > 0 lowers the dog's left side.
"""

import numpy as np

import field

SIDES = ("L", "R")


def Rx(a):
    a = np.radians(a)
    c, s = np.cos(a), np.sin(a)
    return np.array([[1, 0, 0], [0, c, -s], [0, s, c]])


def Ry(a):
    a = np.radians(a)
    c, s = np.cos(a), np.sin(a)
    return np.array([[c, 0, s], [0, 1, 0], [-s, 0, c]])


def Rz(a):
    a = np.radians(a)
    c, s = np.cos(a), np.sin(a)
    return np.array([[c, -s, 0], [s, c, 0], [0, 0, 1]])


def Rot(pitch=0.0, yaw=0.0, roll=0.0):
    """Pitch lifts the front (-Y) up, yaw turns to +X, roll lowers +X."""
    return Rz(yaw) @ Ry(-roll) @ Rx(-pitch)


def Align(u, v):
    """Smallest rotation taking direction u to direction v."""
    u = u / np.linalg.norm(u)
    v = v / np.linalg.norm(v)
    c = np.cross(u, v)
    d = float(u @ v)
    if d < -0.999999:
        return Rx(180)
    k = np.array([[0, -c[2], c[1]], [c[2], 0, -c[0]], [-c[1], c[0], 0]])
    return np.eye(3) + k + k @ k / (1.0 + d)


class Skeleton:
    """Joint names, parents and rest positions for one breed."""

    def __init__(self, L, eyes, ears, tail, sockets):
        self.L = L
        J = []

        def Add(name, parent, pos):
            J.append((name, parent, np.asarray(pos, float)))

        Add("root", None, (0, 0, 0))
        Add("hips", "root", L.rump)
        spine = 0.5 * (L.chest + L.rump)
        Add("spine", "hips", spine)
        Add("chest", "spine", L.chest)
        Add("neck", "chest", L.neck0)
        Add("head", "neck", L.neck1 + field.V(0, -0.01, 0.01))
        Add("jaw", "head", L.Rel((0, -0.06, -0.075)))
        Add("tongue", "jaw", L.Rel((0, -0.13 - L.mz, -0.095)))
        Add("socket_mouth", "jaw", L.Rel((0, -0.21 - L.mz, -0.1)))
        Add("lids", "head", L.Rel((0, -0.05, 0.0)))
        Add("socket_hat", "head", sockets["hat"])
        Add("socket_face", "head", sockets["face"])
        Add("socket_neck", "neck", sockets["neck"])
        Add("tail1", "hips", tail[0])
        Add("tail2", "tail1", tail[1])
        Add("tail3", "tail2", tail[2])
        for s, sx in (("L", 1), ("R", -1)):
            m = np.array([sx, 1, 1])
            Add("eye_" + s, "head", eyes * m)
            Add("ear1_" + s, "head", ears[0] * m)
            Add("ear2_" + s, "ear1_" + s, ears[1] * m)
            Add("arm_" + s, "chest", L.shoulder * m)
            Add("forearm_" + s, "arm_" + s, L.elbow * m)
            Add("hand_" + s, "forearm_" + s, L.wrist * m)
            Add("thigh_" + s, "hips", L.hip * m)
            Add("shin_" + s, "thigh_" + s, L.knee * m)
            Add("foot_" + s, "shin_" + s, L.ankle * m)
        self.names = [j[0] for j in J]
        self.index = {n: i for i, n in enumerate(self.names)}
        self.parent = [self.index[j[1]] if j[1] else -1 for j in J]
        self.rest = np.array([j[2] for j in J])

    def Offset(self, i):
        p = self.parent[i]
        return self.rest[i] - (self.rest[p] if p >= 0 else 0.0)


class Pose:
    """World rotations and positions of every joint, built parent first.

    Callers set local rotations (Local), extra local moves (Move), or solve legs in world space.
    """

    def __init__(self, sk):
        self.sk = sk
        n = len(sk.names)
        self.local = [np.eye(3) for _ in range(n)]
        self.move = np.zeros((n, 3))
        self.world = None
        self.pos = None
        self.ik = {}

    def Local(self, name, R):
        i = self.sk.index[name]
        self.local[i] = R @ self.local[i]

    def Move(self, name, v):
        self.move[self.sk.index[name]] += v

    def Leg(self, side, front, target, paw_pitch=0.0, splay=0.0):
        """Put the paw's joint (wrist or ankle) at a world target; the elbow bends back, knee forward."""
        self.ik[(side, front)] = (np.asarray(target, float), paw_pitch, splay)

    def Solve(self):
        sk = self.sk
        n = len(sk.names)
        W = [None] * n
        P = np.zeros((n, 3))
        legs = {}
        for (side, front), v in self.ik.items():
            names = (("arm_", "forearm_", "hand_") if front else ("thigh_", "shin_", "foot_"))
            names = tuple(x + side for x in names)
            legs[sk.index[names[0]]] = (side, front, names, v)
        done = set()
        for i in range(n):
            if i in done:
                continue
            p = sk.parent[i]
            Wp = W[p] if p >= 0 else np.eye(3)
            Pp = P[p] if p >= 0 else np.zeros(3)
            W[i] = Wp @ self.local[i]
            P[i] = Pp + Wp @ (sk.Offset(i) + self.move[i])
            if i in legs:
                side, front, names, (target, paw_pitch, splay) = legs[i]
                a, b, c = (sk.index[x] for x in names)
                self.SolveLeg(W, P, a, b, c, target, front, paw_pitch, splay, Wp)
                done.update((a, b, c))
        self.world = W
        self.pos = P
        return self

    def SolveLeg(self, W, P, a, b, c, target, front, paw_pitch, splay, Wp):
        sk = self.sk
        P[a] = P[sk.parent[a]] + Wp @ (sk.Offset(a) + self.move[a])
        r_upper = sk.rest[b] - sk.rest[a]
        r_lower = sk.rest[c] - sk.rest[b]
        l1, l2 = np.linalg.norm(r_upper), np.linalg.norm(r_lower)
        d = target - P[a]
        dist = np.linalg.norm(d)
        dist = np.clip(dist, abs(l1 - l2) + 1e-4, (l1 + l2) * 0.9995)
        dn = d / np.linalg.norm(d)
        # Bend plane: contains the reach and a hint (elbow back = +Y, knee forward = -Y).
        hint = np.array([0.0, 1.0 if front else -1.0, 0.0])
        hint = Rz(splay * (1 if sk.rest[a][0] > 0 else -1)) @ hint
        hint = hint - dn * (hint @ dn)
        hint /= np.linalg.norm(hint)
        x = (l1 * l1 - l2 * l2 + dist * dist) / (2 * dist)
        h = np.sqrt(max(l1 * l1 - x * x, 0.0))
        elbow = P[a] + dn * x + hint * h
        end = P[a] + dn * dist
        # Upper bone: rest direction (in rest = world axes) to the solved direction.
        Ra = Align(r_upper, elbow - P[a])
        W[a] = Ra
        P[b] = elbow
        Rb = Align(Ra @ r_lower, end - elbow) @ Ra
        W[b] = Rb
        P[c] = end
        W[c] = Rot(pitch=paw_pitch)
        self.local[a] = Wp.T @ W[a]
        self.local[b] = W[a].T @ W[b]
        self.local[c] = W[b].T @ W[c]

    def LocalRotations(self):
        """Local rotation matrices as stored in the file (parent relative)."""
        out = []
        for i, p in enumerate(self.sk.parent):
            Wp = self.world[p] if p >= 0 else np.eye(3)
            out.append(Wp.T @ self.world[i])
        return out

    def Skin(self):
        """4x4 skinning matrices world * inverse(bind) per joint, for previews and checks."""
        M = np.zeros((len(self.sk.names), 4, 4))
        for i in range(len(M)):
            M[i, :3, :3] = self.world[i]
            M[i, :3, 3] = self.pos[i] - self.world[i] @ self.sk.rest[i]
            M[i, 3, 3] = 1
        return M
