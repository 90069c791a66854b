"""Checks the committed world content against what the game relies on: the files it loads by
name, the clips and morphs it plays, the marker nodes it looks up, colours that survived export,
sprite sizes and sound levels.

Run: python3 -m unittest discover -s art/tests
"""

import json
import shutil
import struct
import subprocess
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
MODELS = CONTENT / "models"

BOWLS = ["bowl_red", "bowl_blue", "bowl_pink", "bowl_steel"]
FOODS = ["food_kibble", "food_meat", "food_fish", "food_veggie"]
TOYS = ["toy_ball", "toy_bone", "toy_frisbee", "toy_rope"]
LEASHES = ["leash_red", "leash_blue", "leash_green", "leash_rainbow"]
TOOLS = ["soap_bar", "soap_bottle", "soap_sponge", "shower_head", "shower_can", "shower_duck",
         "dryer_pink", "dryer_mint", "dryer_sunny", "comb_pink", "comb_brush", "comb_slicker"]
SHOP = BOWLS + FOODS + TOYS + LEASHES + TOOLS


class Glb:
    """Just enough of a glTF binary reader to look at names, clips and accessors."""

    def __init__(self, path):
        data = path.read_bytes()
        magic, version, _ = struct.unpack("<4sII", data[:12])
        assert magic == b"glTF" and version == 2, path
        json_len = struct.unpack("<I", data[12:16])[0]
        self.doc = json.loads(data[20:20 + json_len])
        self.bin = data[20 + json_len + 8:]

    def node_names(self):
        return {n.get("name") for n in self.doc.get("nodes", [])}

    def clips(self):
        return {a["name"] for a in self.doc.get("animations", [])}

    def accessor(self, index):
        """Returns the accessor's elements as tuples of floats (normalised ints scaled)."""
        acc = self.doc["accessors"][index]
        view = self.doc["bufferViews"][acc["bufferView"]]
        fmt, size, scale = {5126: ("f", 4, 1.0), 5123: ("H", 2, 65535.0),
                            5121: ("B", 1, 255.0)}[acc["componentType"]]
        width = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4}[acc["type"]]
        start = view.get("byteOffset", 0) + acc.get("byteOffset", 0)
        raw = struct.unpack_from(f"<{acc['count'] * width}{fmt}", self.bin, start)
        if fmt != "f":
            raw = [v / scale for v in raw]
        return [tuple(raw[i:i + width]) for i in range(0, len(raw), width)]


def glb(area, name):
    return Glb(MODELS / area / f"{name}.glb")


class ModelsTest(unittest.TestCase):
    def test_every_model_the_scene_loads_is_there(self):
        expected = {
            "items": SHOP + ["washing_hand"],
            "home": ["home_ground", "home_fence", "home_house", "home_kennels", "home_trees",
                     "home_flowers", "home_pond", "home_furniture", "home_stage", "home_bath", "home_food",
                     "home_dressing", "home_throw"],
            "trail": ["trail_ground", "trail_lane", "trail_meadow", "trail_wood",
                      "trail_lakeside", "trail_far", "trail_lake", "hoop", "dig_mound", "chest",
                      "coin_bag", "drumstick", "pole", "pole_standing", "sign_arrow",
                      "sign_deadend", "sign_board", "log", "keeper"],
        }
        for area, names in expected.items():
            for name in names:
                with self.subTest(model=f"{area}/{name}"):
                    self.assertTrue((MODELS / area / f"{name}.glb").is_file())

    def test_bowls_empty_through_their_first_morph(self):
        for name in BOWLS:
            with self.subTest(bowl=name):
                model = glb("items", name)
                mesh = model.doc["meshes"][0]
                self.assertEqual(mesh["extras"]["targetNames"][0], "Empty")
                prim = mesh["primitives"][0]
                pos = model.accessor(prim["attributes"]["POSITION"])
                delta = model.accessor(prim["targets"][0]["POSITION"])
                # Fully empty, no vertex of the food may stand above the bowl's inner floor
                # (2 cm up, glTF Y), and the full bowl must have food above it.
                top_full = max(p[1] for p, d in zip(pos, delta) if any(d))
                top_empty = max(p[1] + d[1] for p, d in zip(pos, delta) if any(d))
                self.assertGreater(top_full, 0.06)
                self.assertLess(top_empty, 0.02)

    def test_clips_and_markers_the_game_plays_and_finds(self):
        cases = [
            ("trail", "chest", {"Chest box open"}, {"Lid"}),
            ("trail", "keeper", {"Idle", "NpcSpeek"}, {"Head", "Beard"}),
            ("trail", "hoop", set(), {"Target"}),
            ("trail", "trail_ground", set(), {"PathPoint_000", "Junction_1", "DeadEnd_1",
                                              "Zone_Wood", "TrailEnd"}),
            ("items", "washing_hand", set(), {"ToolPoint"}),
            ("home", "home_bath", set(), {"DogSpot", "ToolSpot"}),
            ("home", "home_food", set(), {"DogSpot", "BowlSpot"}),
            ("home", "home_throw", set(), {"ThrowSpot", "TargetSpot"}),
        ] + [("items", f, {"pourAnim"}, {"Bag", "Stream"}) for f in FOODS]
        for area, name, clips, nodes in cases:
            with self.subTest(model=name):
                model = glb(area, name)
                self.assertTrue(clips <= model.clips(), model.clips())
                self.assertTrue(nodes <= model.node_names(), model.node_names())

    def test_multi_coloured_models_keep_their_colours(self):
        # A model joined from parts of many colours must not come out in one colour.
        for area, name in [("home", "home_kennels"), ("home", "home_house"),
                           ("items", "bowl_blue"), ("trail", "keeper")]:
            with self.subTest(model=name):
                model = glb(area, name)
                colours = set()
                for mesh in model.doc["meshes"]:
                    for prim in mesh["primitives"]:
                        self.assertIn("COLOR_0", prim["attributes"])
                        for c in model.accessor(prim["attributes"]["COLOR_0"]):
                            colours.add(tuple(round(v, 1) for v in c[:3]))
                self.assertGreaterEqual(len(colours), 5)

    def test_triangle_budgets(self):
        def triangles(model):
            n = 0
            for mesh in model.doc["meshes"]:
                for prim in mesh["primitives"]:
                    n += model.doc["accessors"][prim["indices"]]["count"] // 3
            return n
        home = sum(triangles(Glb(p)) for p in (MODELS / "home").glob("*.glb"))
        self.assertLess(home, 61000)  # all of it at once, so any one view holds less
        trail = sum(triangles(glb("trail", n)) for n in
                    ("trail_ground", "trail_lane", "trail_meadow", "trail_wood",
                     "trail_lakeside", "trail_far", "trail_lake"))
        self.assertLess(trail, 100000)

    def test_trail_scenery_comes_in_pieces_the_renderer_can_cull(self):
        # One mesh over a whole zone is drawn whenever any of it is in view; pieces no wider than
        # a stretch of path and its side let the renderer leave out what is behind the camera.
        for name in ("trail_ground", "trail_lane", "trail_meadow", "trail_wood",
                     "trail_lakeside", "trail_far"):
            with self.subTest(model=name):
                model = glb("trail", name)
                pieces = 0
                for node in model.doc["nodes"]:
                    if "mesh" not in node or node.get("name") == "TrailPath":
                        continue
                    pieces += 1
                    for prim in model.doc["meshes"][node["mesh"]]["primitives"]:
                        acc = model.doc["accessors"][prim["attributes"]["POSITION"]]
                        width = max(acc["max"][0] - acc["min"][0], acc["max"][2] - acc["min"][2])
                        self.assertLess(width, 120.0, node.get("name"))
                self.assertGreaterEqual(pieces, 8)


class SpritesTest(unittest.TestCase):
    @staticmethod
    def png_size(path):
        head = path.read_bytes()[:24]
        assert head[:8] == b"\x89PNG\r\n\x1a\n", path
        return struct.unpack(">II", head[16:24])

    def test_cards_icon_and_slices(self):
        for name in SHOP:
            with self.subTest(card=name):
                self.assertEqual(self.png_size(CONTENT / "sprites/cards/items" / f"{name}.png"),
                                 (256, 256))
        self.assertEqual(self.png_size(CONTENT / "sprites/icon/app_icon.png"), (512, 512))
        self.assertTrue((CONTENT / "sprites/icon/app_icon.svg").is_file())
        for line in (CONTENT / "sprites/ui/slices.txt").read_text().splitlines():
            if line.startswith("#"):
                continue
            name, *margins = line.split()
            w, h = self.png_size(CONTENT / "sprites/ui" / f"{name}.png")
            left, top, right, bottom = map(int, margins)
            with self.subTest(sprite=name):
                self.assertLess(left + right, w)
                self.assertLess(top + bottom, h)


@unittest.skipUnless(shutil.which("sox"), "sox measures the sounds")
class SoundsTest(unittest.TestCase):
    def test_every_sound_is_soft_and_unclipped(self):
        sounds = sorted((CONTENT / "sounds").glob("*.ogg"))
        self.assertGreaterEqual(len(sounds), 20)
        for f in sounds:
            out = subprocess.run(["sox", str(f), "-n", "stats"], capture_output=True,
                                 text=True).stderr
            stats = {line[:13].strip(): line[13:].split() for line in out.splitlines()}
            peak = float(stats["Pk lev dB"][0])
            rms = float(stats["RMS lev dB"][0])
            with self.subTest(sound=f.name):
                self.assertLess(peak, -3.0)
                self.assertGreater(rms, -36.0)  # audible next to the others


if __name__ == "__main__":
    unittest.main()
