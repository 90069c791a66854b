"""A render job of frames from every clip of every breed, for looking at; not part of the content.

Run: python3 review.py CONTENT_DIR OUT_DIR JOB.json [breed ...]
Each clip gets a strip of six frames from its start to its end, seen from the front and a little
to the side; every other frame wears one of the outfits of the contact sheet, so the clothes are
seen in every clip too. render.py draws the job; the strips land in OUT_DIR/<breed>_<clip>.png.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import breeds  # noqa: E402
import check  # noqa: E402
import glb  # noqa: E402
import sheets  # noqa: E402

FRAMES = 6


def Jobs(content, out, names):
    shots = []
    for bi, b in enumerate(names):
        path = os.path.join(content, "models", "dogs", b + ".glb")
        r = glb.Reader(path)
        for c in check.CLIPS:
            dur = r.Duration(c)
            items = []
            for k in range(FRAMES):
                outfit = sheets.OUTFITS[(bi + k // 2) % len(sheets.OUTFITS)]
                items.append(dict(file=path, clip=c, time=dur * k / (FRAMES - 1),
                                  at=[(k - (FRAMES - 1) / 2) * 0.8, 0], turn=60,
                                  meshes=sheets.Meshes(outfit) if k % 2 else None))
            shots.append(dict(out=os.path.join(out, "%s_%s.png" % (b, c)), size=[1500, 300],
                              samples=8, items=items,
                              camera=dict(ortho=4.9, eye=[0, -8.0, 2.6], look=[0, 0, 0.32])))
    return shots


if __name__ == "__main__":
    content, out, job = sys.argv[1], sys.argv[2], sys.argv[3]
    names = sys.argv[4:] or [b["name"] for b in breeds.BREEDS]
    os.makedirs(out, exist_ok=True)
    json.dump(dict(shots=Jobs(content, out, names)), open(job, "w"), indent=1)
