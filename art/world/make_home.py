"""Builds the home garden: ground and hills, fence, house, kennels, trees, flowers, pond, the
dog-detail stage and the four corners (bath, food, dressing, throwing lawn).

Run by `art/build home`: blender -b ... --python make_home.py -- OUT_DIR PREVIEW_DIR

All pieces share the garden's frame: origin at the middle of the lawn, the house at the back
(+Y in Blender, -Z in glTF), the gate at the front. Each piece is its own .glb and is placed at the
origin of the scene; marker nodes (empties) inside a piece give the spots that cameras and dogs
use.
"""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import kit  # noqa: E402
from kit import ball, box, cyl, disc, empty, extrude_shape, torus, tube  # noqa: E402

FENCE_X, FENCE_Y = 20.0, 15.0  # half extents of the fenced lawn
GRASS = "#8fd16a"
GRASS_DARK = "#6fbf52"
WOOD = "#c98d57"
WOOD_DARK = "#9c6635"
WHITE = "#fffaf0"
CREAM = "#fff1d6"
STONE = "#d9d2c5"

HOUSE = (0.0, 11.5)
KENNELS_X = (-16.5, -14.0, -11.5, -9.0, -6.5)
KENNELS_Y = 11.0
POND = (13.5, 9.0, 3.0)
STAGE = (0.0, 0.0)
BATH = (-13.5, -7.0)
FOOD = (-4.5, -9.5)
DRESSING = (5.0, -9.5)
THROW = (14.0, -9.0)


def rel(base, dx, dy, z=0.0):
    return (base[0] + dx, base[1] + dy, z)


# ---------------------------------------------------------------- ground


def hill_height(x, y):
    """Flat inside the fence, rising into soft rolling hills beyond it."""
    dx = max(abs(x) - FENCE_X - 2.0, 0.0)
    dy = max(abs(y) - FENCE_Y - 2.0, 0.0)
    d = math.hypot(dx, dy)
    roll = 1.2 * math.sin(x * 0.09 + 1.0) * math.cos(y * 0.11) + 0.8 * math.sin(x * 0.21 + y * 0.13)
    return min(d * 0.35, 9.0) + (roll + 1.5) * min(d / 10.0, 1.0)


def ground():
    """Lawn (the walkable 'Ground'), a ring of hills round it, and the stepping-stone path."""
    def lawn_col(x, y, z):
        stripe = int((x + 100) / 2.5) % 2
        return "#93d46c" if stripe else "#7dc25a"
    lawn = kit.grid(2 * FENCE_X + 1.0, 2 * FENCE_Y + 1.0, 41, 31, lambda x, y: 0.0, lawn_col,
                    name="Lawn")

    def hills_col(x, y, z):
        if z > 6.0:
            return "#7cc257"
        return "#9bd56f" if (int(x / 7) + int(y / 7)) % 2 else "#8acb62"
    hills = kit.grid(200.0, 200.0, 50, 50, hill_height, hills_col, name="Hills")
    # The lawn sits a hair above the hills so the two never fight where they overlap.
    lawn.location.z = 0.005
    # Punch the hills' faces that lie under the lawn: nothing there is ever seen.
    import bmesh
    bm = bmesh.new()
    bm.from_mesh(hills.data)
    under = [f for f in bm.faces if all(abs(v.co.x) < FENCE_X - 1 and abs(v.co.y) < FENCE_Y - 1
                                        for v in f.verts)]
    bmesh.ops.delete(bm, geom=under, context="FACES")
    bm.to_mesh(hills.data)
    bm.free()

    stones = []
    path = [(0.0, -FENCE_Y + 0.3), (0.6, -12.0), (1.6, -9.0), (2.6, -6.0), (2.8, -3.0),
            (2.4, 0.0), (1.6, 3.0), (0.6, 6.0), (0.0, 9.0)]
    for (x0, y0), (x1, y1) in zip(path, path[1:]):
        for k in range(3):
            t = k / 3
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            r = 0.42 + 0.08 * math.sin(x * 7 + y * 3)
            stones.append(cyl(r, 0.06, (x, y, -0.01), STONE, verts=12, bevel=0.025, segs=1,
                              shade=0.1, name="stone"))
    path_obj = kit.merge_into(stones, "Path")
    return [lawn, hills, path_obj]


# ---------------------------------------------------------------- fence


def fence():
    parts = []
    picket = [(-0.055, 0.0), (0.055, 0.0), (0.055, 0.78), (0.0, 0.9), (-0.055, 0.78)]

    def run(a, b, gate=None):
        (x0, y0), (x1, y1) = a, b
        length = math.hypot(x1 - x0, y1 - y0)
        ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
        n = int(length / 0.36)
        for i in range(n + 1):
            t = i / n
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            if gate and gate[0] < (x if y0 == y1 else y) < gate[1]:
                continue
            if i % 7 == 0:
                parts.append(box((0.14, 0.14, 1.05), (x, y, 0.52), WHITE, bevel=0.03, segs=1,
                                 name="post"))
            else:
                parts.append(extrude_shape(picket, 0.03, WHITE, (x, y, 0.0), (0, 0, ang + 90 + 90),
                                           name="picket"))
        for z in (0.3, 0.65):
            if gate:
                g0, g1 = gate
                segs = [((x0, y0), (g0, y0)), ((g1, y0), (x1, y1))] if y0 == y1 else \
                       [((x0, y0), (x0, g0)), ((x0, g1), (x1, y1))]
            else:
                segs = [((x0, y0), (x1, y1))]
            for (sx0, sy0), (sx1, sy1) in segs:
                seg_len = math.hypot(sx1 - sx0, sy1 - sy0)
                parts.append(box((seg_len, 0.05, 0.08), ((sx0 + sx1) / 2, (sy0 + sy1) / 2 + 0.04, z),
                                 WHITE, rot=(0, 0, ang), bevel=0.015, segs=1, name="rail"))

    X, Y = FENCE_X, FENCE_Y
    run((-X, -Y), (X, -Y), gate=(-1.1, 1.1))
    run((-X, Y), (X, Y))
    run((-X, -Y), (-X, Y))
    run((X, -Y), (X, Y))
    # The gate: an arch of flowers over the opening.
    parts.append(torus(1.25, 0.09, (0, -Y, 1.05), "#78c850", rot=(90, 0, 0), major=20, minor=6,
                       arc=180))
    for i in range(9):
        a = math.pi * i / 8
        col = ("#ff86b0", "#ffd43b", "#ffffff")[i % 3]
        parts.append(ball(0.13, (1.25 * math.cos(a), -Y, 1.05 + 1.25 * math.sin(a)), col,
                          subdiv=1, shade=0.1))
    for sx in (-1.25, 1.25):
        parts.append(box((0.16, 0.16, 1.1), (sx, -Y, 0.55), WHITE, bevel=0.04, segs=1))
    return [kit.merge_into(parts, "Fence")]


# ---------------------------------------------------------------- house


def window(parts, x, y, z, w=0.9, h=1.0, rot=0.0, box_flowers=True):
    """A four-pane window with a white frame and a flower box, on a wall facing -Y."""
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))

    def at(dx, dy, dz):
        return (x + dx * c - dy * s, y + dx * s + dy * c, z + dz)
    parts.append(box((w + 0.16, 0.12, h + 0.16), at(0, -0.02, 0), WHITE, rot=(0, 0, rot),
                     bevel=0.05, segs=2))
    parts.append(box((w, 0.1, h), at(0, -0.05, 0), "#9fdcff", rot=(0, 0, rot), bevel=0.03,
                     segs=1, shade=0.0))
    parts.append(box((w, 0.12, 0.06), at(0, -0.07, 0), WHITE, rot=(0, 0, rot), bevel=0.02, segs=1))
    parts.append(box((0.06, 0.12, h), at(0, -0.07, 0), WHITE, rot=(0, 0, rot), bevel=0.02, segs=1))
    if box_flowers:
        parts.append(box((w + 0.2, 0.26, 0.2), at(0, -0.16, -h / 2 - 0.12), "#e2705a",
                         rot=(0, 0, rot), bevel=0.05, segs=1))
        for i in range(5):
            col = ("#ff86b0", "#ffd43b", "#ff5f6d", "#ffffff", "#a58cf0")[i]
            parts.append(ball(0.1, at(-w / 2 + 0.1 + i * (w - 0.2) / 4, -0.18, -h / 2 + 0.02),
                              col, subdiv=1, shade=0.1))


def house():
    x0, y0 = HOUSE
    W, D, H = 6.4, 4.4, 2.9
    parts = []
    # Walls, a skirting of stone and the roof.
    parts.append(box((W, D, H), (x0, y0, H / 2 + 0.2), CREAM, bevel=0.18, segs=3, shade=0.12))
    parts.append(box((W + 0.2, D + 0.2, 0.4), (x0, y0, 0.2), "#c9b9a3", bevel=0.1, segs=2))
    roof_h = 2.3
    slope = math.degrees(math.atan2(roof_h, D / 2 + 0.5))
    slab = math.hypot(roof_h, D / 2 + 0.5) + 0.25
    for side in (-1, 1):
        parts.append(box((W + 0.9, slab, 0.32),
                         (x0, y0 + side * (D / 4 + 0.12), H + 0.2 + roof_h / 2 - 0.05),
                         "#ef6a4f", rot=(-side * slope, 0, 0), bevel=0.14, segs=3, shade=0.1))
    parts.append(cyl(0.2, W + 1.0, (x0 - W / 2 - 0.5, y0, H + 0.2 + roof_h + 0.08), "#d9543d",
                     rot=(0, 90, 0), verts=12, shade=0.0))
    # Gable triangles filling the ends of the roof.
    tri = [(-D / 2 - 0.02, 0.0), (D / 2 + 0.02, 0.0), (0.0, roof_h - 0.15)]
    for side in (-1, 1):
        parts.append(extrude_shape(tri, 0.2, CREAM, (x0 + side * (W / 2 - 0.1), y0, H + 0.2),
                                   (0, 0, 90)))
    # A round attic window in each gable and a chimney.
    for side in (-1, 1):
        parts.append(cyl(0.36, 0.12, (x0 + side * (W / 2 + 0.0), y0, H + 1.0), WHITE, rot=(0, 90, 0),
                         verts=16, bevel=0.03, segs=1))
        parts.append(cyl(0.27, 0.14, (x0 + side * (W / 2 + 0.0), y0, H + 1.0), "#9fdcff",
                         rot=(0, 90, 0), verts=16, shade=0.0))
    parts.append(box((0.7, 0.7, 1.9), (x0 + 1.8, y0 + 0.9, H + 2.35), "#d9785a", bevel=0.08, segs=2))
    parts.append(box((0.86, 0.86, 0.22), (x0 + 1.8, y0 + 0.9, H + 3.35), "#b75a41", bevel=0.06,
                     segs=2))
    # Front: door with arch, step, lamp; windows either side.
    fy = y0 - D / 2
    parts.append(box((1.3, 0.2, 2.0), (x0, fy - 0.02, 1.2), WHITE, bevel=0.06, segs=2))
    parts.append(box((1.05, 0.2, 1.85), (x0, fy - 0.06, 1.15), "#5fb65a", bevel=0.08, segs=2))
    parts.append(cyl(0.525, 0.2, (x0, fy - 0.06, 2.05), "#5fb65a", rot=(90, 0, 0), verts=20))
    parts.append(torus(0.6, 0.08, (x0, fy - 0.1, 2.05), WHITE, rot=(90, 0, 0), major=16, minor=6,
                       arc=180))
    parts.append(ball(0.07, (x0 + 0.35, fy - 0.2, 1.2), "#ffd43b", subdiv=1))
    parts.append(cyl(0.16, 0.04, (x0, fy - 0.14, 1.85), "#9fdcff", rot=(90, 0, 0), verts=14,
                     shade=0.0))
    parts.append(torus(0.16, 0.03, (x0, fy - 0.17, 1.85), WHITE, rot=(90, 0, 0), major=14,
                       minor=5))
    parts.append(box((1.9, 0.9, 0.22), (x0, fy - 0.45, 0.11), "#c9b9a3", bevel=0.06, segs=2))
    for sx in (-1.9, 1.9):
        window(parts, x0 + sx, fy, 1.6)
    # Back and side windows so the house reads from every camera.
    for sx in (-1.6, 1.6):
        window(parts, x0 + sx, y0 + D / 2, 1.6, rot=180, box_flowers=False)
    window(parts, x0 - W / 2, y0, 1.6, rot=-90)
    window(parts, x0 + W / 2, y0, 1.6, rot=90)
    # A paw-print plaque on the door.
    parts.append(cyl(0.17, 0.05, (x0, fy - 0.14, 1.42), "#ffd43b", rot=(90, 0, 0), verts=16,
                     bevel=0.02, segs=1))
    for dx, dz, r in ((0, -0.026, 0.055), (-0.065, 0.052, 0.024), (-0.021, 0.08, 0.024),
                      (0.021, 0.08, 0.024), (0.065, 0.052, 0.024)):
        parts.append(cyl(r, 0.03, (x0 + dx, fy - 0.18, 1.42 + dz), "#9c6635", rot=(90, 0, 0),
                         verts=10))
    return [kit.merge_into(parts, "House")]


# ---------------------------------------------------------------- kennels


def kennel(parts, x, y, roof_col):
    w, d, h = 1.15, 1.25, 0.85
    parts.append(box((w, d, h), (x, y, h / 2), "#f5d7a1", bevel=0.07, segs=2, shade=0.15))
    slope = 38
    slab = (w / 2 + 0.18) / math.cos(math.radians(slope))
    for side in (-1, 1):
        parts.append(box((slab, d + 0.22, 0.1),
                         (x + side * slab / 2 * math.cos(math.radians(slope)) * 0.98,
                          y, h + slab / 2 * math.sin(math.radians(slope)) - 0.02),
                         roof_col, rot=(0, side * slope, 0), bevel=0.04, segs=2, shade=0.1))
    tri = [(-w / 2, 0.0), (w / 2, 0.0), (0.0, w / 2 * math.tan(math.radians(slope)))]
    for sy in (-1, 1):
        parts.append(extrude_shape(tri, 0.06, "#f5d7a1", (x, y + sy * (d / 2 - 0.03), h - 0.01)))
    # The arched doorway: a dark opening and a white trim.
    fy = y - d / 2
    parts.append(box((0.5, 0.04, 0.42), (x, fy - 0.01, 0.28), "#4a3426", bevel=0.02, segs=1,
                     shade=0.0))
    parts.append(cyl(0.25, 0.04, (x, fy - 0.01, 0.49), "#4a3426", rot=(90, 0, 0), verts=16,
                     shade=0.0))
    parts.append(torus(0.29, 0.035, (x, fy - 0.03, 0.49), WHITE, rot=(90, 0, 0), major=14,
                       minor=6, arc=180))
    # A bone-shaped name plate over the door.
    parts.append(box((0.36, 0.05, 0.1), (x, fy - 0.03, 0.72), WHITE, bevel=0.03, segs=1))
    for dx in (-0.18, 0.18):
        for dz in (-0.04, 0.04):
            parts.append(ball(0.045, (x + dx, fy - 0.03, 0.72 + dz), WHITE, subdiv=1, shade=0.0))
    # A cushion peeking out and a bowl beside.
    parts.append(ball(0.3, (x, y - 0.2, 0.07), "#ff9aa8", scale=(1.2, 1.0, 0.22), subdiv=2))


def kennels():
    parts = []
    roofs = ("#ff5f6d", "#55bdf2", "#ffb72e", "#62c04d", "#a58cf0")
    for x, roof in zip(KENNELS_X, roofs):
        kennel(parts, x, KENNELS_Y, roof)
    return [kit.merge_into(parts, "Kennels")]


# ---------------------------------------------------------------- trees and flowers


def tree(parts, x, y, scale=1.0, kind=0, seed=0, detail=2):
    r = kit.random.Random(seed)
    greens = ("#62b84a", "#74c553", "#58a843", "#82cf5c")
    if kind == 0:  # round broadleaf
        parts.append(cyl(0.22 * scale, 1.7 * scale, (x, y, -0.05), "#9c6635", verts=8,
                         r2=0.16 * scale, shade=0.3))
        for k in range(3):
            a = k * 2.1 + seed
            crown = ball(1.15 * scale * r.uniform(0.85, 1.1),
                         (x + 0.55 * scale * math.cos(a), y + 0.55 * scale * math.sin(a),
                          (2.4 + 0.45 * k) * scale), greens[(seed + k) % 4], subdiv=detail,
                         shade=0.35)
            kit.jitter_verts(crown, 0.06 * scale, seed + k)
            parts.append(crown)
    elif kind == 1:  # tall pine of three stacked cones
        parts.append(cyl(0.18 * scale, 1.0 * scale, (x, y, -0.05), "#9c6635", verts=8, shade=0.3))
        for k in range(3):
            parts.append(cyl((1.3 - 0.32 * k) * scale, 1.5 * scale, (x, y, (0.8 + 0.9 * k) * scale),
                             ("#3f9a4a", "#4aa853", "#57b75e")[k], verts=12, r2=0.08 * scale,
                             shade=0.35, bevel=0.05 * scale, segs=1))
    else:  # fruit tree: round crown with red apples
        parts.append(cyl(0.2 * scale, 1.5 * scale, (x, y, -0.05), "#9c6635", verts=8, shade=0.3))
        crown = ball(1.3 * scale, (x, y, 2.4 * scale), "#6cc04f", subdiv=detail, shade=0.35,
                     scale=(1, 1, 0.9))
        kit.jitter_verts(crown, 0.06 * scale, seed)
        parts.append(crown)
        for k in range(6):
            a = k * 1.05 + seed
            parts.append(ball(0.12 * scale, (x + 1.1 * scale * math.cos(a),
                                             y + 1.1 * scale * math.sin(a),
                                             (2.2 + 0.3 * math.sin(k * 2.3)) * scale),
                              "#ff5f6d", subdiv=1, shade=0.1))


def bush(parts, x, y, scale=1.0, seed=0, flowers=True):
    r = kit.random.Random(seed)
    for k in range(3):
        b = ball(0.55 * scale * r.uniform(0.8, 1.1), (x + (k - 1) * 0.45 * scale, y,
                                                       0.35 * scale), "#5fb548", subdiv=2,
                 shade=0.35, scale=(1, 1, 0.85))
        kit.jitter_verts(b, 0.03 * scale, seed + k)
        parts.append(b)
    if flowers:
        for k in range(4):
            parts.append(ball(0.08 * scale, (x + r.uniform(-0.8, 0.8) * scale,
                                             y - 0.45 * scale, r.uniform(0.3, 0.7) * scale),
                              ("#ff86b0", "#ffffff")[k % 2], subdiv=1, shade=0.0))


def trees():
    parts = []
    spots = [(-18.0, 13.0, 1.1, 0), (-18.0, -2.0, 1.0, 2), (-18.5, -13.0, 0.9, 1),
             (18.0, 13.5, 1.0, 1), (18.0, 1.5, 1.05, 0), (7.0, 13.5, 0.9, 2),
             (-4.8, 13.5, 0.8, 1), (9.0, -13.5, 0.8, 0), (-9.0, -13.5, 0.8, 2),
             (18.5, -13.5, 0.85, 0)]
    for i, (x, y, s, k) in enumerate(spots):
        tree(parts, x, y, s, k, seed=i)
    # Beyond the fence: a ring of trees on the hills hides the far distance.
    for i in range(34):
        a = 2 * math.pi * i / 34 + 0.07 * math.sin(i * 3.1)
        rx, ry = 34 + 6 * math.sin(i * 1.7), 28 + 5 * math.cos(i * 2.3)
        x, y = rx * math.cos(a), ry * math.sin(a)
        # Far off, rougher crowns do: they cost a quarter of the near trees' triangles.
        tree(parts, x, y, 1.3 + 0.3 * math.sin(i), i % 2, seed=100 + i, detail=1)
    for p in parts:
        if p.location.z < 5 and (abs(p.location.x) > FENCE_X + 2 or abs(p.location.y) > FENCE_Y + 2):
            p.location.z += hill_height(p.location.x, p.location.y) - 0.15
    bushes = []
    for i, (x, y) in enumerate(((-19.0, 6.0), (19.0, 6.0), (-19.0, -8.0), (19.0, -4.0),
                                (-3.6, 9.6), (3.6, 9.6), (10.0, 13.8), (-2.5, -14.2),
                                (2.5, -14.2))):
        bush(bushes, x, y, 1.0, seed=i)
    return [kit.merge_into(parts, "Trees"), kit.merge_into(bushes, "Bushes")]


def flower(parts, x, y, col, h=0.32, seed=0):
    parts.append(cyl(0.015, h, (x, y, 0.0), "#4e9a34", verts=4, shade=0.0))
    head = cyl(0.095, 0.03, (x, y, h), col, verts=8, shade=0.0)
    parts.append(head)
    parts.append(cyl(0.035, 0.045, (x, y, h + 0.005), "#ffd43b", verts=6, shade=0.0))


def flowers():
    parts = []
    r = kit.random.Random(7)
    palette = ("#ff86b0", "#ff5f6d", "#ffffff", "#a58cf0", "#ffb72e", "#55bdf2")

    def bed(x, y, w, d, n, soil=True):
        if soil:
            parts.append(box((w, d, 0.14), (x, y, 0.04), "#8a5a3a", bevel=0.06, segs=2,
                             shade=0.1))
            parts.append(box((w + 0.16, d + 0.16, 0.1), (x, y, 0.03), "#d9d2c5", bevel=0.04,
                             segs=1, shade=0.1))
        for i in range(n):
            fx = x + r.uniform(-w / 2 + 0.12, w / 2 - 0.12)
            fy = y + r.uniform(-d / 2 + 0.1, d / 2 - 0.1)
            flower(parts, fx, fy, palette[i % len(palette)], r.uniform(0.25, 0.42))

    bed(HOUSE[0] - 2.1, HOUSE[1] - 2.85, 2.0, 0.7, 12)
    bed(HOUSE[0] + 2.1, HOUSE[1] - 2.85, 2.0, 0.7, 12)
    bed(-19.2, 2.0, 0.8, 5.0, 18)
    bed(19.2, -7.5, 0.8, 5.0, 18)
    bed(-10.0, -14.4, 4.0, 0.7, 14)
    bed(6.0, 14.3, 5.0, 0.7, 16)
    # Loose clumps on the lawn, away from the dogs' paths.
    for cx, cy in ((-6.0, 4.0), (7.0, 5.0), (-9.0, -2.0), (9.5, -3.0), (-2.0, -12.5)):
        for i in range(6):
            flower(parts, cx + r.uniform(-0.5, 0.5), cy + r.uniform(-0.5, 0.5),
                   palette[(i + int(cx)) % len(palette)], r.uniform(0.2, 0.3))
    return [kit.merge_into(parts, "Flowers")]


# ---------------------------------------------------------------- garden furniture


def furniture():
    """A bench by the pond, a bird bath by the stage and a wheelbarrow of flowers."""
    parts = []
    bx, by = POND[0] - 4.2, POND[1] - 1.0
    for k in range(3):
        parts.append(box((1.6, 0.16, 0.06), (bx, by - 0.2 + k * 0.2, 0.45), WOOD, bevel=0.025,
                         segs=1))
    for k in range(2):
        parts.append(box((1.6, 0.06, 0.14), (bx, by + 0.25, 0.65 + k * 0.2), WOOD,
                         rot=(-10, 0, 0), bevel=0.025, segs=1))
    for sx in (-0.65, 0.65):
        parts.append(box((0.08, 0.5, 0.08), (bx + sx, by, 0.4), "#5a5f6e", bevel=0.02, segs=1))
        for sy in (-0.2, 0.2):
            parts.append(box((0.07, 0.07, 0.42), (bx + sx, by + sy, 0.2), "#5a5f6e", bevel=0.02,
                             segs=1))
    # Bird bath with a little bird.
    tx, ty = STAGE[0] - 3.2, STAGE[1] + 1.8
    parts.append(cyl(0.3, 0.08, (tx, ty, 0.0), STONE, verts=14, bevel=0.03, segs=1))
    parts.append(cyl(0.1, 0.8, (tx, ty, 0.05), STONE, verts=10, r2=0.07))
    parts.append(lathe_bowl(tx, ty))
    parts.append(disc(0.36, (tx, ty, 0.93), "#7fd0f5", verts=16))
    parts.append(ball(0.07, (tx + 0.3, ty, 1.02), "#55bdf2", subdiv=2, scale=(1.3, 1, 1)))
    parts.append(ball(0.045, (tx + 0.38, ty, 1.1), "#55bdf2", subdiv=1))
    parts.append(cyl(0.015, 0.04, (tx + 0.42, ty, 1.1), "#ffb72e", rot=(0, 90, 0), verts=5))
    # Wheelbarrow full of flowers by the house bed.
    wx, wy = HOUSE[0] + 4.3, HOUSE[1] - 3.4
    parts.append(box((0.9, 0.6, 0.35), (wx, wy, 0.45), "#62c04d", bevel=0.08, segs=2))
    parts.append(cyl(0.18, 0.08, (wx + 0.55, wy - 0.04, 0.18), "#4a3426", rot=(90, 0, 0),
                     verts=14, bevel=0.02, segs=1))
    for sy in (-0.22, 0.22):
        parts.append(box((0.9, 0.05, 0.05), (wx - 0.5, wy + sy, 0.38), WOOD, rot=(0, -12, 0),
                         bevel=0.02, segs=1))
        parts.append(box((0.05, 0.05, 0.3), (wx - 0.3, wy + sy, 0.15), WOOD, bevel=0.02, segs=1))
    r = kit.random.Random(9)
    for k in range(9):
        parts.append(ball(0.09, (wx + r.uniform(-0.35, 0.35), wy + r.uniform(-0.22, 0.22),
                                 0.66 + r.uniform(0, 0.06)),
                          ("#ff86b0", "#ffd43b", "#ffffff", "#a58cf0")[k % 4], subdiv=1,
                          shade=0.0))
    return [kit.merge_into(parts, "Furniture")]


def lathe_bowl(x, y):
    return kit.lathe([(0.0, 0.83), (0.3, 0.83), (0.42, 0.95), (0.44, 0.98), (0.38, 0.97),
                      (0.3, 0.9), (0.0, 0.9)], (x, y, 0.0), STONE, segments=18)


# ---------------------------------------------------------------- pond


def pond():
    x, y, R = POND
    parts = []
    r = kit.random.Random(3)
    # A shallow sandy basin that the water sits in, ringed by round stones.
    parts.append(cyl(R + 0.2, 0.06, (x, y, -0.03), "#e7cf9b", verts=28, shade=0.0))
    for i in range(22):
        a = 2 * math.pi * i / 22
        rr = R + 0.15 + 0.1 * math.sin(i * 2.7)
        rock = ball(r.uniform(0.28, 0.42), (x + rr * math.cos(a), y + rr * math.sin(a), 0.05),
                    ("#cfc8bb", "#bdb5a6", "#e0d9cc")[i % 3], subdiv=1, scale=(1.2, 1.0, 0.6),
                    shade=0.3, rot=(0, 0, math.degrees(a)))
        kit.jitter_verts(rock, 0.04, i)
        parts.append(rock)
    for i in range(5):
        a = r.uniform(0, 2 * math.pi)
        rr = r.uniform(0.6, R - 0.8)
        parts.append(cyl(0.32, 0.02, (x + rr * math.cos(a), y + rr * math.sin(a), 0.085 + 0.004 * i),
                         "#5fb548", verts=12, shade=0.0))
    parts.append(ball(0.12, (x + 0.9, y - 0.6, 0.14), "#ff86b0", subdiv=1, shade=0.0,
                      scale=(1, 1, 0.6)))
    # Reeds and a little wooden jetty.
    for i in range(9):
        a = 0.6 + i * 0.12
        px, py = x + (R + 0.1) * math.cos(a), y + (R + 0.1) * math.sin(a)
        h = r.uniform(0.7, 1.1)
        parts.append(cyl(0.02, h, (px, py, 0.0), "#4e9a34", verts=4, shade=0.0))
        parts.append(ball(0.045, (px, py, h), "#8a5a3a", subdiv=1, scale=(1, 1, 2.2), shade=0.0))
    for k in range(4):
        parts.append(box((0.34, 1.4, 0.08), (x - R + 0.45 + k * 0.38, y - R + 0.6, 0.2),
                         WOOD, rot=(0, 0, 45), bevel=0.03, segs=1))
    land = kit.merge_into(parts, "PondEdge")
    water = cyl(R + 0.05, 0.08, (x, y, 0.0), "#5ec4f0", verts=28, mat=kit.material(
        "Water", alpha=0.82, roughness=0.15), shade=0.0, name="PondWater")
    return [land, water]


# ---------------------------------------------------------------- dog-detail stage


def stage():
    x, y = STAGE
    parts = [cyl(1.7, 0.12, (x, y, 0.0), "#e9b47c", verts=32, bevel=0.05, segs=2, shade=0.2),
             cyl(1.45, 0.03, (x, y, 0.12), "#ffe08a", verts=32, shade=0.0)]
    for i in range(12):
        a = 2 * math.pi * i / 12
        parts.append(box((0.06, 1.15, 0.01), (x + 0.85 * math.cos(a), y + 0.85 * math.sin(a),
                                              0.151), "#ffd06a", rot=(0, 0, math.degrees(a) + 90),
                         bevel=0.0, shade=0.0))
    # Potted flowers round the back of the stage.
    for i in range(5):
        a = math.radians(35 + i * 27.5)
        px, py = x + 2.1 * math.cos(a), y + 2.1 * math.sin(a)
        parts.append(cyl(0.22, 0.36, (px, py, 0.0), "#e2705a", verts=12, r2=0.27, bevel=0.03,
                         segs=1))
        parts.append(ball(0.26, (px, py, 0.45), "#5fb548", subdiv=2, scale=(1, 1, 0.8)))
        for k in range(3):
            b = a + (k - 1) * 0.35
            parts.append(ball(0.07, (px + 0.16 * math.cos(b * 3), py + 0.16 * math.sin(b * 3),
                                     0.62), ("#ff86b0", "#ffffff", "#ffd43b")[(i + k) % 3],
                              subdiv=1, shade=0.0))
    root = kit.merge_into(parts, "Stage")
    empty("DogSpot", (x, y, 0.15), parent=root)
    return [root]


# ---------------------------------------------------------------- bath corner


def bath():
    x, y = BATH
    parts = []
    # A tiled floor in blue and white.
    for i in range(6):
        for j in range(5):
            col = "#dff3ff" if (i + j) % 2 else "#9fd6f5"
            parts.append(box((0.58, 0.58, 0.08), (x - 1.5 + i * 0.6, y - 1.2 + j * 0.6, 0.02),
                             col, bevel=0.02, segs=1, shade=0.05))
    # The tub: a wide, shallow oval tub on little gold feet, with a slatted grate to stand on.
    tx, ty = x, y + 0.2
    parts.append(cyl(1.0, 0.42, (tx, ty, 0.14), "#ffffff", verts=28, r2=1.08, bevel=0.08,
                     segs=2, shade=0.1))
    parts[-1].scale = (1.35, 0.85, 1.0)
    parts.append(torus(1.04, 0.08, (tx, ty, 0.56), "#ffffff", major=28, minor=8))
    parts[-1].scale = (1.35, 0.85, 1.0)
    for sx in (-1, 1):
        for sy in (-1, 1):
            parts.append(ball(0.09, (tx + sx * 1.05, ty + sy * 0.55, 0.1), "#ffd43b", subdiv=1))
    parts.append(disc(0.98, (tx, ty, 0.565), "#7fd0f5", verts=28, scale=(1.35, 0.85, 1)))
    for k in range(7):
        parts.append(box((0.16, 1.1, 0.04), (tx - 0.6 + k * 0.2, ty, 0.6), WOOD, bevel=0.015,
                         segs=1, shade=0.0))
    # Foam round the rim.
    r = kit.random.Random(5)
    for i in range(16):
        a = 2 * math.pi * i / 16 + r.uniform(-0.1, 0.1)
        parts.append(ball(r.uniform(0.1, 0.16), (tx + 1.28 * math.cos(a), ty + 0.78 * math.sin(a),
                                                  0.62), "#ffffff", subdiv=1, shade=0.1))
    # A shower post with its head bent over the tub, and a shelf with soap and a duck.
    px, py = tx + 1.75, ty + 0.6
    parts.append(cyl(0.05, 1.9, (px, py, 0.0), "#c2bbb1", verts=10, shade=0.1))
    parts.append(tube([(px, py, 1.9), (px, py, 2.05), (px - 0.2, py - 0.05, 2.15),
                       (px - 0.55, py - 0.15, 2.1)], 0.05, "#c2bbb1"))
    parts.append(cyl(0.16, 0.1, (px - 0.6, py - 0.15, 1.98), "#55bdf2", verts=14, r2=0.1))
    parts.append(box((0.7, 0.3, 0.06), (px + 0.0, py - 1.4, 0.9), WOOD, bevel=0.02, segs=1))
    parts.append(cyl(0.025, 0.9, (px, py - 1.4, 0.0), WOOD, verts=6))
    parts.append(box((0.2, 0.12, 0.08), (px - 0.15, py - 1.4, 0.97), "#ff86b0", bevel=0.035,
                     segs=2))
    parts.append(ball(0.09, (px + 0.15, py - 1.4, 1.0), "#ffd43b", subdiv=2, scale=(1.2, 1, 0.8)))
    parts.append(ball(0.06, (px + 0.22, py - 1.4, 1.09), "#ffd43b", subdiv=1))
    parts.append(cyl(0.025, 0.05, (px + 0.28, py - 1.4, 1.08), "#ff9a3c", rot=(0, 90, 0), verts=6))
    # A towel rail with a striped towel.
    parts.append(box((0.05, 0.05, 1.1), (x - 1.8, y + 1.0, 0.55), "#c2bbb1", bevel=0.02, segs=1))
    parts.append(box((0.05, 0.05, 1.1), (x - 1.8, y - 0.0, 0.55), "#c2bbb1", bevel=0.02, segs=1))
    parts.append(box((0.05, 1.05, 0.05), (x - 1.8, y + 0.5, 1.05), "#c2bbb1", bevel=0.02, segs=1))
    for k, col in enumerate(("#ff86b0", "#ffffff", "#ff86b0")):
        parts.append(box((0.08, 0.8, 0.2), (x - 1.8, y + 0.5, 0.88 - k * 0.2), col, bevel=0.03,
                         segs=1, shade=0.0))
    root = kit.merge_into(parts, "BathCorner")
    empty("DogSpot", (tx, ty, 0.62), parent=root)
    empty("ToolSpot", (tx + 1.2, ty - 0.9, 0.9), parent=root)
    return [root]


# ---------------------------------------------------------------- food corner


def food_corner():
    x, y = FOOD
    parts = []
    # A round checked mat for the bowl.
    parts.append(cyl(1.1, 0.03, (x, y, 0.0), "#ff7d7d", verts=28, shade=0.0))
    for i in range(-3, 4):
        for j in range(-3, 4):
            if (i * i + j * j) * 0.09 < 0.8 and (i + j) % 2 == 0:
                parts.append(cyl(0.09, 0.005, (x + i * 0.3, y + j * 0.3, 0.03), "#ffffff",
                                 verts=10, shade=0.0))
    parts.append(torus(1.05, 0.035, (x, y, 0.03), "#ffffff", major=28, minor=6, shade=0.0))
    # A pantry cupboard behind, with sacks and a bone sign on top.
    cx, cy = x, y + 1.7
    parts.append(box((2.2, 0.7, 1.1), (cx, cy, 0.55), "#f5d7a1", bevel=0.06, segs=2, shade=0.15))
    parts.append(box((2.3, 0.8, 0.1), (cx, cy, 1.12), WOOD, bevel=0.04, segs=2))
    for sx in (-0.53, 0.53):
        parts.append(box((0.98, 0.06, 0.9), (cx + sx, cy - 0.36, 0.55), "#ffe7bf", bevel=0.04,
                         segs=1))
        parts.append(ball(0.05, (cx + sx * 0.35, cy - 0.41, 0.6), "#ffd43b", subdiv=1))
    for k, (sx, col) in enumerate(((-0.7, "#ff9a3c"), (-0.15, "#55bdf2"), (0.45, "#62c04d"))):
        parts.append(box((0.42, 0.3, 0.55), (cx + sx, cy, 1.45), col, bevel=0.12, segs=2,
                         shade=0.2))
        parts.append(box((0.3, 0.05, 0.2), (cx + sx, cy - 0.16, 1.45), "#fffaf0", bevel=0.03,
                         segs=1, shade=0.0))
    parts.append(box((0.5, 0.12, 0.14), (cx + 0.85, cy, 1.3), "#fffaf0", bevel=0.05, segs=1))
    for dx in (-0.25, 0.25):
        for dz in (-0.06, 0.06):
            parts.append(ball(0.07, (cx + 0.85 + dx, cy, 1.3 + dz), "#fffaf0", subdiv=1))
    # A big bag of kibble leaning on the side.
    parts.append(box((0.55, 0.35, 0.8), (x + 1.6, y + 1.1, 0.4), "#ffb72e", rot=(0, -8, 0),
                     bevel=0.14, segs=2, shade=0.2))
    parts.append(cyl(0.14, 0.03, (x + 1.6, y + 0.92, 0.45), "#ff5f6d", rot=(90, 0, 0), verts=12))
    root = kit.merge_into(parts, "FoodCorner")
    empty("BowlSpot", (x, y, 0.035), parent=root)
    empty("DogSpot", (x, y - 0.55, 0.035), rot=(0, 0, 0), parent=root)
    return [root]


# ---------------------------------------------------------------- dressing corner


def dressing():
    x, y = DRESSING
    parts = []
    parts.append(cyl(1.2, 0.03, (x, y, 0.0), "#c9b6ff", verts=28, shade=0.0))
    parts.append(torus(1.05, 0.04, (x, y, 0.03), "#ffffff", major=28, minor=6))
    # The wardrobe: rounded, lilac, two doors with heart handles, open shelf with hats.
    wx, wy = x - 1.3, y + 1.8
    parts.append(box((1.6, 0.8, 2.1), (wx, wy, 1.1), "#b8a2f5", bevel=0.12, segs=3, shade=0.15))
    parts.append(box((1.75, 0.9, 0.14), (wx, wy, 2.2), "#8f77dd", bevel=0.06, segs=2))
    for sx in (-0.38, 0.38):
        parts.append(box((0.7, 0.06, 1.5), (wx + sx, wy - 0.41, 1.25), "#cdbdfa", bevel=0.05,
                         segs=2))
        parts.append(ball(0.06, (wx + sx * 0.25, wy - 0.46, 1.25), "#ff86b0", subdiv=1))
    parts.append(box((1.4, 0.06, 0.35), (wx, wy - 0.41, 0.3), "#cdbdfa", bevel=0.04, segs=1))
    for k, col in enumerate(("#ff5f6d", "#55bdf2", "#ffd43b")):
        parts.append(ball(0.13, (wx - 0.4 + k * 0.4, wy - 0.25, 2.4), col, subdiv=2,
                          scale=(1, 1, 0.75)))
        parts.append(cyl(0.16, 0.02, (wx - 0.4 + k * 0.4 - 0.05, wy - 0.3, 2.3), col, verts=12))
    # A standing mirror in a round frame.
    mx, my = x + 1.3, y + 1.6
    parts.append(torus(0.55, 0.08, (mx, my, 1.3), "#ffd43b", rot=(90, 0, 0), major=28, minor=8))
    parts[-1].scale = (0.8, 1.0, 1.0)
    parts.append(cyl(0.53, 0.04, (mx, my, 1.3), "#cfeeff", rot=(90, 0, 0), verts=28, shade=0.0))
    parts[-1].scale = (0.8, 1.0, 1.0)
    parts.append(cyl(0.035, 0.8, (mx, my + 0.04, 0.0), "#ffd43b", verts=8))
    parts.append(cyl(0.3, 0.05, (mx, my + 0.04, 0.0), "#ffd43b", verts=16, bevel=0.02, segs=1))
    parts.append(box((0.25, 0.02, 0.5), (mx - 0.12, my - 0.045, 1.45), "#ffffff", rot=(0, 30, 0),
                     bevel=0.0, shade=0.0))
    # A hat stand.
    hx, hy = x + 1.9, y + 0.4
    parts.append(cyl(0.03, 1.5, (hx, hy, 0.0), WOOD, verts=8))
    parts.append(cyl(0.25, 0.05, (hx, hy, 0.0), WOOD, verts=14, bevel=0.02, segs=1))
    parts.append(ball(0.06, (hx, hy, 1.52), WOOD, subdiv=1))
    parts.append(ball(0.16, (hx + 0.05, hy, 1.42), "#62c04d", subdiv=2, scale=(1, 1, 0.7)))
    root = kit.merge_into(parts, "DressingCorner")
    empty("DogSpot", (x, y, 0.035), parent=root)
    return [root]


# ---------------------------------------------------------------- throwing lawn


def throw_lawn():
    x, y = THROW
    parts = []
    # The thrower's patch, a toy basket and a row of little flags down the lawn.
    parts.append(cyl(0.9, 0.03, (x, y, 0.0), "#e7cf9b", verts=20, shade=0.0))
    parts.append(cyl(0.38, 0.32, (x - 1.0, y - 0.3, 0.0), "#e9b47c", verts=16, r2=0.45,
                     bevel=0.03, segs=1))
    parts.append(torus(0.43, 0.04, (x - 1.0, y - 0.3, 0.33), "#c98d57", major=16, minor=6))
    parts.append(ball(0.12, (x - 1.05, y - 0.35, 0.38), "#ff86b0", subdiv=2))
    parts.append(ball(0.1, (x - 0.85, y - 0.2, 0.36), "#55bdf2", subdiv=2))
    for k in range(4):
        fy = y + 3.0 + k * 3.0
        for sx in (-2.2, 2.2):
            parts.append(cyl(0.025, 0.7, (x + sx, fy, 0.0), "#fffaf0", verts=6))
            parts.append(extrude_shape([(0.0, 0.0), (0.36, 0.12), (0.0, 0.24)], 0.02,
                                       ("#ff5f6d", "#ffd43b", "#55bdf2", "#62c04d")[k],
                                       (x + sx, fy, 0.45)))
    # Distance rings on the grass: where a good throw lands.
    for k, rr in enumerate((1.2, 0.8)):
        parts.append(torus(rr, 0.05, (x, y + 8.0, 0.02), ("#ffffff", "#ffd43b")[k], major=24,
                           minor=4, shade=0.0))
        parts[-1].scale = (1, 1, 0.3)
    root = kit.merge_into(parts, "ThrowLawn")
    empty("ThrowSpot", (x, y, 0.03), parent=root)
    empty("DogSpot", (x + 0.8, y + 0.4, 0.03), parent=root)
    empty("TargetSpot", (x, y + 8.0, 0.03), parent=root)
    return [root]


# ---------------------------------------------------------------- main


def main():
    argv = sys.argv[sys.argv.index("--") + 1:]
    out, previews = Path(argv[0]), Path(argv[1])
    kit.reset()
    pieces = {
        "home_ground": ground(),
        "home_fence": fence(),
        "home_house": house(),
        "home_kennels": kennels(),
        "home_trees": trees(),
        "home_flowers": flowers(),
        "home_pond": pond(),
        "home_furniture": furniture(),
        "home_stage": stage(),
        "home_bath": bath(),
        "home_food": food_corner(),
        "home_dressing": dressing(),
        "home_throw": throw_lawn(),
    }
    total = 0
    for name, objs in pieces.items():
        total += kit.export(out / f"{name}.glb", objs)
    print(f"HOME triangles={total}")
    everything = [o for objs in pieces.values() for o in objs]
    if "--no-previews" in argv:
        return
    kit.render(previews / "home_overview.png", everything, size=(1280, 720), yaw=0, pitch=38,
               target=(0, -1, 0), distance=46, samples=16, lens=35)
    kit.render(previews / "home_lawn.png", everything, size=(1280, 720), yaw=10, pitch=14,
               target=(0, 4, 1.0), distance=18, samples=16, lens=35)


main()
