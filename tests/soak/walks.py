#!/usr/bin/env python3
"""Fifty walks in a row, each out to the trail, a few steps on the leash and home by the home
button: objects, timers, tweens, routines and memory must come back to where the first walk left
them.

Usage: walks.py PLAYTEST CONTENT [WALKS]"""
import json
import subprocess
import sys

PLAYTEST, CONTENT = sys.argv[1], sys.argv[2]
WALKS = int(sys.argv[3]) if len(sys.argv) > 3 else 50
# Each return home reloads the scene, so the activities are left out again before each walk.
ONE_WALK = """set GameManager.outside ["/Trail"]
tap /PetPanel/Row/WalkButton
until GameManager.Onwalk == true 5
until walkManager.walking == false 15
press 640 110
wait 2
release
tap /WalkRoot/Walk/WalkCanvas/HomeButton
until GameManager.Onwalk == false 30
wait 4
stats"""
KEPT = ("objects", "timers", "tweens", "routines")


def main():
    game = subprocess.Popen([PLAYTEST, "--content", CONTENT], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, text=True)

    def run(line):
        game.stdin.write(line + "\n")
        game.stdin.flush()
        reply = json.loads(game.stdout.readline())
        if not reply["ok"]:
            game.stdin.write("texts\n")
            game.stdin.flush()
            shown = [t["text"] for t in json.loads(game.stdout.readline()).get("value") or []]
            raise RuntimeError(f"{line}: {reply['error']}; on screen: {shown}")
        return reply["value"]

    def memory_kb():
        with open(f"/proc/{game.pid}/status") as f:
            return next(int(l.split()[1]) for l in f if l.startswith("VmRSS"))

    # Past the tutorial, every need full, so no walk is cut short by hunger or dirt, and the
    # trail's activities left out (each would stop the walk with its own panel).
    for line in ("pref Tutorial_Step 4", "restart", "set DogBehaviour.HungerTime 100000",
                 "set DogBehaviour.DirtTime 100000", "set DogBehaviour.BoredTime 100000", "wait 1"):
        run(line)
    rows = []
    for walk in range(1, WALKS + 1):
        stats = None
        for line in ONE_WALK.splitlines():
            stats = run(line)
        rows.append((walk, {k: stats[k] for k in KEPT}, memory_kb(), stats["errors"]))
    game.stdin.close()
    game.wait()
    last = rows[-1]
    for walk, kept, kb, errors in rows[:3] + rows[-3:]:
        print(f"walk {walk:2}: {kept} {kb / 1024:.1f} MB, {errors} errors")
    # A tween or timer may be running at the moment of counting; what leaks stays in every count.
    early, late = rows[:5], rows[-5:]
    failures = [f"{k} went from at most {max(r[1][k] for r in early)} to at least {min(r[1][k] for r in late)}"
                for k in KEPT if min(r[1][k] for r in late) > max(r[1][k] for r in early)]
    # The allocator may keep a little; a leak of a walk's worth of objects would grow without end.
    growth = (last[2] - rows[min(9, len(rows) - 1)][2]) / 1024
    print(f"memory after walk 10 to after walk {WALKS}: {growth:+.1f} MB")
    if growth > 8:
        failures.append(f"memory grew {growth:.1f} MB over the walks after the tenth")
    if last[3] != 0:
        failures.append(f"{last[3]} engine errors")
    for f in failures:
        print("FAIL", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
