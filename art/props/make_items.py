"""Builds the shop items: bowls (with the "Empty" morph), foods (with "pourAnim"), toys, leashes,
bath tools and the washing hand.

Run by `art/build items`: blender -b ... --python make_items.py -- OUT_DIR PREVIEW_DIR

Sizes suit the dogs, whose heads stand about half a metre tall. Each item is its own .glb with
its origin where the game holds or places it (documented in docs/art-world.md).
"""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "world"))
import kit  # noqa: E402
from kit import add_shape_key, ball, box, cyl, empty, extrude_shape, lathe, torus, tube  # noqa

WHITE = "#fffaf0"
KIBBLE = ("#b8732e", "#a8642a", "#c98442")
METAL = "#c7ccd4"


# ---------------------------------------------------------------- bowls


BOWL_PROFILE = [(0.0, 0.0), (0.1, 0.0), (0.115, 0.008), (0.128, 0.05), (0.136, 0.082),
                (0.134, 0.092), (0.126, 0.095), (0.118, 0.088), (0.108, 0.04), (0.098, 0.024),
                (0.08, 0.02), (0.0, 0.02)]
FLOOR = 0.02


def food_mound(colours=KIBBLE, seed=1):
    """A heap of kibble filling the bowl, built at the origin so its morph can be keyed."""
    mound = lathe([(0.0, 0.082), (0.045, 0.079), (0.085, 0.069), (0.104, 0.055), (0.11, 0.03),
                   (0.0, 0.03)], col=colours[0], segments=20, shade=0.3, name="food")
    kit.jitter_verts(mound, 0.003, seed)
    parts = [mound]
    r = kit.random.Random(seed)
    for i in range(14):
        a = r.uniform(0, 2 * math.pi)
        rr = r.uniform(0.0, 0.085)
        z = 0.082 - 0.3 * rr * rr / 0.085 * 0.9
        parts.append(ball(0.013, (rr * math.cos(a), rr * math.sin(a), z), colours[i % len(colours)],
                          subdiv=1, scale=(1.2, 1.0, 0.8), shade=0.2,
                          rot=(0, 0, r.uniform(0, 180))))
    food = kit.merge_into(parts, "Food")

    def empty_pos(co):
        # Everything sinks into the bowl's floor: squashed flat under it, a little narrower.
        co.x *= 0.8
        co.y *= 0.8
        co.z = 0.012 + (co.z - 0.03) * 0.05
        return co
    add_shape_key(food, "Empty", empty_pos)
    return food


def bowl(name, body, rim, deco):
    food = food_mound(seed=len(name))
    shell = kit.lathe(BOWL_PROFILE, col=body, segments=28, shade=0.25, name="shell")
    parts = [shell, torus(0.13, 0.008, (0, 0, 0.09), rim, major=28, minor=6, shade=0.0)]
    deco(parts)
    bowl_obj = kit.merge_into(parts, "BowlShell")
    kit.join([food, bowl_obj], name)
    food.name = name
    food.data.name = name
    return [food]


def dots(col, n=8, z=0.055, r=0.012):
    def add(parts):
        for i in range(n):
            a = 2 * math.pi * i / n
            parts.append(ball(r, (0.133 * math.cos(a), 0.133 * math.sin(a), z), col, subdiv=1,
                              scale=(0.4, 1, 1), rot=(0, 0, math.degrees(a)), shade=0.0))
    return add


def paws(col):
    def add(parts):
        for i in range(6):
            a = 2 * math.pi * i / 6
            c, s = math.cos(a), math.sin(a)
            for dx, dz, rr in ((0, -0.008, 0.011), (-0.012, 0.008, 0.005), (0.0, 0.013, 0.005),
                               (0.012, 0.008, 0.005)):
                px = 0.134 * c - dx * s
                py = 0.134 * s + dx * c
                parts.append(ball(rr, (px, py, 0.052 + dz), col, subdiv=1, scale=(0.4, 1, 1),
                                  rot=(0, 0, math.degrees(a)), shade=0.0))
    return add


def bone_label(col):
    def add(parts):
        parts.append(box((0.07, 0.012, 0.02), (0, -0.134, 0.052), col, bevel=0.006, segs=1,
                         rot=(-12, 0, 0), shade=0.0))
        for dx in (-0.035, 0.035):
            for dz in (-0.008, 0.008):
                parts.append(ball(0.01, (dx, -0.134, 0.052 + dz), col, subdiv=1, shade=0.0))
    return add


def rubber_base(col):
    def add(parts):
        parts.append(torus(0.108, 0.012, (0, 0, 0.008), col, major=28, minor=6, shade=0.0))
    return add


BOWLS = {
    "bowl_red": ("#ff5f6d", WHITE, dots(WHITE)),
    "bowl_blue": ("#55bdf2", "#2a8fc7", paws(WHITE)),
    "bowl_pink": ("#ff9ac0", "#ffd43b", bone_label(WHITE)),
    "bowl_steel": (METAL, "#a9b0ba", rubber_base("#62c04d")),
}


# ---------------------------------------------------------------- foods with their pour


FOODS = {
    # name: (bag colour, label art colour, kibble colours, label art)
    "food_kibble": ("#ff9a3c", "#b8732e", KIBBLE, "kibble"),
    "food_meat": ("#ff5f6d", "#c9394a", ("#a8442a", "#c2603a", "#8f3a24"), "bone"),
    "food_fish": ("#55bdf2", "#ff9a3c", ("#e8a05a", "#d98a46", "#f0b872"), "fish"),
    "food_veggie": ("#62c04d", "#ff9a3c", ("#7cc34f", "#ff9a3c", "#c98442"), "carrot"),
}


def food_bag(col, art_col, art):
    """A plump bag hanging below its origin, which is the open top corner it pours from."""
    parts = [box((0.15, 0.085, 0.2), (0, 0, -0.11), col, bevel=0.035, segs=3, shade=0.25),
             box((0.155, 0.03, 0.03), (0, 0, -0.01), col, bevel=0.012, segs=1, shade=0.0),
             box((0.1, 0.012, 0.1), (0, -0.043, -0.115), WHITE, bevel=0.02, segs=2, shade=0.0)]
    y = -0.05
    if art == "kibble":
        for dx, dz in ((-0.02, -0.1), (0.02, -0.1), (0.0, -0.128), (-0.025, -0.135),
                       (0.026, -0.132)):
            parts.append(ball(0.014, (dx, y, dz), art_col, subdiv=1, shade=0.0))
    elif art == "bone":
        parts.append(box((0.05, 0.01, 0.014), (0, y, -0.115), art_col, bevel=0.005, segs=1))
        for dx in (-0.026, 0.026):
            for dz in (-0.008, 0.008):
                parts.append(ball(0.009, (dx, y, -0.115 + dz), art_col, subdiv=1, shade=0.0))
    elif art == "fish":
        parts.append(ball(0.028, (-0.006, y, -0.115), art_col, subdiv=1, scale=(1.2, 0.3, 0.7)))
        parts.append(extrude_shape([(0.02, -0.115), (0.042, -0.1), (0.042, -0.13)], 0.008, art_col,
                                   (0, y, 0)))
    else:  # carrot
        parts.append(cyl(0.014, 0.06, (0.0, y, -0.14), art_col, r2=0.003, rot=(0, 20, 0), verts=8))
        parts.append(ball(0.012, (-0.012, y, -0.08), "#62c04d", subdiv=1, scale=(0.6, 0.4, 1.3),
                          shade=0.0))
    return kit.merge_into(parts, "Bag")


def food(name, col, art_col, kibble, art):
    root = empty(name)
    bag = food_bag(col, art_col, art)
    kit.parent_keep(bag, root)
    pieces = []
    r = kit.random.Random(len(name))
    for i in range(12):
        pieces.append(ball(0.012, (r.uniform(-0.012, 0.012), r.uniform(-0.012, 0.012), -0.025 * i),
                           kibble[i % 3], subdiv=1, scale=(1.2, 1, 0.8), shade=0.1,
                           rot=(r.uniform(0, 90), 0, r.uniform(0, 90))))
    stream = kit.merge_into(pieces, "Stream")
    kit.parent_keep(stream, root)
    # The bag pops up beside the bowl, tips its mouth over it, pours, then tips back and goes.
    up, tipped = (0.16, 0.0, 0.34), (0.045, 0.0, 0.36)
    kit.clip(bag, "pourAnim", [
        (0, {"location": up, "rotation": (0, 0, 0), "scale": 0.01}),
        (8, {"location": up, "rotation": (0, 0, 0), "scale": 1.0}),
        (20, {"location": tipped, "rotation": (0, -135, 0), "scale": 1.0}),
        (34, {"location": (0.04, 0.0, 0.365), "rotation": (0, -128, 0), "scale": 1.0}),
        (48, {"location": tipped, "rotation": (0, -138, 0), "scale": 1.0}),
        (58, {"location": up, "rotation": (0, 0, 0), "scale": 1.0}),
        (66, {"location": (0.16, 0.0, 0.45), "rotation": (0, 0, 0), "scale": 0.01}),
    ])
    kit.clip(stream, "pourAnim", [
        (0, {"location": (0.0, 0.0, 0.33), "scale": 0.01}),
        (20, {"location": (0.0, 0.0, 0.33), "scale": 0.01}),
        (26, {"location": (0.0, 0.0, 0.33), "scale": (1, 1, 1.0)}),
        (34, {"location": (0.004, 0.0, 0.33), "scale": (1, 1, 1.05)}),
        (44, {"location": (0.0, 0.0, 0.33), "scale": (1, 1, 1.0)}),
        (50, {"location": (0.0, 0.0, 0.06), "scale": 0.01}),
        (66, {"location": (0.0, 0.0, 0.06), "scale": 0.01}),
    ])
    # Rest pose (no clip playing): the bag upright beside the bowl, no stream.
    kit.rest_pose(bag, location=up, rotation=(0, 0, 0), scale=(1, 1, 1))
    kit.rest_pose(stream, location=(0, 0, 0.33), scale=(0.01, 0.01, 0.01))
    return [root]


# ---------------------------------------------------------------- toys


def toy_ball():
    """A tennis ball: the classic seam is two lobes winding round the sphere."""
    r = 0.045
    pts = []
    for i in range(49):
        t = 2 * math.pi * i / 48
        a, b = 0.7, 0.3
        p = (a * math.cos(t) + b * math.cos(3 * t), a * math.sin(t) - b * math.sin(3 * t),
             2 * math.sqrt(a * b) * math.sin(2 * t))
        n = math.sqrt(sum(c * c for c in p))
        pts.append(tuple(c / n * (r + 0.0008) for c in p))
    parts = [ball(r, (0, 0, 0), "#d4f04a", subdiv=3, shade=0.15),
             tube(pts, 0.0035, WHITE, sides=5)]
    return [kit.merge_into(parts, "toy_ball")]


def toy_bone():
    parts = [cyl(0.016, 0.12, (-0.06, 0, 0), WHITE, rot=(0, 90, 0), verts=12, shade=0.1)]
    for sx in (-0.065, 0.065):
        for sy in (-0.018, 0.018):
            parts.append(ball(0.024, (sx, sy, 0), WHITE, subdiv=2, shade=0.1))
    return [kit.merge_into(parts, "toy_bone")]


def toy_frisbee():
    prof = [(0.0, 0.012), (0.09, 0.01), (0.11, 0.004), (0.115, -0.004), (0.108, -0.012),
            (0.098, -0.006), (0.0, -0.002)]
    parts = [lathe(prof, col="#a58cf0", segments=32, shade=0.0, name="disc"),
             torus(0.06, 0.006, (0, 0, 0.012), "#ffd43b", major=24, minor=5, shade=0.0)]
    return [kit.merge_into(parts, "toy_frisbee")]


def toy_rope():
    parts = []
    cols = ("#ff5f6d", "#fffaf0", "#55bdf2")
    for k in range(3):
        pts = []
        for i in range(13):
            x = -0.1 + 0.2 * i / 12
            a = i * 1.3 + k * 2 * math.pi / 3
            pts.append((x, 0.009 * math.cos(a), 0.009 * math.sin(a)))
        parts.append(tube(pts, 0.011, cols[k], sides=7))
    for sx in (-0.105, 0.105):
        parts.append(ball(0.026, (sx, 0, 0), "#ff5f6d", subdiv=2, scale=(0.8, 1, 1), shade=0.15))
        for k in range(5):
            a = 2 * math.pi * k / 5
            parts.append(cyl(0.006, 0.03, (sx + (0.02 if sx > 0 else -0.02), 0.012 * math.cos(a),
                                           0.012 * math.sin(a)), cols[k % 3],
                             rot=(0, 90 if sx > 0 else -90, 0), verts=5, shade=0.0))
    return [kit.merge_into(parts, "toy_rope")]


TOYS = {"toy_ball": toy_ball, "toy_bone": toy_bone, "toy_frisbee": toy_frisbee,
        "toy_rope": toy_rope}


# ---------------------------------------------------------------- leashes


LEASHES = {
    # name: (strap colours repeating along the coil, handle colour)
    "leash_red": (("#ff5f6d",), "#c9394a"),
    "leash_blue": (("#55bdf2", "#fffaf0"), "#2a8fc7"),
    "leash_green": (("#62c04d",), "#ffd43b"),
    "leash_rainbow": (("#ff5f6d", "#ffb72e", "#ffd43b", "#62c04d", "#55bdf2", "#a58cf0"),
                      "#ffffff"),
}


def leash(name, cols, handle):
    """A leash hanging from its padded handle loop in a lazy S, the snap hook at the bottom.
    The origin is the top of the handle; the game draws the strap itself as a rope in the
    strap's first colour."""
    parts = [torus(0.045, 0.013, (0, 0, -0.05), handle, rot=(90, 0, 0), major=20, minor=8)]
    parts[-1].scale = (0.8, 1.0, 1.25)
    n = 30
    pts = [(0.012 * math.sin(i / n * 3 * math.pi) + 0.05 * math.sin(i / n * math.pi) ** 2 *
            (1 if i > n / 2 else -1) * 0.5, 0.0, -0.105 - 0.3 * i / n) for i in range(n + 1)]
    per = max(n // (len(cols) * 3), 1)
    for k in range(0, n, per):
        chunk = pts[k:k + per + 1]
        if len(chunk) > 1:
            parts.append(tube(chunk, 0.0085, cols[(k // per) % len(cols)], sides=6))
    parts.append(cyl(0.012, 0.018, (0, 0, -0.118), handle, verts=10))
    end = pts[-1]
    parts.append(cyl(0.011, 0.03, (end[0], 0, end[2] - 0.028), METAL, verts=10))
    parts.append(torus(0.016, 0.0045, (end[0], 0, end[2] - 0.05), METAL, rot=(90, 0, 0),
                       major=14, minor=5))
    return [kit.merge_into(parts, name)]


# ---------------------------------------------------------------- bath tools


def tip(root, loc):
    empty("Tip", loc, parent=root)


def soap_bar():
    parts = [box((0.09, 0.055, 0.035), (0, 0, 0), "#ff9ac0", bevel=0.016, segs=3, shade=0.2),
             box((0.05, 0.02, 0.006), (0, 0, 0.018), "#ffc2d8", bevel=0.004, segs=1, shade=0.0)]
    for x, y, r in ((0.03, 0.02, 0.012), (-0.02, -0.015, 0.009), (0.0, 0.025, 0.007)):
        parts.append(ball(r, (x, y, 0.024), "#ffffff", subdiv=1, shade=0.0))
    root = kit.merge_into(parts, "soap_bar")
    tip(root, (0, 0, -0.018))
    return [root]


def soap_bottle():
    parts = [lathe([(0.0, -0.06), (0.03, -0.06), (0.034, -0.05), (0.034, 0.03), (0.022, 0.05),
                    (0.012, 0.055), (0.0, 0.055)], col="#55bdf2", segments=18, shade=0.2,
                   name="bottle"),
             cyl(0.008, 0.025, (0, 0, 0.05), WHITE, verts=8),
             box((0.04, 0.012, 0.012), (0.012, 0, 0.078), WHITE, bevel=0.005, segs=1),
             box((0.05, 0.01, 0.04), (0, -0.032, -0.02), WHITE, bevel=0.008, segs=1, shade=0.0),
             ball(0.011, (-0.006, -0.038, -0.02), "#ff86b0", subdiv=1, shade=0.0),
             ball(0.011, (0.01, -0.038, -0.014), "#ffd43b", subdiv=1, shade=0.0)]
    root = kit.merge_into(parts, "soap_bottle")
    tip(root, (0.035, 0, 0.078))
    return [root]


def soap_sponge():
    s = box((0.1, 0.065, 0.045), (0, 0, 0), "#ffd43b", bevel=0.015, segs=2, shade=0.2)
    kit.jitter_verts(s, 0.002, 3)
    parts = [s, box((0.1, 0.065, 0.012), (0, 0, -0.026), "#62c04d", bevel=0.005, segs=1)]
    r = kit.random.Random(2)
    for i in range(9):
        parts.append(ball(0.006, (r.uniform(-0.04, 0.04), -0.033, r.uniform(-0.012, 0.018)),
                          "#e0a612", subdiv=1, scale=(1, 0.3, 1), shade=0.0))
    root = kit.merge_into(parts, "soap_sponge")
    tip(root, (0, 0, -0.032))
    return [root]


def shower_head():
    """A chunky hand shower: a round head spraying forward (-Y) on a thick handle."""
    parts = [tube([(0, 0.02, -0.16), (0, 0.01, -0.08), (0, 0.0, -0.02)], 0.022, "#55bdf2",
                  sides=12, radius_end=0.026),
             ball(0.026, (0, 0.02, -0.16), "#55bdf2", subdiv=2, shade=0.0),
             lathe([(0.0, 0.0), (0.045, 0.0), (0.062, 0.02), (0.064, 0.035), (0.0, 0.035)],
                   (0, 0.0, 0.03), METAL, segments=24, rot=(90, 0, 0), name="head"),
             cyl(0.056, 0.006, (0, -0.034, 0.03), "#55bdf2", rot=(90, 0, 0), verts=24)]
    for k in range(9):
        a = 2 * math.pi * k / 8
        rr = 0.0 if k == 8 else 0.032
        parts.append(ball(0.0055, (rr * math.cos(a), -0.041, 0.03 + rr * math.sin(a)),
                          "#ffffff", subdiv=1, shade=0.0))
    parts.append(tube([(0, 0.02, -0.17), (0.0, 0.03, -0.2), (0.03, 0.05, -0.22),
                       (0.06, 0.05, -0.21)], 0.009, "#ffffff", sides=6))
    root = kit.merge_into(parts, "shower_head")
    tip(root, (0, -0.045, 0.03))
    return [root]


def shower_can():
    parts = [cyl(0.05, 0.09, (0, 0, -0.045), "#62c04d", verts=18, bevel=0.012, segs=2, shade=0.2),
             torus(0.035, 0.008, (0, 0.055, 0.015), "#3d9332", rot=(0, 90, 0), major=12, minor=5,
                   arc=200),
             tube([(0, -0.04, -0.03), (0, -0.08, 0.0), (0, -0.105, 0.03)], 0.01, "#62c04d"),
             cyl(0.02, 0.012, (0, -0.11, 0.035), "#ffd43b", rot=(-60, 0, 0), verts=12, r2=0.024)]
    root = kit.merge_into(parts, "shower_can")
    tip(root, (0, -0.12, 0.04))
    return [root]


def shower_duck():
    """A rubber duck that squirts water from its beak."""
    parts = [ball(0.045, (0, 0, -0.01), "#ffd43b", subdiv=2, scale=(1.0, 1.25, 0.8), shade=0.2),
             ball(0.03, (0, -0.035, 0.035), "#ffd43b", subdiv=2, shade=0.2),
             ball(0.016, (0, -0.064, 0.03), "#ff9a3c", subdiv=1, scale=(1.1, 1.0, 0.5), shade=0.0),
             ball(0.006, (0.016, -0.055, 0.045), "#2a1a12", subdiv=1, shade=0.0),
             ball(0.006, (-0.016, -0.055, 0.045), "#2a1a12", subdiv=1, shade=0.0),
             ball(0.02, (0, 0.05, 0.01), "#ffd43b", subdiv=1, scale=(0.8, 1, 0.6), shade=0.1)]
    root = kit.merge_into(parts, "shower_duck")
    tip(root, (0, -0.08, 0.03))
    return [root]


def dryer(name, col, accent, nozzle="plain"):
    parts = [ball(0.045, (0, 0.02, 0.0), col, subdiv=2, scale=(1.0, 1.3, 1.0), shade=0.2),
             cyl(0.03, 0.05, (0, -0.03, 0.0), col, rot=(90, 0, 0), verts=16),
             cyl(0.02, 0.11, (0, 0.03, -0.02), col, rot=(180, 0, 0), verts=12, bevel=0.006,
                 segs=1),
             box((0.012, 0.008, 0.024), (0, 0.016, -0.06), accent, bevel=0.004, segs=1),
             cyl(0.034, 0.008, (0, 0.078, 0.0), accent, rot=(90, 0, 0), verts=16)]
    for k in range(3):
        parts.append(box((0.05, 0.004, 0.004), (0, 0.082, -0.012 + k * 0.012), "#4a3426",
                         bevel=0.0, shade=0.0))
    if nozzle == "diffuser":
        parts.append(lathe([(0.0, 0.0), (0.03, 0.0), (0.05, 0.03), (0.052, 0.036), (0.0, 0.036)],
                           (0, -0.04, 0.0), accent, segments=18, rot=(90, 0, 0), name="diffuser"))
        for k in range(6):
            a = 2 * math.pi * k / 6
            parts.append(ball(0.006, (0.03 * math.cos(a), -0.077, 0.03 * math.sin(a)),
                              "#fffaf0", subdiv=1, shade=0.0))
        tip_y = -0.085
    elif nozzle == "stripes":
        for k in range(3):
            parts.append(torus(0.046, 0.005, (0, 0.0 + k * 0.02, 0.0), accent, rot=(90, 0, 0),
                               major=18, minor=4))
        tip_y = -0.06
    else:
        tip_y = -0.06
    root = kit.merge_into(parts, name)
    tip(root, (0, tip_y, 0))
    return [root]


def comb():
    parts = [box((0.16, 0.012, 0.03), (0, 0, 0.02), "#ff86b0", bevel=0.006, segs=1, shade=0.1)]
    for k in range(14):
        parts.append(box((0.005, 0.01, 0.04), (-0.07 + k * 0.0108, 0, -0.014), "#ff86b0",
                         bevel=0.002, segs=1, shade=0.2))
    root = kit.merge_into(parts, "comb_pink")
    tip(root, (0, 0, -0.035))
    return [root]


def brush():
    parts = [box((0.08, 0.06, 0.02), (0, 0, 0.0), "#c98d57", bevel=0.01, segs=2, shade=0.1),
             box((0.025, 0.1, 0.016), (0, 0.075, 0.0), "#c98d57", bevel=0.008, segs=2, shade=0.1),
             box((0.07, 0.05, 0.01), (0, 0, -0.014), WHITE, bevel=0.004, segs=1, shade=0.0)]
    for i in range(5):
        for j in range(4):
            parts.append(cyl(0.003, 0.014, (-0.028 + i * 0.014, -0.018 + j * 0.012, -0.032),
                             "#4a3426", verts=5, shade=0.0))
    root = kit.merge_into(parts, "comb_brush")
    tip(root, (0, 0, -0.034))
    return [root]


def slicker():
    parts = [box((0.09, 0.06, 0.018), (0, 0, 0), "#55bdf2", bevel=0.012, segs=2, shade=0.1),
             cyl(0.012, 0.11, (0, 0.03, 0), "#55bdf2", rot=(-90, 0, 0), verts=10, bevel=0.004,
                 segs=1),
             box((0.08, 0.05, 0.006), (0, 0, -0.011), "#ffffff", bevel=0.003, segs=1, shade=0.0)]
    for i in range(6):
        for j in range(4):
            parts.append(cyl(0.0018, 0.012, (-0.03 + i * 0.012, -0.018 + j * 0.012, -0.026),
                             METAL, verts=4, shade=0.0))
    parts.append(ball(0.009, (0, 0.14, 0), "#ffd43b", subdiv=1))
    root = kit.merge_into(parts, "comb_slicker")
    tip(root, (0, 0, -0.028))
    return [root]


TOOLS = {
    "soap_bar": soap_bar, "soap_bottle": soap_bottle, "soap_sponge": soap_sponge,
    "shower_head": shower_head, "shower_can": shower_can, "shower_duck": shower_duck,
    "dryer_pink": lambda: dryer("dryer_pink", "#ff86b0", "#ffffff"),
    "dryer_mint": lambda: dryer("dryer_mint", "#7fe0c3", "#ffffff", "stripes"),
    "dryer_sunny": lambda: dryer("dryer_sunny", "#ffd43b", "#ff9a3c", "diffuser"),
    "comb_pink": comb, "comb_brush": brush, "comb_slicker": slicker,
}


# ---------------------------------------------------------------- the washing hand


def washing_hand():
    """A chunky cartoon hand, palm down, fingers forward (-Y); tools sit at its ToolPoint."""
    skin = "#ffd9b8"
    parts = [ball(0.05, (0, 0, 0), skin, subdiv=2, scale=(1.0, 1.1, 0.55), shade=0.15)]
    for k, (x, length) in enumerate(((-0.033, 0.05), (-0.011, 0.06), (0.011, 0.058),
                                     (0.032, 0.046))):
        pts = [(x, -0.035, 0.0), (x, -0.035 - length * 0.6, -0.004),
               (x, -0.035 - length, -0.014)]
        parts.append(tube(pts, 0.0115, skin, sides=8))
        parts.append(ball(0.0115, pts[-1], skin, subdiv=1, shade=0.0))
    parts.append(tube([(-0.04, 0.0, -0.005), (-0.06, -0.025, -0.012), (-0.062, -0.045, -0.02)],
                      0.013, skin, sides=8))
    parts.append(ball(0.013, (-0.062, -0.045, -0.02), skin, subdiv=1, shade=0.0))
    parts.append(cyl(0.036, 0.06, (0, 0.04, 0.0), "#55bdf2", rot=(-90, 0, 0), verts=14,
                     bevel=0.008, segs=1))
    parts.append(torus(0.037, 0.008, (0, 0.045, 0.0), "#ffffff", rot=(90, 0, 0), major=14,
                       minor=5))
    root = kit.merge_into(parts, "washing_hand")
    empty("ToolPoint", (0, -0.045, -0.03), parent=root)
    return [root]


# ---------------------------------------------------------------- main


def main():
    argv = sys.argv[sys.argv.index("--") + 1:]
    out = Path(argv[0])  # argv[1], the preview folder, is not used here
    kit.reset()
    items = {}
    for name, (body, rim, deco) in BOWLS.items():
        items[name] = bowl(name, body, rim, deco)
    for name, (col, art_col, kib, art) in FOODS.items():
        items[name] = food(name, col, art_col, kib, art)
    for name, fn in TOYS.items():
        items[name] = fn()
    for name, (cols, handle) in LEASHES.items():
        items[name] = leash(name, cols, handle)
    for name, fn in TOOLS.items():
        items[name] = fn()
    items["washing_hand"] = washing_hand()
    # Lay the items out in a row so that a preview can show them side by side, then export each
    # from the origin.
    for name, objs in items.items():
        kit.export(out / f"{name}.glb", objs, animations=name.startswith("food_"))


main()
