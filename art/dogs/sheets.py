"""Render jobs for the card pictures and the contact sheet, read back by render.py.

Run: python3 sheets.py CONTENT_DIR DOCS_DIR JOB.json [breed ...]
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import breeds  # noqa: E402
import clothes  # noqa: E402

OUTFITS = [  # shirt, shoes, glasses, cap for each breed on the dressed row
    (0, 0, 0, 0), (1, 1, None, 1), (2, 2, 3, None), (3, 3, 1, 3), (4, 4, 4, 4),
    (1, 2, 2, 2), (0, 4, None, 3), (2, 1, 0, 0), (3, 0, 4, None), (4, 3, 3, 1),
]


def Meshes(o):
    s, h, g, c = o
    m = ["body"]
    if s is not None:
        m.append("shirt_%d" % s)
    if h is not None:
        m.append("shoes_%d" % h)
    if g is not None:
        m.append("glasses_%d" % g)
        if clothes.GLASSES[g][0] == "shades":
            m.append("glasses_%d_lens" % g)
    if c is not None:
        m.append("cap_%d" % c)
    return m


def Jobs(content, docs, names):
    dogs = os.path.join(content, "models", "dogs")
    cards = os.path.join(content, "sprites", "cards")
    shots = []
    for b in names:
        path = os.path.join(dogs, b + ".glb")
        shots.append(dict(out=os.path.join(cards, "dogs", b + ".png"), size=[256, 256],
                          samples=96, transparent=True, ground=False,
                          items=[dict(file=path, turn=0, clip="idleStand", time=0.25)],
                          camera=dict(eye=[1.15, -1.6, 0.8], look=[0, 0, 0.3], fit=True,
                                      margin=1.12)))
    # Clothes cards: the garment alone, on the starter's shape.
    path = os.path.join(dogs, breeds.STARTER + ".glb")
    for kind, look, eye in (("shirt", [0, 0, 0], [0.9, -1.0, 0.45]),
                            ("shoes", [0, 0, 0], [0.8, -1.0, 0.75]),
                            ("glasses", [0, 0, 0], [0.25, -1.0, 0.12]),
                            ("cap", [0, 0, 0], [0.55, -1.0, 0.3])):
        for k in range(5):
            meshes = ["%s_%d" % (kind, k)]
            if kind == "glasses" and clothes.GLASSES[k][0] == "shades":
                meshes.append("glasses_%d_lens" % k)
            shots.append(dict(out=os.path.join(cards, "clothes", "%s_%d.png" % (kind, k)),
                              size=[256, 256], samples=64, transparent=True, ground=False,
                              items=[dict(file=path, meshes=meshes)],
                              camera=dict(eye=eye, look=look, fit=True)))
    if docs:
        # Two shelves of toys: the ten breeds as they come, and dressed up below.
        items = []
        for i, b in enumerate(names):
            path = os.path.join(dogs, b + ".glb")
            x = (i - (len(names) - 1) / 2) * 0.86
            items.append(dict(file=path, at=[x, 0, 0.95], turn=24, clip="idleStand", time=0.25))
            items.append(dict(file=path, at=[x, 0, 0.0], turn=24, clip="idleStand", time=0.25,
                              meshes=Meshes(OUTFITS[i % len(OUTFITS)])))
        shots.append(dict(out=os.path.join(docs, "dogs-contact-sheet.png"), size=[2400, 560],
                          samples=48, items=items, shelves=[0.0, 0.95],
                          camera=dict(ortho=8.9, eye=[0, -12.0, 2.0], look=[0, 0, 0.8])))
    return shots


if __name__ == "__main__":
    content, docs, out = sys.argv[1], sys.argv[2], sys.argv[3]
    names = sys.argv[4:] or [b["name"] for b in breeds.BREEDS]
    json.dump(dict(shots=Jobs(content, docs if docs != "-" else None, names)), open(out, "w"),
              indent=1)
