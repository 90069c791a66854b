"""Writes the dogs' catalogue (breeds.json) and the shared mud texture from the build's figures.

Run: python3 catalogue.py CONTENT_DIR STATS_DIR
"""

import json
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import breeds  # noqa: E402
import clothes  # noqa: E402
import glb  # noqa: E402

LOOPS = ["idleStand", "Walk", "Run", "DogRun", "HungryWalk", "Crawl", "Dig"]


def Mud(size=256, seed=3):
    """Brown mud splashes with alpha, tileable, to blend over the coat in the bath's UV space."""
    rng = np.random.default_rng(seed)
    y, x = np.mgrid[0:size, 0:size] / size
    a = np.zeros((size, size))
    for _ in range(70):
        cx, cy = rng.uniform(0, 1, 2)
        r = rng.uniform(0.03, 0.11)
        dx = (x - cx + 0.5) % 1 - 0.5
        dy = (y - cy + 0.5) % 1 - 0.5
        ang = np.arctan2(dy, dx)
        wob = 1 + 0.25 * np.sin(ang * rng.integers(3, 7) + rng.uniform(0, 6))
        d = np.hypot(dx, dy) / (r * wob)
        a = np.maximum(a, np.clip((1.0 - d) / 0.15, 0, 1) * rng.uniform(0.7, 1.0))
    # Low-frequency smudge so that the gaps are never fully clean.
    smudge = 0.35 + 0.15 * np.sin(x * 2 * np.pi * 3 + np.sin(y * 2 * np.pi * 2) * 2) * np.sin(
        y * 2 * np.pi * 4)
    a = np.clip(np.maximum(a, smudge), 0, 1)
    base = np.array([110, 78, 46], float)
    dark = np.array([78, 52, 30], float)
    grain = rng.uniform(0, 1, (size, size))
    col = base[None, None] * (1 - 0.45 * grain[..., None]) + dark[None, None] * 0.45 * grain[
        ..., None]
    rgba = np.concatenate([col, (a * 255)[..., None]], 2)
    return np.clip(rgba + 0.5, 0, 255).astype(np.uint8)


def main():
    content, stats = sys.argv[1], sys.argv[2]
    dogs = os.path.join(content, "models", "dogs")
    out = []
    for b in breeds.BREEDS:
        s = json.load(open(os.path.join(stats, b["name"] + ".json")))
        out.append(dict(name=b["name"], title=b["title"], file=s["file"],
                        triangles=s["triangles"], mask_coverage=s["mask_coverage"],
                        gait_speeds=s["gait_speeds"], display_colour=s["display_colour"],
                        bark_pitch=s["bark_pitch"], starter=b["name"] == breeds.STARTER,
                        card="sprites/cards/dogs/%s.png" % b["name"]))
    cat = dict(
        breeds=out,
        dirty_texture="models/dogs/mud.png",
        bath_uv="TEXCOORD_1",
        clips_that_loop=LOOPS,
        sockets=dict(neck="socket_neck", mouth="socket_mouth", head="socket_hat",
                     eyes="socket_face"),
        clothes={k: ["%s_%d" % (k, i) for i in range(5)] for k in clothes.KINDS},
        clothes_extra_meshes={"glasses_%d" % i: ["glasses_%d_lens" % i]
                              for i, g in enumerate(clothes.GLASSES) if g[0] == "shades"},
        clothes_cards={k: ["sprites/cards/clothes/%s_%d.png" % (k, i) for i in range(5)]
                       for k in clothes.KINDS},
        eat_events=dict(ConsumeFood=0.6, ConsumptionDone=5.6),
    )
    with open(os.path.join(dogs, "breeds.json"), "w") as f:
        json.dump(cat, f, indent=1)
        f.write("\n")
    with open(os.path.join(dogs, "mud.png"), "wb") as f:
        f.write(glb.Png(Mud()))


if __name__ == "__main__":
    main()
