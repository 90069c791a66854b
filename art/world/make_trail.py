"""Builds the walk trail: one long winding path through lane, meadow, wood and lakeside, its
scenery, and the trail's props (hoop, dig mound, chest, coin bag, drumstick, poles, signs, log)
and the trail character.

Run by `art/build trail`: blender -b ... --python make_trail.py -- OUT_DIR PREVIEW_DIR

The path and its scenery share one frame, origin at the trail's start. The ground carries marker
nodes along the path's centre line (PathPoint_000 every 10 m), at the junctions and dead ends and
where each zone begins, so the scene can place encounters on the path. Props are separate files
with their origin on the ground at their foot.
"""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import kit  # noqa: E402
from kit import ball, box, cyl, empty, extrude_shape, lathe, torus, tube  # noqa: E402

WHITE = "#fffaf0"
WOOD = "#c98d57"
WOOD_DARK = "#9c6635"
BARK = "#8a5a3a"
PATH_COL = "#e9cf9a"
PATH_HALF_WIDTH = 1.6

WAYPOINTS = [(0, -10), (0, 40), (20, 80), (10, 120), (-20, 150), (-30, 190), (-10, 230),
             (30, 250), (70, 240), (100, 210), (110, 170), (140, 140), (180, 150), (200, 190),
             (192, 230), (210, 275), (214, 300)]
LAKE = (238.0, 212.0, 24.0)
ZONES = ("Lane", "Meadow", "Wood", "Lakeside")
# Scenery is cut into pieces the renderer can cull: stretches of path this long, each side apart,
# and ground tiles this wide.
CHUNK_LENGTH = 40.0
FAR_CHUNK_LENGTH = 60.0
GROUND_TILE = 60.0


# ---------------------------------------------------------------- the path


def catmull(points, step=2.0):
    """A Catmull-Rom curve through the waypoints, resampled every `step` metres."""
    dense = []
    pts = [points[0]] + points + [points[-1]]
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        for k in range(20):
            t = k / 20
            t2, t3 = t * t, t * t * t
            dense.append(tuple(0.5 * ((2 * p1[j]) + (-p0[j] + p2[j]) * t +
                                      (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2 +
                                      (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3)
                               for j in range(2)))
    dense.append(points[-1])
    out = [dense[0]]
    acc = 0.0
    for a, b in zip(dense, dense[1:]):
        d = math.dist(a, b)
        acc += d
        while acc >= step:
            acc -= step
            f = 1 - acc / d if d else 0
            out.append((a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f))
    return out


CENTRE = catmull(WAYPOINTS)
LENGTH = 2.0 * (len(CENTRE) - 1)
COARSE = CENTRE[::3]

# Side branches: (arc length where they leave, side +1 right / -1 left); each ends in a dead end.
BRANCHES = [(170.0, 1), (420.0, -1)]
BRANCH_LENGTH = 20.0


def path_dir(i):
    a, b = CENTRE[max(i - 1, 0)], CENTRE[min(i + 1, len(CENTRE) - 1)]
    d = math.dist(a, b) or 1.0
    return ((b[0] - a[0]) / d, (b[1] - a[1]) / d)


def branch_points(at, side):
    i = int(at / 2.0)
    x, y = CENTRE[i]
    dx, dy = path_dir(i)
    # Leave at 55 degrees to the path, curving a little further out.
    pts = []
    for k in range(int(BRANCH_LENGTH / 2) + 1):
        t = k * 2.0
        ang = math.radians(55 + t * 1.2) * side
        c, s = math.cos(-ang), math.sin(-ang)
        bx, by = dx * c - dy * s, dx * s + dy * c
        pts.append((x + bx * t, y + by * t))
    return pts


BRANCH_PTS = [branch_points(at, side) for at, side in BRANCHES]
ALL_PATH = COARSE + [p for b in BRANCH_PTS for p in b]


def dist_to_path(x, y):
    return min(math.hypot(x - px, y - py) for px, py in ALL_PATH)


def zone_at(x, y):
    """The zone of the nearest path point."""
    best, idx = 1e9, 0
    for i, (px, py) in enumerate(COARSE):
        d = (x - px) ** 2 + (y - py) ** 2
        if d < best:
            best, idx = d, i
    return min(int(idx * 3 * 2.0 / LENGTH * 4), 3)


def height(x, y):
    d = dist_to_path(x, y)
    h = 0.0
    if d > 7:
        f = min((d - 7) / 25.0, 1.0)
        h += f * (2.0 + 1.6 * math.sin(x * 0.05 + 0.7) * math.cos(y * 0.045) +
                  0.8 * math.sin(x * 0.13 + y * 0.07))
        h += max(d - 45, 0) * 0.25
    lx, ly, lr = LAKE
    ld = math.hypot(x - lx, y - ly)
    if ld < lr + 6:
        h = min(h, -1.2 * (1 - max(ld - lr + 2, 0) / 8) if ld < lr + 6 else h)
        h = min(h, 0.0)
    return h


def ground():
    zone_cols = (("#93d46c", "#86cb60"), ("#a3db72", "#b5e27f"), ("#6fbf52", "#5fae48"),
                 ("#8fd16a", "#e7cf9b"))

    def col(x, y, z):
        zi = zone_at(x, y)
        a, b = zone_cols[zi]
        if zi == 3 and math.hypot(x - LAKE[0], y - LAKE[1]) < LAKE[2] + 4:
            return b  # sandy shore
        return a if (int(x / 6) + int(y / 6)) % 2 else b if zi != 3 else "#86cb60"

    xs = [p[0] for p in CENTRE]
    ys = [p[1] for p in CENTRE]
    cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    sx, sy = max(xs) - min(xs) + 180, max(ys) - min(ys) + 180
    nx, ny = int(sx / 5), int(sy / 5)

    def h(x, y):
        return height(x + cx, y + cy)

    def c(x, y, z):
        return col(x + cx, y + cy, z)
    g = kit.grid(sx, sy, nx, ny, h, c, loc=(cx, cy, 0), name="TrailGround")
    # The ground is cut into square tiles the renderer can leave out when they are behind the
    # camera or beyond its far plane; the markers hang under an empty of the same name and frame.
    root = empty("TrailGround", (cx, cy, 0))
    kit.bpy.context.view_layer.update()
    for tile in split_tiles(g, GROUND_TILE):
        kit.parent_keep(tile, root)
    return root


def split_tiles(obj, size):
    """Cuts a mesh into square tiles by face centre. The smooth normals are frozen first, so the
    cut edges shade exactly as they did when the faces were joined."""
    import bmesh
    mesh = obj.data
    mesh.use_auto_smooth = True
    mesh.calc_normals_split()
    mesh.normals_split_custom_set([tuple(loop.normal) for loop in mesh.loops])
    keys = sorted({tile_of(obj, p) for p in mesh.polygons})
    tiles = []
    for key in keys:
        part = obj.copy()
        part.data = mesh.copy()
        part.name = part.data.name = f"{obj.name}_{key[0]:02d}_{key[1]:02d}"
        bpy_link(part)
        bm = bmesh.new()
        bm.from_mesh(part.data)
        bm.faces.ensure_lookup_table()
        drop = [f for f, p in zip(bm.faces, mesh.polygons) if tile_of(obj, p) != key]
        bmesh.ops.delete(bm, geom=drop, context="FACES")
        bm.to_mesh(part.data)
        bm.free()
        tiles.append(part)
    kit.bpy.data.objects.remove(obj)
    return tiles


def tile_of(obj, polygon):
    x, y = polygon.center.x + obj.location.x, polygon.center.y + obj.location.y
    return (int((x + 1000) // GROUND_TILE), int((y + 1000) // GROUND_TILE))


def bpy_link(obj):
    kit.bpy.context.scene.collection.objects.link(obj)


def ribbon(points, name, width=PATH_HALF_WIDTH, col=PATH_COL):
    """A flat strip along a polyline, a hair above the ground, with soft darker edges."""
    import bmesh
    bm = bmesh.new()
    rows = []
    n = len(points)
    for i, (x, y) in enumerate(points):
        a, b = points[max(i - 1, 0)], points[min(i + 1, n - 1)]
        d = math.dist(a, b) or 1.0
        nx_, ny_ = -(b[1] - a[1]) / d, (b[0] - a[0]) / d
        row = []
        for off in (-width - 0.3, -width, 0.0, width, width + 0.3):
            px, py = x + nx_ * off, y + ny_ * off
            z = height(px, py) + (0.04 if abs(off) <= width else 0.0)
            row.append(bm.verts.new((px, py, z)))
        rows.append(row)
    for r0, r1 in zip(rows, rows[1:]):
        for k in range(4):
            bm.faces.new((r0[k], r0[k + 1], r1[k + 1], r1[k]))
    mesh_obj = kit._obj_from_bm(bm, name, col, (0, 0, 0), (0, 0, 0), (1, 1, 1), "Toy", 0.0)

    attr = mesh_obj.data.color_attributes["Col"]
    base = kit.colour(col)
    edge = kit.colour("#c9ad78")
    for v in mesh_obj.data.vertices:
        attr.data[v.index].color = edge if v.index % 5 in (0, 4) else base
    return mesh_obj


def path():
    main = ribbon(CENTRE, "TrailPath")
    parts = [main] + [ribbon(b, "Branch") for b in BRANCH_PTS]
    return kit.merge_into(parts, "TrailPath")


def markers(root):
    for k in range(0, len(CENTRE), 5):
        x, y = CENTRE[k]
        dx, dy = path_dir(k)
        empty(f"PathPoint_{k // 5:03d}", (x, y, height(x, y) + 0.04),
                  (0, 0, math.degrees(math.atan2(dy, dx)) - 90), parent=root)
    for n, ((at, side), pts) in enumerate(zip(BRANCHES, BRANCH_PTS), 1):
        x, y = pts[0]
        empty(f"Junction_{n}", (x, y, height(x, y) + 0.04), parent=root)
        x, y = pts[-1]
        empty(f"DeadEnd_{n}", (x, y, height(x, y) + 0.04), parent=root)
    for zi, name in enumerate(ZONES):
        k = int(zi * len(CENTRE) / 4)
        x, y = CENTRE[k]
        empty(f"Zone_{name}", (x, y, height(x, y) + 0.04), parent=root)
    x, y = CENTRE[-1]
    empty("TrailEnd", (x, y, height(x, y) + 0.04), parent=root)


# ---------------------------------------------------------------- scenery


def cheap_tree(parts, x, y, s, kind, seed):
    z = height(x, y) - 0.1
    r = kit.random.Random(seed)
    if kind == "pine":
        parts.append(cyl(0.2 * s, 1.0 * s, (x, y, z), "#9c6635", verts=6, shade=0.3))
        for k in range(3):
            parts.append(cyl((1.4 - 0.35 * k) * s, 1.6 * s, (x, y, z + (0.8 + 0.95 * k) * s),
                             ("#3f9a4a", "#4aa853", "#57b75e")[k], verts=10, r2=0.1 * s,
                             shade=0.35))
    else:
        parts.append(cyl(0.22 * s, 1.8 * s, (x, y, z), "#9c6635", verts=6, r2=0.16 * s,
                         shade=0.3))
        greens = ("#62b84a", "#74c553", "#58a843", "#82cf5c") if kind == "round" else \
                 ("#ffb0c8", "#ff9ac0", "#ffc2d8", "#ffd0e0")
        for k in range(3):
            a = k * 2.1 + seed
            # Trees the camera passes close by get rounder crowns than those further off.
            near = dist_to_path(x, y) < 14
            b = ball(1.2 * s * r.uniform(0.85, 1.1), (x + 0.6 * s * math.cos(a),
                                                       y + 0.6 * s * math.sin(a),
                                                       z + (2.5 + 0.45 * k) * s),
                     greens[(seed + k) % 4], subdiv=2 if near else 1, shade=0.35)
            kit.jitter_verts(b, 0.08 * s, seed + k)
            parts.append(b)


def cheap_bush(parts, x, y, s, seed, col="#5fb548", berries=None):
    z = height(x, y)
    r = kit.random.Random(seed)
    for k in range(2):
        b = ball(0.6 * s * r.uniform(0.8, 1.1), (x + (k - 0.5) * 0.6 * s, y, z + 0.3 * s), col,
                 uv=(10, 6), scale=(1, 1, 0.8), shade=0.35)
        kit.jitter_verts(b, 0.05 * s, seed + k)
        parts.append(b)
    if berries:
        for k in range(3):
            parts.append(ball(0.07 * s, (x + r.uniform(-0.6, 0.6) * s, y - 0.5 * s,
                                         z + r.uniform(0.3, 0.7) * s), berries, subdiv=1,
                              shade=0.0))


def rock(parts, x, y, s, seed, col="#cfc8bb"):
    b = ball(0.5 * s, (x, y, height(x, y) + 0.1 * s), col, subdiv=1, scale=(1.3, 1.0, 0.7),
             shade=0.35, rot=(0, 0, seed * 37))
    kit.jitter_verts(b, 0.08 * s, seed)
    parts.append(b)


def flower_patch(parts, x, y, n, seed):
    r = kit.random.Random(seed)
    palette = ("#ff86b0", "#ffffff", "#ffd43b", "#a58cf0", "#ff5f6d")
    for i in range(n):
        fx, fy = x + r.uniform(-1.2, 1.2), y + r.uniform(-1.2, 1.2)
        z = height(fx, fy)
        h = r.uniform(0.3, 0.5)
        parts.append(cyl(0.018, h, (fx, fy, z), "#4e9a34", verts=3, shade=0.0))
        parts.append(cyl(0.12, 0.035, (fx, fy, z + h), palette[(i + seed) % 5], verts=6,
                         shade=0.0))
        parts.append(cyl(0.045, 0.05, (fx, fy, z + h), "#ffd43b", verts=5, shade=0.0))


def fence_run(parts, pts, col=WOOD):
    """A rustic post-and-rail fence along a polyline."""
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        z0, z1 = height(x0, y0), height(x1, y1)
        parts.append(box((0.16, 0.16, 1.0), (x0, y0, z0 + 0.45), col, bevel=0.04, segs=1,
                         shade=0.3))
        length = math.hypot(x1 - x0, y1 - y0)
        ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
        tilt = math.degrees(math.atan2(z1 - z0, length))
        for zz in (0.4, 0.8):
            parts.append(box((length, 0.08, 0.1), ((x0 + x1) / 2, (y0 + y1) / 2,
                                                   (z0 + z1) / 2 + zz), col,
                             rot=(0, -tilt, ang), bevel=0.03, segs=1, shade=0.1))


def offset_point(i, off):
    x, y = CENTRE[i]
    dx, dy = path_dir(i)
    return x - dy * off, y + dx * off


def free(x, y, margin):
    return dist_to_path(x, y) > margin


def scenery():
    r = kit.random.Random(11)
    zones = {name: [] for name in ZONES}
    n = len(CENTRE)
    for i in range(0, n, 2):
        zi = min(int(i / n * 4), 3)
        name = ZONES[zi]
        parts = zones[name]
        for side in (-1, 1):
            if name == "Lane":
                if i % 5 == 3:
                    x, y = offset_point(i, side * r.uniform(2.0, 2.4))
                    if free(x, y, 1.9):
                        tuft(parts, x, y, i)
                if i % 6 == 0:
                    x, y = offset_point(i, side * r.uniform(3.2, 4.2))
                    if free(x, y, 2.9):
                        cheap_bush(parts, x, y, 1.1, i, "#4fa63f",
                                   "#ff5f6d" if i % 12 == 0 else None)
                if i % 14 == 0 and side == 1:
                    x, y = offset_point(i, side * 5.0)
                    if free(x, y, 4):
                        cheap_tree(parts, x, y, 1.2, "blossom" if i % 28 == 0 else "round", i)
            elif name == "Meadow":
                if i % 3 == 0:
                    x, y = offset_point(i, side * r.uniform(3.5, 14))
                    if free(x, y, 3):
                        flower_patch(parts, x, y, 5, i)
                if i % 4 == 2:
                    x, y = offset_point(i, side * r.uniform(2.4, 3.2))
                    if free(x, y, 2.2):
                        tuft(parts, x, y, i)
                if i % 16 == 8:
                    x, y = offset_point(i, side * r.uniform(6, 12))
                    if free(x, y, 5):
                        cheap_bush(parts, x, y, 1.2, i, "#6cc04f", "#ffffff")
                if i % 18 == 0:
                    x, y = offset_point(i, side * r.uniform(9, 20))
                    if free(x, y, 6):
                        cheap_tree(parts, x, y, 1.3, "round", i)
                if i % 12 == 0 and side == -1:
                    x, y = offset_point(i, side * 8.0)
                    if free(x, y, 5):
                        hay_bale(parts, x, y, i)
            elif name == "Wood":
                for k in range(2):
                    x, y = offset_point(i, side * r.uniform(4.5, 22))
                    if free(x, y, 4.0):
                        cheap_tree(parts, x, y, r.uniform(1.1, 1.6), "pine" if r.random() < 0.5
                                   else "round", i * 3 + k)
                if i % 6 == 0:
                    x, y = offset_point(i, side * r.uniform(2.6, 4))
                    if free(x, y, 2.4):
                        mushroom(parts, x, y, i)
                if i % 8 == 0:
                    x, y = offset_point(i, side * r.uniform(3, 8))
                    if free(x, y, 2.6):
                        rock(parts, x, y, r.uniform(0.6, 1.3), i)
                if i % 22 == 11:
                    x, y = offset_point(i, side * r.uniform(3.5, 6))
                    if free(x, y, 3.0):
                        stump(parts, x, y, i)
            else:
                if i % 3 == 0:
                    x, y = offset_point(i, side * r.uniform(2.4, 3.4))
                    if free(x, y, 2.2):
                        tuft(parts, x, y, i, "#7cc257")
                if i % 9 == 4:
                    x, y = offset_point(i, side * r.uniform(5, 12))
                    if free(x, y, 4) and math.hypot(x - LAKE[0], y - LAKE[1]) > LAKE[2] + 2:
                        cheap_bush(parts, x, y, 1.0, i, "#5fb548", "#a58cf0")
                if i % 6 == 0:
                    x, y = offset_point(i, side * r.uniform(3, 9))
                    if free(x, y, 2.8) and math.hypot(x - LAKE[0], y - LAKE[1]) > LAKE[2] + 1:
                        rock(parts, x, y, r.uniform(0.5, 1.1), i, "#d9d2c5")
                if i % 10 == 0:
                    x, y = offset_point(i, side * r.uniform(8, 18))
                    if free(x, y, 6) and math.hypot(x - LAKE[0], y - LAKE[1]) > LAKE[2] + 3:
                        cheap_tree(parts, x, y, 1.3, "round", i)
    # Lane fences either side of the start, a meadow fence, and a farm cottage on the lane.
    fence_run(zones["Lane"], [offset_point(i, 2.6) for i in range(0, 60, 3)])
    fence_run(zones["Lane"], [offset_point(i, -2.6) for i in range(6, 50, 3)], WHITE)
    fence_run(zones["Meadow"], [offset_point(i, 3.0) for i in range(n // 4 + 10, n // 4 + 60, 4)])
    cottage(zones["Lane"], *offset_point(40, -12.0))
    windmill(zones["Meadow"], *offset_point(n // 4 + 45, -16.0))
    for k in (n // 4 + 20, n // 4 + 70):
        hay_bale(zones["Meadow"], *offset_point(k, 7.0), k)
    # A ring of distant trees and hills closes every view.
    far = []
    for i in range(0, n, 6):
        for side in (-1, 1):
            x, y = offset_point(i, side * r.uniform(32, 48))
            if free(x, y, 28) and math.hypot(x - LAKE[0], y - LAKE[1]) > LAKE[2] + 4:
                cheap_tree(far, x, y, r.uniform(1.6, 2.3), "pine" if r.random() < 0.4
                           else "round", 500 + i + side)
    # The lake, with reeds and a jetty.
    lake_parts = []
    lx, ly, lr = LAKE
    for k in range(24):
        a = 2 * math.pi * k / 24
        if k % 3 == 0:
            px, py = lx + (lr + 0.5) * math.cos(a), ly + (lr + 0.5) * math.sin(a)
            for j in range(5):
                qx, qy = px + r.uniform(-1, 1), py + r.uniform(-1, 1)
                h = r.uniform(0.9, 1.4)
                lake_parts.append(cyl(0.03, h, (qx, qy, -0.3), "#4e9a34", verts=3, shade=0.0))
                lake_parts.append(ball(0.06, (qx, qy, h - 0.3), "#8a5a3a", subdiv=1,
                                       scale=(1, 1, 2.4), shade=0.0))
    for k in range(8):
        a = r.uniform(0, 2 * math.pi)
        rr = r.uniform(3, lr - 4)
        lake_parts.append(cyl(0.6, 0.03, (lx + rr * math.cos(a), ly + rr * math.sin(a), -0.32),
                              "#5fb548", verts=10, shade=0.0))
    jx, jy = lx - lr + 1.0, ly - 4.0
    for k in range(9):
        lake_parts.append(box((0.5, 2.4, 0.12), (jx + k * 0.55, jy, 0.15), WOOD, bevel=0.03,
                              segs=1, shade=0.1))
    for k in (0, 8):
        for sy in (-1.1, 1.1):
            lake_parts.append(cyl(0.1, 1.3, (jx + k * 0.55, jy + sy, -1.0), WOOD_DARK, verts=8))
    boat(lake_parts, jx + 5.5, jy - 2.2)
    zones["Lakeside"] += lake_parts
    water = cyl(lr + 1.0, 0.1, (lx, ly, -0.45), "#5ec4f0", verts=40,
                mat=kit.material("Water", alpha=0.82, roughness=0.15), shade=0.0, name="Lake")
    out = {f"trail_{name.lower()}": [chunked(parts, f"Scenery{name}", CHUNK_LENGTH)]
           for name, parts in zones.items()}
    out["trail_far"] = [chunked(far, "FarTrees", FAR_CHUNK_LENGTH)]
    out["trail_lake"] = [water]
    return out


def chunked(parts, name, length):
    """Joins parts into one mesh per stretch of path and side, under an empty called `name`.
    Each part goes whole to the stretch beside it, so nothing is cut and no normal changes."""
    kit.bpy.context.view_layer.update()
    groups = {}
    for o in parts:
        corners = [o.matrix_world @ kit.Vector(v) for v in o.bound_box]
        cx = sum(c.x for c in corners) / 8
        cy = sum(c.y for c in corners) / 8
        k = min(range(len(COARSE)), key=lambda j: (COARSE[j][0] - cx) ** 2 +
                (COARSE[j][1] - cy) ** 2)
        px, py = COARSE[k]
        dx, dy = path_dir(k * 3)
        side = "R" if (cx - px) * dy - (cy - py) * dx > 0 else "L"
        groups.setdefault((int(k * 6.0 // length), side), []).append(o)
    root = empty(name)
    for (stretch, side), group in sorted(groups.items()):
        kit.parent_keep(kit.merge_into(group, f"{name}_{stretch:02d}{side}"), root)
    return root


def hay_bale(parts, x, y, seed):
    z = height(x, y)
    parts.append(cyl(0.6, 1.0, (x, y - 0.5, z + 0.6), "#f2cf6b", rot=(90, 0, 0), verts=14,
                     bevel=0.08, segs=1, shade=0.2))
    parts.append(torus(0.6, 0.03, (x, y, z + 0.6), "#d9a93a", rot=(90, 0, 0), major=14, minor=4))


def tuft(parts, x, y, seed, col="#6fbf52"):
    """A clump of tall grass blades at the path's edge."""
    z = height(x, y)
    r = kit.random.Random(seed)
    for k in range(4):
        a = r.uniform(0, 2 * math.pi)
        parts.append(cyl(0.05, r.uniform(0.3, 0.5), (x + 0.08 * math.cos(a), y + 0.08 * math.sin(a),
                                                     z), col, verts=3, r2=0.004, cap=False,
                         rot=(r.uniform(-15, 15), r.uniform(-15, 15), 0), shade=0.3))


def stump(parts, x, y, seed):
    z = height(x, y)
    parts.append(cyl(0.4, 0.45, (x, y, z - 0.05), BARK, verts=10, r2=0.36, shade=0.3))
    parts.append(cyl(0.37, 0.03, (x, y, z + 0.4), "#e8c08a", verts=10, shade=0.0))
    parts.append(torus(0.2, 0.015, (x, y, z + 0.43), "#c9a26a", major=10, minor=3, shade=0.0))
    parts.append(mushroom_at(x + 0.3, y - 0.2, z + 0.05))


def windmill(parts, x, y):
    """A little meadow windmill: a round tower, a cap and four sails."""
    z = height(x, y)
    parts.append(cyl(1.5, 5.0, (x, y, z - 0.1), "#fff1d6", verts=16, r2=1.1, shade=0.15))
    parts.append(cyl(1.3, 1.4, (x, y, z + 4.9), "#ff5f6d", verts=16, r2=0.1, shade=0.1))
    parts.append(box((0.8, 0.15, 1.4), (x, y - 1.33, z + 0.7), "#9c6635", rot=(8, 0, 0),
                     bevel=0.1, segs=1))
    hub = (x, y - 1.4, z + 4.6)
    parts.append(cyl(0.25, 0.4, hub, "#ffd43b", rot=(90, 0, 0), verts=10))
    for k in range(4):
        a = math.radians(45 + 90 * k)
        cx, cz = hub[0] + 1.9 * math.cos(a), hub[2] + 1.9 * math.sin(a)
        parts.append(box((3.4, 0.08, 0.8), (cx, hub[1] - 0.25, cz), "#fffaf0",
                         rot=(0, -math.degrees(a), 0), bevel=0.04, segs=1, shade=0.0))
        parts.append(box((3.5, 0.1, 0.1), (cx, hub[1] - 0.3, cz), "#9c6635",
                         rot=(0, -math.degrees(a), 0), bevel=0.03, segs=1))
    for sx in (-0.6, 0.6):
        parts.append(box((0.5, 0.12, 0.6), (x + sx, y - 1.25, z + 2.6), "#9fdcff", bevel=0.05,
                         segs=1, shade=0.0))


def boat(parts, x, y):
    """A red rowing boat tied up at the jetty."""
    hull = lathe([(0.0, -0.3), (0.5, -0.25), (0.62, 0.05), (0.64, 0.12), (0.0, 0.12)],
                 (x, y, -0.35), "#ff5f6d", segments=14, shade=0.2, name="hull")
    hull.scale = (1.0, 2.2, 1.0)
    parts.append(hull)
    parts.append(box((1.1, 0.25, 0.06), (x, y, -0.2), WOOD, bevel=0.02, segs=1))
    parts.append(torus(0.62, 0.05, (x, y, -0.23), WHITE, major=14, minor=4, shade=0.0))
    parts[-1].scale = (1.0, 2.2, 1.0)


def mushroom(parts, x, y, seed):
    z = height(x, y)
    parts.append(cyl(0.05, 0.16, (x, y, z), WHITE, verts=6, shade=0.1))
    parts.append(ball(0.13, (x, y, z + 0.16), "#ff5f6d", subdiv=1, scale=(1, 1, 0.6), shade=0.1))
    for k in range(3):
        a = k * 2.1 + seed
        parts.append(ball(0.025, (x + 0.07 * math.cos(a), y + 0.07 * math.sin(a), z + 0.225),
                          WHITE, subdiv=1, shade=0.0))


def cottage(parts, x, y):
    z = height(x, y)
    parts.append(box((5, 4, 2.6), (x, y, z + 1.3), "#fff1d6", bevel=0.15, segs=2, shade=0.12))
    for side in (-1, 1):
        parts.append(box((5.8, 2.9, 0.3), (x, y + side * 1.05, z + 3.3), "#62a8e0",
                         rot=(side * 40, 0, 0), bevel=0.12, segs=2, shade=0.1))
    parts.append(extrude_shape([(-2.0, 0), (2.0, 0), (0, 1.65)], 4.9, "#fff1d6",
                               (x, y, z + 2.6), (0, 0, 90)))
    parts.append(box((1.0, 0.15, 1.8), (x, y - 2.02, z + 0.9), "#e2705a", bevel=0.06, segs=1))
    for sx in (-1.5, 1.5):
        parts.append(box((0.9, 0.12, 0.9), (x + sx, y - 2.02, z + 1.5), "#9fdcff", bevel=0.05,
                         segs=1, shade=0.0))


# ---------------------------------------------------------------- props


def hoop():
    """An agility hoop on two posts; the ring's centre 0.95 m up is the Target of the jump."""
    parts = []
    n = 12
    for k in range(n):
        a0 = 360 * k / n
        parts.append(torus(0.6, 0.06, (0, 0, 0.95), ("#ff5f6d", "#ffffff")[k % 2], rot=(90, 0, 0),
                           major=4, minor=8, arc=360 / n, shade=0.0))
        parts[-1].rotation_euler = (math.radians(90), math.radians(a0), 0)
    for sx in (-0.9, 0.9):
        parts.append(cyl(0.06, 1.7, (sx, 0, 0), "#ffd43b", verts=10, bevel=0.02, segs=1))
        parts.append(ball(0.09, (sx, 0, 1.72), "#55bdf2", subdiv=1))
        parts.append(box((0.3, 0.5, 0.08), (sx, 0, 0.04), "#55bdf2", bevel=0.03, segs=1))
        parts.append(box((0.3, 0.07, 0.07), (sx * 0.8, 0, 0.95), "#ffd43b", bevel=0.02, segs=1))
    root = kit.merge_into(parts, "Hoop")
    empty("Target", (0, 0, 0.95), parent=root)
    return [root]


def dig_mound():
    parts = []
    m = ball(0.45, (0, 0, 0.0), "#a87448", subdiv=2, scale=(1.0, 0.9, 0.42), shade=0.3)
    kit.jitter_verts(m, 0.025, 5)
    parts.append(m)
    r = kit.random.Random(6)
    for k in range(9):
        a = 2 * math.pi * k / 9
        parts.append(ball(r.uniform(0.05, 0.09), (0.5 * math.cos(a), 0.45 * math.sin(a), 0.02),
                          "#8a5a3a", subdiv=1, shade=0.2))
    # A little marker flag so it reads from afar, and sparkles over it.
    parts.append(cyl(0.012, 0.55, (0.18, 0.1, 0.1), WHITE, verts=5))
    parts.append(extrude_shape([(0.0, 0.0), (0.2, 0.06), (0.0, 0.13)], 0.01, "#ffd43b",
                               (0.18, 0.1, 0.52)))
    for k, (x, y, z) in enumerate(((-0.15, -0.1, 0.3), (0.05, -0.2, 0.38), (-0.05, 0.12, 0.42))):
        parts.append(ball(0.03, (x, y, z), "#fff7c2", subdiv=1, shade=0.0))
    return [kit.merge_into(parts, "DigMound")]


def chest():
    """A wooden treasure chest whose Lid swings open in the "Chest box open" clip."""
    root = empty("Chest")
    parts = [box((0.56, 0.38, 0.3), (0, 0, 0.15), "#c98d57", bevel=0.04, segs=2, shade=0.2)]
    for sx in (-0.2, 0.2):
        parts.append(box((0.06, 0.4, 0.31), (sx, 0, 0.155), "#ffd43b", bevel=0.015, segs=1))
    parts.append(box((0.1, 0.03, 0.12), (0, -0.195, 0.26), "#ffd43b", bevel=0.02, segs=1))
    parts.append(box((0.5, 0.32, 0.05), (0, 0, 0.27), "#6b3b1c", bevel=0.01, segs=1, shade=0.0))
    for k, (x, y) in enumerate(((-0.12, 0.0), (0.0, 0.06), (0.12, -0.02), (0.05, -0.08),
                                (-0.06, 0.1))):
        parts.append(cyl(0.05, 0.018, (x, y, 0.29 + 0.01 * (k % 2)), "#ffd43b", verts=12,
                         rot=(8 * k, 0, 0), shade=0.0))
    base = kit.merge_into(parts, "ChestBase")
    kit.parent_keep(base, root)
    # The lid is built round its hinge at the back top edge.
    lid_parts = [cyl(0.19, 0.56, (-0.28, 0.0, 0.0), "#c98d57", rot=(0, 90, 0), verts=16,
                     shade=0.1)]
    for sx in (-0.2, 0.2):
        lid_parts.append(cyl(0.195, 0.06, (sx - 0.03, 0.0, 0.0), "#ffd43b", rot=(0, 90, 0),
                             verts=16, shade=0.0))
    lid_geo = kit.merge_into(lid_parts, "LidShape")
    # Cut the cylinder to its upper half: squash what lies below its axis onto it.
    for v in lid_geo.data.vertices:
        v.co.z = max(v.co.z, 0.0)
    lid_geo.name = "Lid"
    lid_geo.data.name = "Lid"
    # Move the geometry so the origin sits on the hinge (back edge, y = +0.19).
    lid_geo.data.transform(kit.Matrix.Translation((0, -0.19, 0)))
    lid_geo.location = (0, 0.19, 0.3)
    lid_geo.scale = (1, 1, 0.65)
    kit.parent_keep(lid_geo, root)
    lid_geo.data.use_auto_smooth = True
    kit.clip(lid_geo, "Chest box open", [
        (0, {"rotation": (0, 0, 0)}),
        (6, {"rotation": (8, 0, 0)}),
        (16, {"rotation": (-118, 0, 0)}),
        (21, {"rotation": (-100, 0, 0)}),
        (25, {"rotation": (-108, 0, 0)}),
    ])
    kit.rest_pose(lid_geo, rotation=(0, 0, 0))
    return [root]


def coin_bag():
    parts = [ball(0.2, (0, 0, 0.19), "#c98d57", subdiv=2, scale=(1, 1, 0.95), shade=0.3),
             cyl(0.07, 0.08, (0, 0, 0.36), "#c98d57", verts=10, r2=0.1),
             torus(0.075, 0.018, (0, 0, 0.38), "#ff5f6d", major=14, minor=5)]
    parts.append(cyl(0.085, 0.02, (0, -0.19, 0.2), "#ffd43b", rot=(90, 0, 0), verts=16))
    parts.append(box((0.03, 0.03, 0.1), (0, -0.205, 0.2), "#e0a612", bevel=0.01, segs=1))
    for k in range(5):
        a = k * 1.3
        parts.append(cyl(0.05, 0.016, (0.22 * math.cos(a) + 0.05, 0.22 * math.sin(a) - 0.1,
                                        0.0 + 0.016 * (k % 2)), "#ffd43b", verts=12, shade=0.0))
    kit.jitter_verts(parts[0], 0.01, 2)
    return [kit.merge_into(parts, "CoinBag")]


def drumstick():
    parts = [ball(0.085, (0, 0, 0.1), "#c2603a", subdiv=2, scale=(1.3, 1, 1), shade=0.3),
             cyl(0.022, 0.12, (0.09, 0, 0.1), WHITE, rot=(0, 90, 0), verts=10),
             ball(0.03, (0.21, 0.018, 0.1), WHITE, subdiv=1),
             ball(0.03, (0.21, -0.018, 0.1), WHITE, subdiv=1),
             ball(0.03, (-0.02, -0.04, 0.16), "#e58a5a", subdiv=1, shade=0.0)]
    return [kit.merge_into(parts, "Drumstick")]


def pole_parts():
    """The electricity pole, standing on its foot at the origin."""
    parts = [cyl(0.14, 5.0, (0, 0, 0), "#b07a48", verts=10, r2=0.11, shade=0.2)]
    parts.append(box((1.5, 0.14, 0.14), (0, 0, 4.6), "#9c6635", bevel=0.03, segs=1))
    for sx in (-0.6, 0.0, 0.6):
        parts.append(cyl(0.05, 0.16, (sx, 0, 4.67), "#7fd0f5", verts=8, r2=0.035))
    parts.append(box((0.3, 0.22, 0.4), (0, -0.14, 3.6), "#c7ccd4", bevel=0.05, segs=1))
    parts.append(extrude_shape([(-0.05, 0.06), (0.04, 0.06), (-0.01, -0.02), (0.05, -0.02),
                                (-0.05, -0.13), (-0.01, -0.03), (-0.06, -0.03)], 0.02,
                               "#ffd43b", (0, -0.26, 3.62)))
    # A concrete footing.
    parts.append(cyl(0.3, 0.2, (0, 0, -0.05), "#d9d2c5", verts=12, bevel=0.04, segs=1))
    return parts


def pole(standing):
    parts = pole_parts()
    obj = kit.merge_into(parts, "PoleStanding" if standing else "Pole")
    if not standing:
        # Lying along +Y (glTF -Z): turning +90 degrees about the local X axis stands it up.
        obj.data.transform(kit.Matrix.Rotation(math.radians(-90), 4, "X"))
        obj.data.transform(kit.Matrix.Translation((0, 0, 0.15)))
    return [obj]


def sign_arrow():
    parts = [cyl(0.06, 1.7, (0, 0, 0), WOOD_DARK, verts=8, shade=0.3),
             ball(0.08, (0, 0, 1.72), "#ffd43b", subdiv=1)]
    for z, side, col in ((1.4, 1, "#62c04d"), (1.05, -1, "#ffb72e")):
        outline = [(0, -0.14), (0.55, -0.14), (0.72, 0.0), (0.55, 0.14), (0, 0.14)]
        if side < 0:
            outline = [(-x, z_) for x, z_ in outline][::-1]
        parts.append(extrude_shape(outline, 0.06, col, (0, -0.07, z), bevel=0.02))
        parts.append(extrude_shape([(x * 0.55, z_ * 0.45) for x, z_ in outline], 0.02, WHITE,
                                   (0.03 * side, -0.11, z)))
    return [kit.merge_into(parts, "SignArrow")]


def sign_deadend():
    parts = [box((2.6, 0.12, 0.22), (0, 0, 0.75), WHITE, bevel=0.04, segs=1)]
    for k in range(5):
        parts.append(box((0.25, 0.13, 0.23), (-1.0 + k * 0.5, 0, 0.75), "#ff5f6d", bevel=0.02,
                         segs=1, shade=0.0))
    for sx in (-1.2, 1.2):
        parts.append(box((0.14, 0.14, 1.0), (sx, 0, 0.45), WOOD_DARK, bevel=0.03, segs=1))
        parts.append(box((0.4, 0.5, 0.1), (sx, 0, 0.05), WOOD_DARK, bevel=0.03, segs=1))
    parts.append(cyl(0.3, 0.06, (0, -0.07, 1.3), "#ff5f6d", rot=(90, 0, 0), verts=16, bevel=0.02,
                     segs=1))
    for a in (45, -45):
        parts.append(box((0.36, 0.05, 0.08), (0, -0.11, 1.3), WHITE, rot=(0, a, 0), bevel=0.02,
                         segs=1, shade=0.0))
    parts.append(cyl(0.04, 1.0, (0, 0.0, 0.8), WOOD_DARK, verts=6))
    return [kit.merge_into(parts, "SignDeadEnd")]


def sign_board():
    parts = [box((1.2, 0.1, 0.8), (0, 0, 1.25), WOOD, bevel=0.05, segs=2, shade=0.1),
             box((1.0, 0.04, 0.6), (0, -0.05, 1.25), "#fff1d6", bevel=0.02, segs=1, shade=0.0)]
    for sx in (-0.5, 0.5):
        parts.append(cyl(0.06, 1.7, (sx, 0.0, 0.0), WOOD_DARK, verts=8))
    # A paw print on the board.
    for dx, dz, rr in ((0, -0.05, 0.1), (-0.12, 0.1, 0.045), (-0.04, 0.15, 0.045),
                       (0.04, 0.15, 0.045), (0.12, 0.1, 0.045)):
        parts.append(cyl(rr, 0.02, (dx, -0.07, 1.25 + dz), "#9c6635", rot=(90, 0, 0), verts=10))
    parts.append(box((1.4, 0.6, 0.12), (0, 0, 1.72), "#e2705a", rot=(0, 0, 0), bevel=0.05, segs=1))
    return [kit.merge_into(parts, "SignBoard")]


def log():
    """A hollow log to crawl through, lying along Y; the hole is 0.9 m across."""
    prof = [(0.45, -1.6), (0.62, -1.6), (0.66, -1.5), (0.66, 1.5), (0.62, 1.6), (0.45, 1.6),
            (0.45, -1.6)]
    shell = lathe(prof[:-1], col=BARK, segments=18, shade=0.0, name="shell")
    # Close the ring: the lathe leaves the inner wall's end open; bridge it by a second lathe.
    inner = lathe([(0.45, 1.6), (0.45, -1.6)], col="#d9a066", segments=18, shade=0.0,
                  name="inner")
    for o in (shell, inner):
        o.rotation_euler = (math.radians(90), 0, 0)
        o.location = (0, 0, 0.6)
    parts = [shell, inner]
    for sy in (-1.6, 1.6):
        parts.append(torus(0.54, 0.085, (0, sy, 0.6), "#e8c08a", rot=(90, 0, 0), major=18,
                           minor=5, shade=0.0))
    r = kit.random.Random(4)
    for k in range(7):
        a = r.uniform(0.3, 2.8)
        parts.append(ball(0.18, (0.64 * math.cos(a), r.uniform(-1.3, 1.3), 0.6 + 0.64 *
                                 math.sin(a)), "#62b84a", subdiv=1, scale=(1, 1.6, 0.5),
                          shade=0.1))
    parts.append(mushroom_at(0.55, 0.9, 1.05))
    return [kit.merge_into([p for p in parts if p], "Log")]


def mushroom_at(x, y, z):
    return ball(0.09, (x, y, z + 0.05), "#ff5f6d", subdiv=1, scale=(1, 1, 0.6), shade=0.0)


# ---------------------------------------------------------------- the trail character


def character():
    """A kindly old park keeper, about 1.5 m tall, facing -Y (glTF +Z). Nodes: Keeper (root) >
    Body > Head (with Beard and Brows), ArmL, ArmR; legs stay with the root. Clips: "Idle"
    (breathing, a look about, 2 s loop) and "NpcSpeek" (nodding, beard bobbing, a waving hand)."""
    root = empty("Keeper")
    skin, beard, shirt, overall, boots, hat = ("#ffd2ae", "#ffffff", "#ff5f6d", "#4f8fe0",
                                               "#7a4a2a", "#62a84a")
    legs = []
    for sx in (-0.11, 0.11):
        legs.append(cyl(0.085, 0.42, (sx, 0, 0.08), overall, verts=10, shade=0.2))
        legs.append(ball(0.11, (sx, -0.04, 0.07), boots, subdiv=2, scale=(0.9, 1.35, 0.65)))
    leg_obj = kit.merge_into(legs, "Legs")
    kit.parent_keep(leg_obj, root)

    body_parts = [ball(0.27, (0, 0, 0.72), shirt, subdiv=2, scale=(1.0, 0.85, 1.05), shade=0.25),
                  ball(0.275, (0, 0, 0.64), overall, subdiv=2, scale=(1.0, 0.86, 0.75),
                       shade=0.25),
                  box((0.26, 0.05, 0.18), (0, -0.215, 0.8), overall, bevel=0.04, segs=2),
                  ball(0.022, (-0.09, -0.245, 0.88), "#ffd43b", subdiv=1),
                  ball(0.022, (0.09, -0.245, 0.88), "#ffd43b", subdiv=1)]
    for sx in (-0.1, 0.1):
        body_parts.append(box((0.05, 0.05, 0.3), (sx, -0.2, 0.95), overall, bevel=0.02, segs=1,
                              rot=(-12, 0, 0)))
    body = kit.merge_into(body_parts, "Body")
    kit.set_origin(body, (0, 0, 0.5))
    kit.parent_keep(body, root)

    head_parts = [ball(0.24, (0, 0, 1.27), skin, subdiv=3, scale=(1.0, 0.95, 1.0), shade=0.2),
                  ball(0.065, (0, -0.235, 1.23), "#ffb59a", subdiv=2, shade=0.1),
                  ball(0.07, (-0.235, 0, 1.25), skin, subdiv=1, scale=(0.5, 1, 1)),
                  ball(0.07, (0.235, 0, 1.25), skin, subdiv=1, scale=(0.5, 1, 1))]
    for sx in (-0.085, 0.085):
        head_parts.append(ball(0.035, (sx, -0.205, 1.31), "#2a1a12", subdiv=2,
                               scale=(1, 0.6, 1.2), shade=0.0))
        head_parts.append(ball(0.011, (sx - 0.01, -0.225, 1.325), "#ffffff", subdiv=1,
                               shade=0.0))
        head_parts.append(ball(0.03, (sx * 1.5, -0.18, 1.2), "#ff9aa8", subdiv=1,
                               scale=(1.3, 0.5, 0.8), shade=0.0))
    # A round-brimmed keeper's hat with a feather.
    head_parts.append(cyl(0.34, 0.03, (0, 0, 1.43), hat, verts=24, bevel=0.012, segs=1,
                          shade=0.1))
    head_parts.append(lathe([(0.0, 1.62), (0.14, 1.61), (0.2, 1.55), (0.22, 1.44), (0.0, 1.44)],
                            col=hat, segments=20, shade=0.15, name="crown"))
    head_parts.append(cyl(0.222, 0.05, (0, 0, 1.45), "#ffd43b", verts=20, shade=0.0))
    head_parts.append(ball(0.05, (0.19, -0.05, 1.55), "#ff5f6d", subdiv=1, scale=(0.3, 0.6, 1.8),
                           rot=(0, 25, 0), shade=0.0))
    head = kit.merge_into(head_parts, "Head")
    kit.set_origin(head, (0, 0, 1.05))
    kit.parent_keep(head, body)

    beard_parts = [ball(0.16, (0, -0.14, 1.12), beard, subdiv=2, scale=(1.2, 0.7, 0.9),
                        shade=0.2),
                   ball(0.07, (-0.07, -0.24, 1.19), beard, subdiv=1, scale=(1.3, 0.8, 0.6)),
                   ball(0.07, (0.07, -0.24, 1.19), beard, subdiv=1, scale=(1.3, 0.8, 0.6)),
                   ball(0.025, (0, -0.255, 1.14), "#b8434f", subdiv=1, scale=(1.4, 0.6, 0.6),
                        shade=0.0)]
    beard_obj = kit.merge_into(beard_parts, "Beard")
    kit.set_origin(beard_obj, (0, -0.12, 1.2))
    kit.parent_keep(beard_obj, head)
    brows = kit.merge_into([ball(0.04, (sx, -0.21, 1.38), beard, subdiv=1, scale=(1.4, 0.6, 0.5))
                            for sx in (-0.09, 0.09)], "Brows")
    kit.set_origin(brows, (0, -0.21, 1.38))
    kit.parent_keep(brows, head)

    arms = {}
    for side, sx in (("L", 1), ("R", -1)):
        parts = [tube([(sx * 0.26, 0, 0.92), (sx * 0.33, -0.02, 0.74), (sx * 0.34, -0.06, 0.6)],
                      0.07, shirt, sides=10),
                 ball(0.075, (sx * 0.34, -0.07, 0.55), skin, subdiv=2, shade=0.1)]
        arm = kit.merge_into(parts, f"Arm{side}")
        kit.set_origin(arm, (sx * 0.26, 0, 0.92))
        kit.parent_keep(arm, body)
        arms[side] = arm

    # Clips: 60 frames at 30 fps loop seamlessly (first and last keys equal).
    def loop(obj, name, keys):
        kit.clip(obj, name, keys)

    loop(body, "Idle", [(0, {"scale": (1, 1, 1), "rotation": (0, 0, 0)}),
                        (30, {"scale": (1.02, 1.02, 0.985), "rotation": (0, 1.5, 0)}),
                        (60, {"scale": (1, 1, 1), "rotation": (0, 0, 0)})])
    loop(head, "Idle", [(0, {"rotation": (0, 0, 0)}), (20, {"rotation": (3, 0, 12)}),
                        (40, {"rotation": (0, 4, -8)}), (60, {"rotation": (0, 0, 0)})])
    loop(beard_obj, "Idle", [(0, {"rotation": (0, 0, 0)}), (60, {"rotation": (0, 0, 0)})])
    loop(brows, "Idle", [(0, {"location": brows.location[:]}),
                         (45, {"location": brows.location[:]}),
                         (50, {"location": (brows.location[0], brows.location[1],
                                            brows.location[2] + 0.02)}),
                         (60, {"location": brows.location[:]})])
    for side, sx in (("L", 1), ("R", -1)):
        loop(arms[side], "Idle", [(0, {"rotation": (0, 0, 0)}),
                                  (30, {"rotation": (6, -sx * 4, 0)}),
                                  (60, {"rotation": (0, 0, 0)})])
    # Talking: nods twice, the beard (his jaw) bobs with each word, the left hand waves.
    loop(body, "NpcSpeek", [(0, {"scale": (1, 1, 1), "rotation": (0, 0, 0)}),
                            (30, {"scale": (1.01, 1.01, 0.99), "rotation": (3, 0, 0)}),
                            (60, {"scale": (1, 1, 1), "rotation": (0, 0, 0)})])
    loop(head, "NpcSpeek", [(0, {"rotation": (0, 0, 0)}), (10, {"rotation": (8, 0, 4)}),
                            (20, {"rotation": (0, 0, 0)}), (35, {"rotation": (8, 0, -5)}),
                            (45, {"rotation": (-3, 0, 0)}), (60, {"rotation": (0, 0, 0)})])
    beard_keys = [(f, {"rotation": (14 if (f // 5) % 2 else 0, 0, 0)}) for f in range(0, 61, 5)]
    beard_keys[-1] = (60, {"rotation": (0, 0, 0)})
    loop(beard_obj, "NpcSpeek", beard_keys)
    loop(brows, "NpcSpeek", [(0, {"location": brows.location[:]}),
                             (10, {"location": (brows.location[0], brows.location[1],
                                                brows.location[2] + 0.025)}),
                             (30, {"location": brows.location[:]}),
                             (60, {"location": brows.location[:]})])
    loop(arms["L"], "NpcSpeek", [(0, {"rotation": (0, 0, 0)}), (12, {"rotation": (-40, 0, 70)}),
                                 (22, {"rotation": (-40, 0, 95)}), (32, {"rotation": (-40, 0, 70)}),
                                 (42, {"rotation": (-40, 0, 95)}), (60, {"rotation": (0, 0, 0)})])
    loop(arms["R"], "NpcSpeek", [(0, {"rotation": (0, 0, 0)}), (30, {"rotation": (-10, 0, -8)}),
                                 (60, {"rotation": (0, 0, 0)})])
    for o in (body, head, beard_obj, arms["L"], arms["R"]):
        kit.rest_pose(o, rotation=(0, 0, 0), scale=(1, 1, 1))
    return [root]


# ---------------------------------------------------------------- main


def main():
    argv = sys.argv[sys.argv.index("--") + 1:]
    out, previews = Path(argv[0]), Path(argv[1])
    kit.reset()
    g = ground()
    markers(g)
    world = {"trail_ground": [g, path()]}
    world.update(scenery())
    props = {
        "hoop": hoop(), "dig_mound": dig_mound(), "chest": chest(), "coin_bag": coin_bag(),
        "drumstick": drumstick(), "pole": pole(False), "pole_standing": pole(True),
        "sign_arrow": sign_arrow(), "sign_deadend": sign_deadend(), "sign_board": sign_board(),
        "log": log(), "keeper": character(),
    }
    total = 0
    for name, objs in world.items():
        total += kit.export(out / f"{name}.glb", objs)
    print(f"TRAIL triangles={total} length={LENGTH:.0f} m")
    for name, objs in props.items():
        kit.export(out / f"{name}.glb", objs, animations=name in ("chest", "keeper"))
    if "--no-previews" in argv:
        return
    everything = [o for objs in world.values() for o in objs]
    for k, frac in enumerate((0.08, 0.3, 0.55, 0.8)):
        i = int(frac * len(CENTRE))
        x, y = CENTRE[i]
        dx, dy = path_dir(i)
        yaw = math.degrees(math.atan2(dx, -dy)) + 180
        kit.render(previews / f"trail_{k}.png", everything, size=(960, 540), yaw=yaw, pitch=18,
                   target=(x + dx * 6, y + dy * 6, 1.0), distance=14, samples=12, lens=28)
    kit.render(previews / "trail_map.png", everything, size=(960, 960), yaw=0, pitch=89,
               samples=8, lens=35, fill=1.0)


main()
