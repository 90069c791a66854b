"""Renders pictures of exported .glb files, imported back as the game will read them.

Usage: blender -b -P preview.py -- OUT_DIR [--size N] [--transparent] [--frame CLIP:FRAME | --still]
       [--fill F] FILE.glb...

Looking at the imported file rather than the Blender scene that made it shows what the exporter
actually wrote: node pivots, clips at a chosen frame, morph targets, vertex colours.
"""

import sys
from pathlib import Path

import numpy

numpy.bool = bool  # the 3.4 importer still uses the alias that numpy 1.24 removed

import bpy  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parent / "world"))
import kit  # noqa: E402


def main():
    argv = sys.argv[sys.argv.index("--") + 1:]
    out = Path(argv.pop(0))
    size, transparent, fill, frame, samples, yaw, pitch = 320, False, 0.85, None, 16, -35.0, 25.0
    files = []
    while argv:
        a = argv.pop(0)
        if a == "--size":
            size = int(argv.pop(0))
        elif a == "--transparent":
            transparent = True
        elif a == "--fill":
            fill = float(argv.pop(0))
        elif a == "--samples":
            samples = int(argv.pop(0))
        elif a == "--still":
            frame = "still"
        elif a == "--frame":
            frame = argv.pop(0)
        elif a == "--yaw":
            yaw = float(argv.pop(0))
        elif a == "--pitch":
            pitch = float(argv.pop(0))
        else:
            files.append(Path(a))
    for f in files:
        kit.reset()
        bpy.ops.import_scene.gltf(filepath=str(f))
        objs = [o for o in bpy.context.scene.objects if o.parent is None]
        if frame == "still":
            # A food at rest is hidden (its clip pops the bag up); show the bag, not its stream.
            for o in bpy.context.scene.objects:
                o.animation_data_clear()
                if o.name.startswith("Stream"):
                    o.hide_render = True
                elif max(o.scale) < 0.2:
                    o.scale = (1, 1, 1)
        elif frame:
            clip, at = frame.split(":")
            for o in bpy.context.scene.objects:
                ad = o.animation_data
                if not ad:
                    continue
                for tr in ad.nla_tracks:
                    tr.mute = True
                for act in bpy.data.actions:
                    if act.name.startswith(clip) and o.name in act.name:
                        ad.action = act
            bpy.context.scene.frame_set(int(at))
        kit.render(out / (f.stem + ".png"), objs, size=(size, size), transparent=transparent,
                   fill=fill, samples=samples, yaw=yaw, pitch=pitch)


main()
