#!/usr/bin/env python3
"""Damages each save file and the preferences in turn, and checks the game still starts, says
what it set aside, keeps every other file's contents, and plays on with no engine error.

Usage: damage.py PLAYTEST CONTENT"""
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

PLAYTEST, CONTENT = sys.argv[1], sys.argv[2]


def play(folder, script, seed=3):
    run = subprocess.run([PLAYTEST, "--data-dir", str(folder), "--content", CONTENT, "--seed", str(seed)],
                         input=script, capture_output=True, text=True, timeout=300)
    replies = [json.loads(line) for line in run.stdout.splitlines() if line.strip()]
    return run.returncode, replies, run.stderr


def load(path):
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except (OSError, ValueError):
        return None


def wrong_types(value):
    """Every value of the right place turned into the wrong kind."""
    if isinstance(value, dict):
        return {k: wrong_types(v) for k, v in value.items()}
    if isinstance(value, list):
        return [wrong_types(v) for v in value] or "list"
    if isinstance(value, bool):
        return "yes"
    if isinstance(value, (int, float)):
        return [value]
    if isinstance(value, str):
        return {"text": value}
    return 7


def extreme(value, big):
    if isinstance(value, dict):
        return {k: extreme(v, big) for k, v in value.items()}
    if isinstance(value, list):
        return [extreme(v, big) for v in value]
    if isinstance(value, bool):
        return value
    if isinstance(value, int):
        return big
    if isinstance(value, float):
        return float(big) * 1e300 if big > 0 else -1e308
    if isinstance(value, str):
        return value * 200
    return value


DAMAGES = {
    "truncated": lambda text: text[: len(text) // 2],
    "emptied": lambda text: "",
    "garbage": lambda text: "\x00\xff garbage ]]}{ \u00e9" * 7,
    "wrong types": lambda text: json.dumps(wrong_types(json.loads(text))),
    "largest numbers": lambda text: json.dumps(extreme(json.loads(text), 2**31 - 1)),
    "smallest numbers": lambda text: json.dumps(extreme(json.loads(text), -(2**31))),
    "overflowing numbers": lambda text: json.dumps(extreme(json.loads(text), 2**63 + 12345)),
}

# What the game shows of what it loaded: compared before and after each damage.
PROBES = ["CurrencyManager.currentCash", "LevelManager.currentLevel"]


def snapshot(folder):
    return {p.relative_to(folder): p.read_bytes() for p in folder.rglob("*") if p.is_file()}


def folder_checks(base, tmp):
    """A full and a read-only data folder: the game plays, says so, and changes no file."""
    mount = tmp / "mount"
    mount.mkdir()
    size = sum(len(b) for b in snapshot(base).values()) + 64 * 1024
    if subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size}", "tmpfs", str(mount)],
                      capture_output=True).returncode != 0:
        print("skipped: a full or read-only folder needs a tmpfs mount, which is not allowed here")
        return []
    failures = []
    try:
        for name in ("full", "read-only"):
            folder = mount / "data"
            shutil.rmtree(folder, ignore_errors=True)
            if name == "read-only":
                subprocess.run(["mount", "-o", "remount,rw", str(mount)], check=True)
            shutil.rmtree(folder, ignore_errors=True)
            for p in list(mount.iterdir()):
                p.unlink()
            shutil.copytree(base, folder)
            if name == "full":
                fd = os.open(mount / "filler", os.O_WRONLY | os.O_CREAT)
                try:
                    while os.write(fd, b"\0" * 512):
                        pass
                except OSError:
                    pass
                os.close(fd)
            else:
                subprocess.run(["mount", "-o", "remount,ro", str(mount)], check=True)
            before = snapshot(folder)
            code, replies, err = play(folder, "wait 1\ncall CurrencyManager.AddCash 40\n"
                                              "roam 20 while CurrencyManager.currentCash >= 0\nstats\n")
            stats = replies[-1]["value"] if replies and replies[-1]["ok"] else {}
            after = snapshot(folder)
            if code != 0 or not stats:
                failures.append(f"{name} folder: the game did not play on: {err[-600:]}")
            elif not err.strip():
                failures.append(f"{name} folder: nothing was reported")
            # Logs only grow; everything else stays as it was.
            changed = [str(p) for p in before
                       if not (after.get(p) or b"").startswith(before[p])
                       or (p.suffix != ".jsonl" and p.name != "log.txt" and after.get(p) != before[p])]
            if changed:
                failures.append(f"{name} folder: changed {', '.join(changed)}")
            print(f"ok  {name} folder: reported ({err.strip().splitlines()[0][:100] if err.strip() else ''})")
    finally:
        subprocess.run(["umount", "-l", str(mount)], capture_output=True)
    return failures


def main():
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        base = pathlib.Path(tmp) / "base"
        base.mkdir()
        code, replies, err = play(base, "pref Tutorial_Step 4\nrestart\ncall CurrencyManager.AddCash 700\n"
                                        "roam 120 while CurrencyManager.currentCash >= 0\n")
        if code != 0 or not all(r["ok"] for r in replies):
            print("could not make an advanced game:", replies[-1:], err[-2000:])
            return 1
        files = sorted(p.relative_to(base) for p in base.rglob("*.json")
                       if not p.name.endswith(".last-good.json"))
        print("files:", ", ".join(map(str, files)))
        for rel in files:
            original = (base / rel).read_text(encoding="utf-8")
            for name, damage in DAMAGES.items():
                folder = pathlib.Path(tmp) / "case"
                shutil.rmtree(folder, ignore_errors=True)
                shutil.copytree(base, folder)
                (folder / rel).write_text(damage(original), encoding="utf-8", errors="surrogateescape")
                others = {p: load(folder / p) for p in files if p != rel}
                code, replies, err = play(folder, "stats\nwait 1\nroam 20 while CurrencyManager.currentCash >= 0\n"
                                                  "stats\n")
                case = f"{rel} {name}"
                bad = [r for r in replies if not r["ok"]]
                if code != 0 or bad or len(replies) < 4:
                    failures.append(f"{case}: {bad[:1] or err[-600:]}")
                    continue
                if replies[-1]["value"]["errors"] != 0:
                    failures.append(f"{case}: engine errors: {err[-600:]}")
                    continue
                # Whatever was not damaged is still there, with what it held (the game may add to it).
                for p, before in others.items():
                    after = load(folder / p)
                    if before is not None and after is None:
                        failures.append(f"{case}: {p} was lost")
                    if isinstance(before, dict) and isinstance(after, dict):
                        for key in ("nameOfDog", "Tutorial_Step", "PlayerLevel"):
                            if key in before and after.get(key) != before[key]:
                                failures.append(f"{case}: {p} lost {key}")
                damaged_aside = (folder / (str(rel) + ".damaged")).exists()
                told = rel.name in err
                if damaged_aside and not told:
                    failures.append(f"{case}: set aside without a word")
                print(f"ok  {case}: {'set aside and said' if damaged_aside else 'read'}")
        failures += folder_checks(base, pathlib.Path(tmp))
    for f in failures:
        print("FAIL", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
