#!/usr/bin/env python3
"""Kills the game at random moments while it plays and saves, and checks after each kill that
every save still reads and nothing saved before it went missing: no dog, no purchase, no stage.

Usage: kills.py PLAYTEST CONTENT [KILLS [SEED]]   (kills are shared out over eight data folders)"""
import json
import pathlib
import random
import signal
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

PLAYTEST, CONTENT = sys.argv[1], sys.argv[2]
KILLS = int(sys.argv[3]) if len(sys.argv) > 3 else 500
SEED = int(sys.argv[4]) if len(sys.argv) > 4 else 1
FOLDERS = 8


def held(folder):
    """What a player would miss if it went: dogs, things bought or owned, and progress."""
    have = set()
    problems = []
    paths = sorted(folder.rglob("*.json"))
    # A kill between the two renames of a preferences write leaves only the last good copy,
    # which is what the game reads then.
    if not (folder / "prefs.json").exists():
        paths = [folder / "prefs.last-good.json" if p.name == "prefs.last-good.json" else p for p in paths]
    for path in paths:
        if path.name.endswith(".last-good.json") and (folder / "prefs.json").exists():
            continue
        try:
            data = json.loads(path.read_text(encoding="utf-8"))
        except (OSError, ValueError) as e:
            problems.append(f"{path.relative_to(folder)} does not read: {e}")
            continue
        name = path.stem
        if path.name in ("prefs.json", "prefs.last-good.json"):
            have.add(("stage at least", data.get("Tutorial_Step", 0)))
            have.add(("level at least", data.get("PlayerLevel", 1)))
            continue
        have.add(("file", name))
        items = data.get("Items") if isinstance(data, dict) else None
        for i, item in enumerate(items or []):
            if isinstance(item, dict):
                for key, value in item.items():
                    if value is True and key.lower().startswith(("ispurchased", "isunlock", "purchased",
                                                                  "isbought", "owned")):
                        have.add(("owned", name, i, key))
        if isinstance(data, dict) and "nameOfDog" in data:
            have.add(("dog", data["nameOfDog"]))
    for p in folder.rglob("*.damaged"):
        problems.append(f"{p.relative_to(folder)} was set aside")
    return have, problems


def missing(before, after):
    gone = []
    stage = max((f[1] for f in after if f[0] == "stage at least"), default=0)
    if stage == 0:
        # Still on the tutorial's first stage: each start begins a new game by design.
        before = {f for f in before if f[0] == "stage at least"}
    for fact in before:
        if fact[0] in ("stage at least", "level at least"):
            best = max((f[1] for f in after if f[0] == fact[0]), default=None)
            if best is None or best < fact[1]:
                gone.append(fact)
        elif fact not in after:
            gone.append(fact)
    return gone


def soak(index, kills, root):
    rng = random.Random(SEED * 1000 + index)
    folder = root / f"data{index}"
    folder.mkdir()
    failures = []
    before = set()
    for kill in range(kills):
        script = ""
        if kill == 0 and index % 2:
            script = "pref Tutorial_Step 4\nrestart\ncall CurrencyManager.AddCash 2000\n"
        script += f"roam 600 {rng.randrange(1 << 30)}\n"
        game = subprocess.Popen([PLAYTEST, "--data-dir", str(folder), "--content", CONTENT],
                                stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        game.stdin.write(script.encode())
        game.stdin.flush()
        time.sleep(rng.uniform(0.3, 3.0))
        game.send_signal(signal.SIGKILL)
        game.wait()
        after, problems = held(folder)
        gone = missing(before, after)
        failures += [f"folder {index}, kill {kill}: {p}" for p in problems]
        failures += [f"folder {index}, kill {kill}: lost {g}" for g in gone]
        if problems or gone:
            break
        before = after
    return failures, before


def main():
    share = [KILLS // FOLDERS + (1 if i < KILLS % FOLDERS else 0) for i in range(FOLDERS)]
    with tempfile.TemporaryDirectory() as tmp, ThreadPoolExecutor(FOLDERS) as pool:
        results = list(pool.map(lambda i: soak(i, share[i], pathlib.Path(tmp)), range(FOLDERS)))
    failures = [f for r in results for f in r[0]]
    for i, (_, last) in enumerate(results):
        dogs = sorted(f[1] for f in last if f[0] == "dog")
        owned = sum(1 for f in last if f[0] == "owned")
        print(f"folder {i}: {share[i]} kills; at the end {len(dogs)} dogs ({', '.join(dogs)}), {owned} things owned")
    for f in failures:
        print("FAIL", f)
    print(f"{KILLS} kills, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
