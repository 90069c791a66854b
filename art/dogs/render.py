"""Renders dogs and clothes from the exported .glb files with Cycles: cards, sheets and clip frames.

Run: blender -b -t 1 --python-exit-code 1 --python render.py -- JOB.json
A job lists shots: {"out": png, "size": [w, h], "items": [{"file", "clip", "time", "meshes",
"at": [x, y], "turn": deg}], "camera": {...}}. Poses come from the file through glb.Reader.
"""

import json
import math
import os
import sys

import bpy
import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import glb  # noqa: E402

_images = {}


def Reset():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    sc = bpy.context.scene
    sc.render.engine = "CYCLES"
    sc.cycles.device = "CPU"
    sc.cycles.samples = 24
    sc.cycles.use_denoising = False
    sc.cycles.max_bounces = 3
    sc.view_settings.view_transform = "Standard"
    sc.view_settings.look = "None"
    sc.render.film_transparent = False
    world = bpy.data.worlds.new("sky")
    sc.world = world
    world.use_nodes = True
    nt = world.node_tree
    bg = nt.nodes["Background"]
    grad = nt.nodes.new("ShaderNodeTexGradient")
    coord = nt.nodes.new("ShaderNodeTexCoord")
    mp = nt.nodes.new("ShaderNodeMapping")
    ramp = nt.nodes.new("ShaderNodeValToRGB")
    mp.inputs["Rotation"].default_value = (0, -math.pi / 2, 0)
    nt.links.new(coord.outputs["Generated"], mp.inputs["Vector"])
    nt.links.new(mp.outputs["Vector"], grad.inputs["Vector"])
    nt.links.new(grad.outputs["Fac"], ramp.inputs["Fac"])
    ramp.color_ramp.elements[0].color = (0.55, 0.62, 0.58, 1)
    ramp.color_ramp.elements[1].color = (0.45, 0.7, 1.0, 1)
    # A plain sky colour: what the camera sees and the soft fill light it gives.
    bg.inputs["Color"].default_value = (0.62, 0.78, 0.95, 1)
    bg.inputs["Strength"].default_value = 0.9
    sun = bpy.data.lights.new("sun", "SUN")
    sun.energy = 3.2
    sun.angle = math.radians(12)
    sun.color = (1.0, 0.93, 0.82)
    so = bpy.data.objects.new("sun", sun)
    so.rotation_euler = (math.radians(48), math.radians(-18), math.radians(-38))
    sc.collection.objects.link(so)
    rim = bpy.data.lights.new("rim", "SUN")
    rim.energy = 1.6
    rim.color = (0.85, 0.92, 1.0)
    ro = bpy.data.objects.new("rim", rim)
    ro.rotation_euler = (math.radians(70), 0, math.radians(160))
    sc.collection.objects.link(ro)
    _images.clear()


def Ground(colour=(0.42, 0.62, 0.30, 1), size=8, z=0.0, depth=None):
    me = bpy.data.meshes.new("ground")
    s = size
    d = depth or size
    me.from_pydata([(-s, -d, z), (s, -d, z), (s, d, z), (-s, d, z)], [], [(0, 1, 2, 3)])
    ob = bpy.data.objects.new("ground", me)
    mat = bpy.data.materials.new("ground")
    mat.use_nodes = True
    p = mat.node_tree.nodes["Principled BSDF"]
    p.inputs["Base Color"].default_value = colour
    p.inputs["Roughness"].default_value = 0.95
    p.inputs["Specular"].default_value = 0.1
    me.materials.append(mat)
    bpy.context.scene.collection.objects.link(ob)
    return ob


def Material(reader, index, key):
    if (key, index) in _images:
        return _images[(key, index)]
    png, factor = reader.Texture(index)
    mat = bpy.data.materials.new("m%d" % index)
    mat.use_nodes = True
    nt = mat.node_tree
    p = nt.nodes["Principled BSDF"]
    rough = reader.j["materials"][index]["pbrMetallicRoughness"].get("roughnessFactor", 0.8)
    p.inputs["Roughness"].default_value = rough
    p.inputs["Specular"].default_value = 0.35
    p.inputs["Sheen"].default_value = 0.4
    if png is not None:
        path = os.path.join(bpy.app.tempdir or "/tmp", "tex_%s_%d.png" % (key, index))
        with open(path, "wb") as f:
            f.write(png)
        img = bpy.data.images.load(path)
        tn = nt.nodes.new("ShaderNodeTexImage")
        tn.image = img
        tn.interpolation = "Cubic"
        nt.links.new(tn.outputs["Color"], p.inputs["Base Color"])
    else:
        p.inputs["Base Color"].default_value = factor
    _images[(key, index)] = mat
    return mat


def Place(item, cache):
    path = item["file"]
    if path not in cache:
        cache[path] = glb.Reader(path)
    r = cache[path]
    meshes = item.get("meshes") or ["body"]
    obs = []
    ang = math.radians(item.get("turn", 0))
    rot = np.array([[math.cos(ang), -math.sin(ang), 0], [math.sin(ang), math.cos(ang), 0],
                    [0, 0, 1]])
    at = np.array((list(item.get("at", [0, 0])) + [0.0])[:3])
    for name in meshes:
        v, n, d = r.Posed(name, item.get("clip"), item.get("time", 0.0))
        v = v @ rot.T * item.get("scale", 1.0) + at
        n = n @ rot.T
        f = d["indices"]
        me = bpy.data.meshes.new(name)
        me.from_pydata([tuple(x) for x in v], [], [tuple(int(i) for i in x) for x in f])
        uv = d["TEXCOORD_0"]
        lay = me.uv_layers.new(name="uv")
        li = np.array([lp.vertex_index for lp in me.loops])
        uvl = np.column_stack([uv[li, 0], 1 - uv[li, 1]])
        lay.data.foreach_set("uv", uvl.ravel())
        me.polygons.foreach_set("use_smooth", [True] * len(me.polygons))
        me.use_auto_smooth = True
        me.normals_split_custom_set_from_vertices([tuple(x) for x in n])
        me.materials.append(Material(r, d["material"], os.path.basename(path)))
        ob = bpy.data.objects.new(name, me)
        bpy.context.scene.collection.objects.link(ob)
        obs.append(ob)
    return obs


def Fit(cam, obs):
    """Aim an orthographic camera along eye->look so that the objects fill the frame."""
    pts = np.vstack([np.array([ob.matrix_world @ v.co for v in ob.data.vertices]) for ob in obs])
    lo, hi = pts.min(0), pts.max(0)
    centre = 0.5 * (lo + hi)
    d = np.array(cam["eye"], float) - np.array(cam["look"], float)
    d /= np.linalg.norm(d)
    right = np.cross(d, [0, 0, 1.0])
    right /= np.linalg.norm(right)
    up = np.cross(right, d)
    rel = pts - centre
    w = np.ptp(rel @ right)
    h = np.ptp(rel @ up)
    aspect = cam.get("aspect", 1.0)
    mid = centre + right * (0.5 * ((rel @ right).max() + (rel @ right).min())) + up * (
        0.5 * ((rel @ up).max() + (rel @ up).min()))
    return dict(ortho=max(w, h * aspect) * cam.get("margin", 1.18), eye=list(mid + d * 6),
                look=list(mid))


def Camera(cam):
    sc = bpy.context.scene
    c = bpy.data.cameras.new("cam")
    c.lens = cam.get("lens", 50)
    if cam.get("ortho"):
        c.type = "ORTHO"
        c.ortho_scale = cam["ortho"]
    ob = bpy.data.objects.new("cam", c)
    sc.collection.objects.link(ob)
    eye = np.array(cam.get("eye", [0.9, -1.6, 0.7]), float)
    look = np.array(cam.get("look", [0, 0, 0.3]), float)
    import mathutils
    ob.location = eye
    ob.rotation_euler = mathutils.Vector(look - eye).to_track_quat("-Z", "Y").to_euler()
    sc.camera = ob


def Shot(shot, cache):
    Reset()
    sc = bpy.context.scene
    sc.render.resolution_x, sc.render.resolution_y = shot["size"]
    sc.render.resolution_percentage = 100
    sc.cycles.samples = shot.get("samples", 48)
    for z in shot.get("shelves", []):
        g = Ground(z=z, size=6, depth=0.5)
        g.visible_shadow = False
    if shot.get("ground", True) and not shot.get("shelves"):
        g = Ground()
        if shot.get("shadow_catcher"):
            g.is_shadow_catcher = True
    if shot.get("transparent"):
        sc.render.film_transparent = True
    obs = []
    for item in shot["items"]:
        obs += Place(item, cache)
    cam = shot.get("camera", {})
    if cam.get("fit"):
        cam = Fit(cam, obs)
    Camera(cam)
    sc.render.filepath = shot["out"]
    sc.render.image_settings.file_format = "PNG"
    sc.render.image_settings.color_mode = "RGBA" if shot.get("transparent") else "RGB"
    bpy.ops.render.render(write_still=True)


def main():
    job = json.load(open(sys.argv[sys.argv.index("--") + 1]))
    cache = {}
    for shot in job["shots"]:
        Shot(shot, cache)
        print("RENDERED", shot["out"])


main()
