"""The modelling kit for the world, props and items: toy-like primitives in vertex colour.

Every model is built from chunky primitives (bevelled boxes, low-poly spheres, cylinders, tori),
each painted one colour with a soft darkening towards its base, then joined into one mesh per
material and exported as glTF binary. Blender units are metres, Z up; the exporter turns that into
glTF's Y up (Blender -Y becomes glTF +Z, the model's front).
"""

import math
import random

import bmesh
import bpy
from mathutils import Euler, Matrix, Vector

rng = random.Random(4)


# ---------------------------------------------------------------- scene and materials


def reset():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    for block in (bpy.data.meshes, bpy.data.materials, bpy.data.actions, bpy.data.objects):
        for item in list(block):
            block.remove(item)
    scene = bpy.context.scene
    scene.render.fps = 30
    scene.frame_start = 0
    scene.frame_end = 60


def srgb_to_linear(c):
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def colour(hex_or_tuple):
    """'#rrggbb' (sRGB) to a linear RGBA tuple."""
    if isinstance(hex_or_tuple, str):
        h = hex_or_tuple.lstrip("#")
        rgb = [int(h[i:i + 2], 16) / 255 for i in (0, 2, 4)]
    else:
        rgb = list(hex_or_tuple)[:3]
    return tuple(srgb_to_linear(c) for c in rgb) + (1.0,)


def material(name="Toy", alpha=1.0, roughness=0.62, emission=None):
    """A principled material whose base colour is the mesh's vertex colour."""
    mat = bpy.data.materials.get(name)
    if mat:
        return mat
    mat = bpy.data.materials.new(name)
    mat.use_nodes = True
    nt = mat.node_tree
    bsdf = nt.nodes["Principled BSDF"]
    attr = nt.nodes.new("ShaderNodeVertexColor")
    attr.layer_name = "Col"
    nt.links.new(attr.outputs["Color"], bsdf.inputs["Base Color"])
    bsdf.inputs["Roughness"].default_value = roughness
    bsdf.inputs["Specular"].default_value = 0.3
    if alpha < 1.0:
        bsdf.inputs["Alpha"].default_value = alpha
        mat.blend_method = "BLEND"
        mat.shadow_method = "NONE"
    if emission:
        bsdf.inputs["Emission"].default_value = colour(emission)
        bsdf.inputs["Emission Strength"].default_value = 0.4
    return mat


# ---------------------------------------------------------------- primitives


def _obj_from_bm(bm, name, col, loc, rot, scale, mat, shade=0.22, smooth=True):
    mesh = bpy.data.meshes.new(name)
    bm.to_mesh(mesh)
    bm.free()
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(obj)
    obj.location = loc
    obj.rotation_euler = Euler([math.radians(a) for a in rot])
    obj.scale = scale if not isinstance(scale, (int, float)) else (scale, scale, scale)
    paint(obj, col, shade)
    mesh.materials.append(material(mat) if isinstance(mat, str) else mat)
    for p in mesh.polygons:
        p.use_smooth = smooth
    return obj


def paint(obj, col, shade=0.22, jitter=0.0):
    """Fills the 'Col' vertex attribute: the colour, darker by `shade` at the lowest point.

    Colours live on vertices (not face corners): the exporter writes corner colours of joined
    meshes wrongly, and every part has its own vertices anyway."""
    mesh = obj.data
    attr = mesh.color_attributes.get("Col") or mesh.color_attributes.new("Col", "BYTE_COLOR",
                                                                         "POINT")
    base = colour(col)
    zs = [v.co.z for v in mesh.vertices]
    z0, z1 = (min(zs), max(zs)) if zs else (0, 1)
    span = max(z1 - z0, 1e-6)
    for v in mesh.vertices:
        f = 1.0 - shade * (1.0 - (v.co.z - z0) / span) ** 2
        if jitter:
            f *= 1.0 + rng.uniform(-jitter, jitter)
        attr.data[v.index].color = (base[0] * f, base[1] * f, base[2] * f, 1.0)


def box(size, loc=(0, 0, 0), col="#ffffff", rot=(0, 0, 0), bevel=0.04, segs=2, mat="Toy",
        shade=0.22, name="box"):
    """A box of full extents `size`, rounded by `bevel` metres, centred on loc."""
    bm = bmesh.new()
    bmesh.ops.create_cube(bm, size=1.0)
    for v in bm.verts:
        v.co = Vector((v.co.x * size[0], v.co.y * size[1], v.co.z * size[2]))
    if bevel > 0:
        b = min(bevel, min(size) * 0.49)
        bmesh.ops.bevel(bm, geom=list(bm.edges) + list(bm.verts), offset=b, segments=segs,
                        profile=0.5, affect="EDGES", clamp_overlap=True)
    return _obj_from_bm(bm, name, col, loc, rot, (1, 1, 1), mat, shade, smooth=True)


def cyl(r, h, loc=(0, 0, 0), col="#ffffff", rot=(0, 0, 0), verts=16, r2=None, bevel=0.0,
        segs=2, mat="Toy", shade=0.22, cap=True, name="cyl"):
    """A cylinder (or cone/frustum with r2) standing on its base at loc, along local Z."""
    bm = bmesh.new()
    bmesh.ops.create_cone(bm, cap_ends=cap, cap_tris=False, segments=verts, radius1=r,
                          radius2=r if r2 is None else r2, depth=h,
                          matrix=Matrix.Translation((0, 0, h / 2)))
    if bevel > 0:
        rim = [e for e in bm.edges if len(e.link_faces) == 2 and
               abs(e.link_faces[0].normal.z - e.link_faces[1].normal.z) > 0.5]
        bmesh.ops.bevel(bm, geom=rim, offset=bevel, segments=segs, profile=0.5, affect="EDGES",
                        clamp_overlap=True)
    return _obj_from_bm(bm, name, col, loc, rot, (1, 1, 1), mat, shade, smooth=True)


def ball(r, loc=(0, 0, 0), col="#ffffff", scale=(1, 1, 1), rot=(0, 0, 0), subdiv=2, mat="Toy",
         shade=0.25, name="ball", uv=None):
    """An ico sphere (subdiv 1: 80 triangles, 2: 320) or a UV sphere given uv=(segments, rings)."""
    if uv:
        # Built as a lathe: Blender's own UV sphere exports with varying normals run to run.
        rings = uv[1]
        profile = [(r * math.sin(math.pi * k / rings), -r * math.cos(math.pi * k / rings))
                   for k in range(rings + 1)]
        profile[0] = (0.0, -r)
        profile[-1] = (0.0, r)
        bm = _lathe_bm(profile, uv[0])
    else:
        bm = bmesh.new()
        bmesh.ops.create_icosphere(bm, subdivisions=subdiv, radius=r)
    s = scale if not isinstance(scale, (int, float)) else (scale,) * 3
    for v in bm.verts:
        v.co = Vector((v.co.x * s[0], v.co.y * s[1], v.co.z * s[2]))
    return _obj_from_bm(bm, name, col, loc, rot, (1, 1, 1), mat, shade, smooth=True)


def torus(R, r, loc=(0, 0, 0), col="#ffffff", rot=(0, 0, 0), major=24, minor=8, mat="Toy",
          shade=0.1, name="torus", arc=360.0):
    """A torus in the local XY plane; `arc` below 360 makes an open ring (a handle, a rainbow)."""
    bm = bmesh.new()
    rings = []
    closed = arc >= 360.0
    steps = major if closed else major + 1
    for i in range(steps):
        a = math.radians(arc) * i / major
        ring = []
        for j in range(minor):
            b = 2 * math.pi * j / minor
            d = R + r * math.cos(b)
            ring.append(bm.verts.new((d * math.cos(a), d * math.sin(a), r * math.sin(b))))
        rings.append(ring)
    for i in range(major if closed else major):
        a, b = rings[i], rings[(i + 1) % len(rings)]
        for j in range(minor):
            bm.faces.new((a[j], b[j], b[(j + 1) % minor], a[(j + 1) % minor]))
    if not closed:
        for ring in (rings[0], rings[-1][::-1]):
            bm.faces.new(ring[::-1] if ring is rings[0] else ring)
    bm.normal_update()
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return _obj_from_bm(bm, name, col, loc, rot, (1, 1, 1), mat, shade, smooth=True)


def tube(points, radius, col="#ffffff", sides=8, mat="Toy", shade=0.1, name="tube",
         radius_end=None):
    """A round tube along a polyline of 3D points (rope, hose, branch), capped at both ends."""
    bm = bmesh.new()
    pts = [Vector(p) for p in points]
    rings = []
    n = len(pts)
    for i, p in enumerate(pts):
        d = (pts[min(i + 1, n - 1)] - pts[max(i - 1, 0)]).normalized()
        up = Vector((0, 0, 1)) if abs(d.z) < 0.9 else Vector((1, 0, 0))
        x = d.cross(up).normalized()
        y = d.cross(x).normalized()
        rr = radius if radius_end is None else radius + (radius_end - radius) * i / (n - 1)
        rings.append([bm.verts.new(p + rr * (math.cos(2 * math.pi * j / sides) * x +
                                             math.sin(2 * math.pi * j / sides) * y))
                      for j in range(sides)])
    for a, b in zip(rings, rings[1:]):
        for j in range(sides):
            bm.faces.new((a[j], a[(j + 1) % sides], b[(j + 1) % sides], b[j]))
    bm.faces.new(rings[0][::-1])
    bm.faces.new(rings[-1])
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return _obj_from_bm(bm, name, col, (0, 0, 0), (0, 0, 0), (1, 1, 1), mat, shade, smooth=True)


def disc(r, loc=(0, 0, 0), col="#ffffff", verts=24, mat="Toy", name="disc", scale=(1, 1, 1)):
    bm = bmesh.new()
    bmesh.ops.create_circle(bm, cap_ends=True, cap_tris=False, segments=verts, radius=r)
    for v in bm.verts:
        v.co = Vector((v.co.x * scale[0], v.co.y * scale[1], 0))
    return _obj_from_bm(bm, name, col, loc, (0, 0, 0), (1, 1, 1), mat, 0.0, smooth=False)


def extrude_shape(outline, depth, col="#ffffff", loc=(0, 0, 0), rot=(0, 0, 0), mat="Toy",
                  bevel=0.0, name="shape"):
    """Extrudes a 2D outline (list of (x, z) in the XZ plane) by depth along Y, centred."""
    bm = bmesh.new()
    front = [bm.verts.new((x, -depth / 2, z)) for x, z in outline]
    back = [bm.verts.new((x, depth / 2, z)) for x, z in outline]
    bm.faces.new(front)
    bm.faces.new(back[::-1])
    m = len(outline)
    for i in range(m):
        j = (i + 1) % m
        bm.faces.new((front[j], front[i], back[i], back[j]))
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    if bevel > 0:
        bmesh.ops.bevel(bm, geom=list(bm.edges), offset=bevel, segments=2, profile=0.5,
                        affect="EDGES", clamp_overlap=True)
    bmesh.ops.triangulate(bm, faces=[f for f in bm.faces if len(f.verts) > 4])
    return _obj_from_bm(bm, name, col, loc, rot, (1, 1, 1), mat, 0.12, smooth=True)


def grid(size_x, size_y, nx, ny, height_fn, col_fn, loc=(0, 0, 0), mat="Toy", name="ground"):
    """A height-field ground; col_fn(x, y, z) gives the sRGB hex or tuple of each vertex."""
    bm = bmesh.new()
    verts = []
    for j in range(ny + 1):
        row = []
        for i in range(nx + 1):
            x = -size_x / 2 + size_x * i / nx
            y = -size_y / 2 + size_y * j / ny
            row.append(bm.verts.new((x, y, height_fn(x, y))))
        verts.append(row)
    for j in range(ny):
        for i in range(nx):
            bm.faces.new((verts[j][i], verts[j][i + 1], verts[j + 1][i + 1], verts[j + 1][i]))
    obj = _obj_from_bm(bm, name, "#ffffff", loc, (0, 0, 0), (1, 1, 1), mat, 0.0, smooth=True)
    paint_fn(obj, col_fn)
    return obj


def paint_fn(obj, col_fn):
    """Colours each vertex by a function of its position in object space."""
    mesh = obj.data
    attr = mesh.color_attributes.get("Col")
    for v in mesh.vertices:
        attr.data[v.index].color = colour(col_fn(v.co.x, v.co.y, v.co.z))


def jitter_verts(obj, amount, seed=1):
    """Roughens a shape a little so that rocks, bushes and trees look hand-made."""
    r = random.Random(seed)
    offsets = {}
    for v in obj.data.vertices:
        key = (round(v.co.x, 4), round(v.co.y, 4), round(v.co.z, 4))
        if key not in offsets:
            offsets[key] = Vector((r.uniform(-1, 1), r.uniform(-1, 1), r.uniform(-1, 1))) * amount
        v.co += offsets[key]


# ---------------------------------------------------------------- joining and export


def join(objs, name):
    """Joins parts into one object per material; returns a list of the joined objects."""
    by_mat = {}
    for o in objs:
        by_mat.setdefault(o.data.materials[0].name, []).append(o)
    out = []
    for mat_name, group in by_mat.items():
        target = group[0]
        if len(group) > 1:
            with bpy.context.temp_override(active_object=target, object=target,
                                           selected_objects=group,
                                           selected_editable_objects=group):
                bpy.ops.object.join()
        # Bake the transform so that the joined mesh's vertices are in world space and the
        # object sits at the origin; later edits and pivots then work in plain coordinates.
        target.data.transform(target.matrix_basis, shape_keys=True)
        target.matrix_basis = Matrix.Identity(4)
        target.name = name if len(by_mat) == 1 else f"{name}_{mat_name}"
        target.data.name = target.name
        target.data.use_auto_smooth = True
        target.data.auto_smooth_angle = math.radians(50)
        out.append(target)
    return out


def merge_into(objs, name):
    """Joins parts (all one material) and returns the single object."""
    joined = join(objs, name)
    assert len(joined) == 1, [o.name for o in joined]
    return joined[0]


def empty(name, loc=(0, 0, 0), rot=(0, 0, 0), parent=None):
    e = bpy.data.objects.new(name, None)
    bpy.context.scene.collection.objects.link(e)
    e.location = loc
    e.rotation_euler = Euler([math.radians(a) for a in rot])
    if parent:
        e.parent = parent
    return e


def parent_keep(child, parent):
    """Parents without moving: the child keeps its world pose."""
    child.parent = parent
    child.matrix_parent_inverse = parent.matrix_world.inverted()


def set_origin(obj, point):
    """Moves the object's origin to a world point, leaving the geometry where it is."""
    assert obj.parent is None, "set the origin before parenting"
    p = Vector(point)
    local = obj.matrix_basis.inverted() @ p
    obj.data.transform(Matrix.Translation(-local))
    obj.location = obj.matrix_basis @ local
    bpy.context.view_layer.update()


def triangles(objs):
    n = 0
    for o in objs:
        if o.type == "MESH":
            n += sum(len(p.vertices) - 2 for p in o.data.polygons)
    return n


def strip_name_suffixes(path):
    """Blender keeps names unique across its whole scene ("Bag.001"); inside one file they need
    not be, so the game can find "DogSpot" or "Lid" by its plain name."""
    import json
    import re
    import struct
    data = open(path, "rb").read()
    json_len = struct.unpack("<I", data[12:16])[0]
    doc = json.loads(data[20:20 + json_len])
    for key in ("nodes", "meshes", "materials", "animations"):
        for item in doc.get(key, []):
            if "name" in item:
                item["name"] = re.sub(r"\.\d{3}$", "", item["name"])
    text = json.dumps(doc, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    rest = data[20 + json_len:]
    total = 12 + 8 + len(text) + len(rest)
    with open(path, "wb") as f:
        f.write(data[:8] + struct.pack("<I", total))
        f.write(struct.pack("<I", len(text)) + b"JSON" + text + rest)


def export(path, objs, animations=False):
    """Exports exactly `objs` (and their children) to a .glb; returns the triangle count."""
    # The file's still pose is the scene's pose at the current frame: take it at the start.
    bpy.context.scene.frame_set(0)
    bpy.ops.object.select_all(action="DESELECT")
    everything = set()
    for o in objs:
        everything.add(o)
        everything.update(o.children_recursive)
    for o in everything:
        o.select_set(True)
    bpy.ops.export_scene.gltf(
        filepath=str(path), export_format="GLB", use_selection=True, export_apply=True,
        export_colors=True, export_normals=True, export_texcoords=False, export_tangents=False,
        export_materials="EXPORT", export_yup=True, export_animations=animations,
        export_nla_strips=True, export_force_sampling=True, export_frame_range=False,
        export_optimize_animation_size=True, export_def_bones=False, export_skins=False,
        export_morph=True, export_morph_normal=False, export_cameras=False,
        export_lights=False, export_extras=False)
    strip_name_suffixes(path)
    n = triangles(everything)
    print(f"EXPORT {path} triangles={n}")
    return n


# ---------------------------------------------------------------- animation


def clip(obj, name, keys, interpolation="BEZIER"):
    """Keys (frame, {"location": (..), "rotation": degrees (..), "scale": (..)}) into an action
    pushed onto its own NLA track named after the clip, as the exporter expects."""
    obj.animation_data_create()
    action = bpy.data.actions.new(f"{obj.name}|{name}")
    action.id_root = "OBJECT"
    obj.animation_data.action = action
    for frame, values in keys:
        if "location" in values:
            obj.location = values["location"]
            obj.keyframe_insert("location", frame=frame)
        if "rotation" in values:
            obj.rotation_euler = Euler([math.radians(a) for a in values["rotation"]])
            obj.keyframe_insert("rotation_euler", frame=frame)
        if "scale" in values:
            s = values["scale"]
            obj.scale = s if not isinstance(s, (int, float)) else (s, s, s)
            obj.keyframe_insert("scale", frame=frame)
    for fc in action.fcurves:
        for kp in fc.keyframe_points:
            kp.interpolation = interpolation
    track = obj.animation_data.nla_tracks.new()
    track.name = name
    strip = track.strips.new(name, int(keys[0][0]), action)
    strip.name = name
    obj.animation_data.action = None
    return action


def rest_pose(obj, location=None, rotation=None, scale=None):
    """Puts the object back to its rest pose after keying clips."""
    if location is not None:
        obj.location = location
    if rotation is not None:
        obj.rotation_euler = Euler([math.radians(a) for a in rotation])
    if scale is not None:
        obj.scale = scale


# ---------------------------------------------------------------- previews and cards


def _bounds(objs):
    pts = []
    for o in objs:
        for ob in [o] + list(o.children_recursive):
            if ob.type == "MESH" and not ob.hide_render:
                pts += [ob.matrix_world @ Vector(c) for c in ob.bound_box]
    lo = Vector((min(p.x for p in pts), min(p.y for p in pts), min(p.z for p in pts)))
    hi = Vector((max(p.x for p in pts), max(p.y for p in pts), max(p.z for p in pts)))
    return lo, hi


def strip_png_text(path):
    """Drops the text and time chunks Blender writes (render time, date): without them the same
    picture makes the same bytes."""
    import struct
    data = open(path, "rb").read()
    out, i = [data[:8]], 8
    while i < len(data):
        length = struct.unpack(">I", data[i:i + 4])[0]
        kind = data[i + 4:i + 8]
        if kind not in (b"tEXt", b"zTXt", b"iTXt", b"tIME"):
            out.append(data[i:i + 12 + length])
        i += 12 + length
    with open(path, "wb") as f:
        f.write(b"".join(out))


def render(path, objs, size=(512, 512), yaw=-35.0, pitch=25.0, transparent=False, samples=24,
           fill=0.85, lens=50, target=None, distance=None, sky=True):
    """Renders objs with Cycles on the CPU from a three-quarter view, framed to fit."""
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    # Pictures need not repeat byte for byte, unlike the exported models: use the cores.
    scene.render.threads_mode = "FIXED"
    scene.render.threads = 8
    scene.cycles.device = "CPU"
    scene.cycles.samples = samples
    scene.cycles.use_denoising = False
    scene.cycles.max_bounces = 3
    scene.render.resolution_x, scene.render.resolution_y = size
    scene.render.film_transparent = transparent
    scene.render.image_settings.file_format = "PNG"
    scene.render.image_settings.color_mode = "RGBA" if transparent else "RGB"
    scene.view_settings.view_transform = "Standard"
    world = scene.world or bpy.data.worlds.new("World")
    scene.world = world
    world.use_nodes = True
    bg = world.node_tree.nodes["Background"]
    bg.inputs["Color"].default_value = colour("#bfe3f7") if sky else (0.6, 0.6, 0.6, 1)
    bg.inputs["Strength"].default_value = 0.9
    bpy.context.view_layer.update()
    lo, hi = _bounds(objs)
    centre = (lo + hi) / 2 if target is None else Vector(target)
    radius = max((hi - lo).length / 2, 0.05)
    for name in ("PreviewCam", "PreviewSun"):
        if name in bpy.data.objects:
            bpy.data.objects.remove(bpy.data.objects[name])
    cam_data = bpy.data.cameras.new("PreviewCam")
    cam_data.lens = lens
    cam_data.clip_start = 0.01
    cam_data.clip_end = 2000
    cam = bpy.data.objects.new("PreviewCam", cam_data)
    scene.collection.objects.link(cam)
    fov = 2 * math.atan(18 / lens)
    dist = distance or radius / math.sin(fov / 2) / fill
    y, p = math.radians(yaw), math.radians(pitch)
    direction = Vector((math.sin(y) * math.cos(p), -math.cos(y) * math.cos(p), math.sin(p)))
    cam.location = centre + direction * dist
    cam.rotation_euler = (-direction).to_track_quat("-Z", "Y").to_euler()
    scene.camera = cam
    sun_data = bpy.data.lights.new("PreviewSun", "SUN")
    sun_data.energy = 3.2
    sun_data.angle = math.radians(8)
    sun_data.color = (1.0, 0.96, 0.88)
    sun = bpy.data.objects.new("PreviewSun", sun_data)
    scene.collection.objects.link(sun)
    sun.rotation_euler = Euler((math.radians(40), math.radians(10), math.radians(-30)))
    shown = set()
    for o in objs:
        shown.add(o)
        shown.update(o.children_recursive)
    hidden = [o for o in scene.objects if o not in shown and o not in (cam, sun)]
    was = {o.name: o.hide_render for o in hidden}
    for o in hidden:
        o.hide_render = True
    scene.render.filepath = str(path)
    bpy.ops.render.render(write_still=True)
    strip_png_text(path)
    for o in hidden:
        o.hide_render = was[o.name]
    bpy.data.objects.remove(cam)
    bpy.data.objects.remove(sun)


def lathe(profile, loc=(0, 0, 0), col="#ffffff", segments=24, mat="Toy", shade=0.15,
          name="lathe", rot=(0, 0, 0)):
    """A surface of revolution about Z from a profile of (radius, z) points; a radius of 0 at
    either end closes it there with a single pole vertex."""
    bm = _lathe_bm(profile, segments)
    return _obj_from_bm(bm, name, col, loc, rot, (1, 1, 1), mat, shade, smooth=True)


def _lathe_bm(profile, segments):
    bm = bmesh.new()
    rings = []
    for r, z in profile:
        if r <= 1e-6:
            rings.append([bm.verts.new((0, 0, z))])
        else:
            rings.append([bm.verts.new((r * math.cos(2 * math.pi * k / segments),
                                        r * math.sin(2 * math.pi * k / segments), z))
                          for k in range(segments)])
    for a, b in zip(rings, rings[1:]):
        for k in range(segments):
            k1 = (k + 1) % segments
            if len(a) == 1 and len(b) == 1:
                continue
            if len(a) == 1:
                bm.faces.new((a[0], b[k1], b[k]))
            elif len(b) == 1:
                bm.faces.new((a[k], a[k1], b[0]))
            else:
                bm.faces.new((a[k], a[k1], b[k1], b[k]))
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return bm


def add_shape_key(obj, name, move):
    """Adds a Basis (if missing) and a shape key whose vertex positions are move(co) -> co."""
    if obj.data.shape_keys is None:
        obj.shape_key_add(name="Basis", from_mix=False)
    key = obj.shape_key_add(name=name, from_mix=False)
    for i, v in enumerate(obj.data.vertices):
        key.data[i].co = move(v.co.copy())
    return key
