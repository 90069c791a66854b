"""Writes docs/art.md: how the dogs are made and the figures the game needs, from this build.

Run: python3 docs.py CONTENT_DIR CHECK.json OUT.md
"""

import json
import os
import sys

CLIP_NOTES = [
    ("idleStand", "yes", "standing: breathing, head tilt, five wags, one blink"),
    ("Walk", "yes", "brisk trot in diagonal pairs; played at 1 m/s at home, 1.5 and 3 m/s on "
     "the leash (scale playback by speed / natural speed)"),
    ("HungryWalk", "yes", "slow four-beat walk, head and tail low, tongue in"),
    ("Crawl", "yes", "low sneak with bent legs, for the crawl-through log"),
    ("Run", "yes", "bounding gallop with a flight phase; the trail plays it at 1.5 times"),
    ("DogRun", "yes", "the same gallop with a longer stride, for fetching"),
    ("Sit", "no", "sits down in 0.6 s, then sits (5 s in all); hold the last frame"),
    ("SitToStand", "no", "1 s from sitting to standing"),
    ("Sleep", "no", "lies down, puts its head down and sleeps, eyes shut (7 s)"),
    ("Wake", "no", "lifts its head, yawns, stands up, shakes its head (3 s)"),
    ("Pee", "no", "lifts a hind leg for about 2 s"),
    ("Eat", "no", "one meal of about 6 s at the bowl; events: ConsumeFood at 0.6 s, "
     "ConsumptionDone at 5.6 s"),
    ("FoodDone", "no", "licks its lips, hops and wags"),
    ("BallPick", "no", "dips to the ground, shuts its mouth on the toy at 0.5 s, looks up"),
    ("Dig", "yes", "scrapes with the front paws, nose down, tail up"),
    ("Jump", "no", "push-off, stretched flight, paws down at 0.5 s, settles by 0.83 s; in "
     "place. Played at 0.71 speed for a 0.71 s flight, it lands as the flight ends"),
    ("Attack", "no", "a wary bark: front down, two barks, tail stiff; nothing frightening"),
    ("DogLie", "no", "lies down and rests with its head up (3 s)"),
    ("AfterClean", "no", "the shake after a bath, head to tail, eyes shut"),
]


def main():
    content, check, out = sys.argv[1], sys.argv[2], sys.argv[3]
    cat = json.load(open(os.path.join(content, "models", "dogs", "breeds.json")))
    chk = json.load(open(check))
    B = cat["breeds"]
    L = []
    w = L.append
    w("# Dogs: how they are made and what the game can rely on\n")
    w("Everything here is remade by `art/build dogs` (or `art/dogs/build [breed ...]`): it "
      "installs Blender, numpy and the glTF validator, builds each breed with headless Blender "
      "from `art/dogs/`, renders the cards and `docs/dogs-contact-sheet.png`, validates every "
      "file and rewrites this page. The tables below come from the last build.\n")
    w("## Files\n")
    w("- `content/models/dogs/<breed>.glb`: one per breed, with the skinned body (one material, "
      "its 512 px coat texture embedded), the skeleton, every clip and every garment.")
    w("- `content/models/dogs/breeds.json`: per breed its name, file, triangle count, bath mask "
      "coverage, gait speeds, display colour and bark pitch; plus sockets, garment names and the "
      "clips that loop.")
    w("- `content/models/dogs/mud.png`: the shared dirty coat (RGBA, alpha = mud) to blend in "
      "the bath's UV space.")
    w("- `content/sprites/cards/dogs/<breed>.png`, `content/sprites/cards/clothes/<kind>_<n>.png`: "
      "256 px cards on a transparent background.\n")
    w("## Frame, skeleton and sockets\n")
    w("glTF frame: metres, Y up, the dog faces +Z, paws on y = 0 at the origin. Every joint rests "
      "with identity rotation, so a joint's rotation is a rotation about its own rest position. "
      "Joints: `root`, `hips`, `spine`, `chest`, `neck`, `head`, `jaw`, `tongue`, `lids`, "
      "`socket_hat`, `socket_face`, `socket_neck`, `socket_mouth`, `tail1`-`tail3`, and per side "
      "(`_L`, `_R`) `eye`, `ear1`, `ear2`, `arm`, `forearm`, `hand`, `thigh`, `shin`, `foot`.\n")
    w("| Socket | Joint | Use |")
    w("|---|---|---|")
    w("| neck | `socket_neck` | collar front: where a leash clips on |")
    w("| mouth | `socket_mouth` | between the jaws (a child of `jaw`): a carried ball or bone |")
    w("| head | `socket_hat` | top of the skull, where the caps sit |")
    w("| eyes | `socket_face` | between the eyes, on the face |\n")
    w("Blinks move the eyes 25 mm into the head while `lids` brings two closed-eye arcs 25 mm "
      "out; no scale or morph channels are used.\n")
    w("## Clips\n")
    w("Sampled 60 times a second, in place (the game moves the dog). Looping clips end on a frame equal to their "
      "first. Clips that do not loop should hold their last frame.\n")
    w("| Clip | Loops | Seconds (beagle) | What it does |")
    w("|---|---|---|---|")
    beagle = chk[B[0]["name"]]["clips"]
    for name, loops, note in CLIP_NOTES:
        w("| \"%s\" | %s | %.2f | %s |" % (name, loops, beagle[name]["duration"], note))
    w("")
    w("### Natural ground speed of each gait (m/s)\n")
    w("Play a gait at `speed / natural` to keep its paws planted: for \"Walk\" at 1 m/s about "
      "0.85, on the leash at 1.5 m/s about 1.3. The trail plays \"Run\" at 1.5 times, giving "
      "about 5 m/s; \"DogRun\" runs at 5 m/s at its own pace.\n")
    gaits = ["Walk", "HungryWalk", "Crawl", "Run", "DogRun"]
    w("| Breed | " + " | ".join(gaits) + " |")
    w("|---|" + "---|" * len(gaits))
    for b in B:
        w("| %s | " % b["name"] + " | ".join("%.2f" % b["gait_speeds"][g] for g in gaits) + " |")
    w("")
    w("Measured on the exported files every 1/60 s: planted paws slip at most %.2f mm a sample "
      "and sink at most %.2f mm in any gait of any breed. Lowest point of the body, shirt or "
      "shoes in any clip of any breed: %.1f mm (the baker lifts a low paw, head or body until "
      "nothing is under the floor; sitting and lying rest the belly and haunches on it). Ear "
      "edges passing through a cap or glasses, in any frame of any clip: %d." % (
          max(c["slip_mm"] for d in chk.values() for n, c in d["clips"].items() if n in gaits),
          max(c["sink_mm"] for d in chk.values() for n, c in d["clips"].items() if n in gaits),
          min(c["lowest_mm"] for d in chk.values() for c in d["clips"].values()),
          sum(sum(c.get("ear_crossings", {}).values()) for d in chk.values()
              for c in d["clips"].values())))
    w("")
    w("## The washable copy\n")
    w("The body's second UV set (`TEXCOORD_1`) is a side-on flat mapping of the rest pose, "
      "stretched over the dog's bounding box: u runs from the nose (0) to the tail tip (1), v "
      "from the top of the head or ears (0) to the floor (1). Both "
      "flanks, the near and far legs, and an ear and the cheek under it share texels, so a stamp "
      "lands under the finger and every texel can be reached. Measure \"clean\" against the "
      "silhouette's share of the square:\n")
    w("| Breed | Triangles | Mask coverage | File size (KB) | Display colour | Bark pitch |")
    w("|---|---|---|---|---|---|")
    for b in B:
        w("| %s | %d | %.1f%% | %d | `%s` | %.2f |" % (
            b["name"], b["triangles"], 100 * b["mask_coverage"],
            chk[b["name"]]["bytes"] // 1024, b["display_colour"], b["bark_pitch"]))
    w("")
    w("## Clothes\n")
    w("Each breed's file carries all twenty garments as extra meshes: `shirt_0`..`shirt_4`, "
      "`shoes_0`..`shoes_4` (one mesh holds all four shoes), `glasses_0`..`glasses_4` and "
      "`cap_0`..`cap_4`. The game shows at most one of each kind and hides the rest; they are "
      "visible in the file. Shirts and shoes are cut from the breed's own body and keep its skin "
      "weights, so they follow every pose; caps and glasses are skinned wholly to `head`. The "
      "dark sunglasses (`glasses_4`) have a second mesh `glasses_4_lens` (blended) to show and "
      "hide with them. The five shirts share one geometry, as do the five pairs of shoes; the caps "
      "(three peaked caps, a bobble hat, a party hat) and glasses (round, heart, star, square, "
      "sunglasses) each have their own shape. Upright ears stand through hemmed holes in the "
      "peaked caps and the bobble hat, and keep still with the head up to 24 mm above the "
      "skull, so they never cut the cap or its hem; on those breeds the party hat sits forward "
      "on the brow, clear of the ears. Hanging ears keep still under the crown and swing from "
      "below the caps' rim, and the caps round over them. Glasses arms end short of the ears and "
      "a wide frame shrinks until it clears them. Shoe soles stay on the floor.\n")
    w("## Method\n")
    w("- Body and head are one signed distance field (ellipsoids and tapered capsules joined by "
      "a smooth minimum), meshed by surface nets on a 6 mm grid, decimated symmetrically, then "
      "relaxed and snapped back onto the field three times; normals come from the field.")
    w("- Ears, tail, tongue, tufts, nose, collar and eyes are separate shells placed by rays "
      "through the field, so the same code fits every breed.")
    w("- The coat is a function of the rest position, rasterised into the 512 px texture at "
      "twice the size and halved; eyes are painted in their own disc units.")
    w("- Skin weights come from formulas (which part of the field is nearest), smoothed.")
    w("- Clips are pose numbers per frame (body height and pitch, joint angles, paw targets "
      "solved by two-bone IK) baked per breed, because breeds share names, not proportions.")
    w("- `art/dogs/check.py` reads the exported files back, poses them and measures the figures "
      "above; `art/dogs/validate.js` runs the Khronos validator.\n")
    with open(out, "w") as f:
        f.write("\n".join(L))


if __name__ == "__main__":
    main()
