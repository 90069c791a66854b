"""Writes a render job that shows frames of clips side by side, to look at motion.

Run: python3 strip.py MODEL.glb OUT_PREFIX Clip1,Clip2  then render.py OUT_PREFIX.json
"""

import json
import sys

import glb


def Strip(path, out, clip_list, per=6, size=(1800, 300), dressed=None):
    r = glb.Reader(path)
    shots = []
    for clip in clip_list:
        dur = r.Duration(clip)
        items = []
        for k in range(per):
            t = dur * k / per
            items.append(dict(file=path, clip=clip, time=t, at=[0, k * 0.8], turn=0,
                              meshes=dressed))
        cy = (per - 1) * 0.8 / 2
        cam = dict(ortho=per * 0.8, eye=[8, cy - 2.5, 1.6], look=[0, cy, 0.3])
        shots.append(dict(out="%s_%s.png" % (out, clip), size=list(size), samples=12,
                          items=items, camera=cam))
    return shots


if __name__ == "__main__":
    path, out = sys.argv[1], sys.argv[2]
    clips = sys.argv[3].split(",")
    json.dump(dict(shots=Strip(path, out, clips)), open(out + ".json", "w"))
