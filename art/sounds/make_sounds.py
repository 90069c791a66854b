#!/usr/bin/env python3
"""Synthesises every game sound from scratch with numpy and writes them as WAV files.

Usage: make_sounds.py OUT_DIR

Each sound is a small function returning mono float samples at RATE. Loops are cut so that the
end flows into the start (a short crossfade of the tail onto the head). Every sound is then
levelled to the same loudness (RMS over its audible part), with one-shots a little louder than
the loops that play under them, and its peak kept below -5.5 dBFS so the Vorbis encoder cannot
push it over -3 dBFS.
"""

import math
import sys
import wave
from pathlib import Path

import numpy as np

RATE = 44100
rng = np.random.default_rng(20261230)  # fixed seed: the build is repeatable

ONE_SHOT_RMS_DB = -19.0
LOOP_RMS_DB = -23.0
PEAK_DB = -5.5


# ---------------------------------------------------------------- building blocks


def t_axis(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def noise(seconds):
    return rng.standard_normal(int(seconds * RATE))


def biquad(x, kind, freq, q=0.707):
    """RBJ cookbook biquad; freq may be a scalar or a per-sample array (slowly varying)."""
    n = len(x)
    f = np.broadcast_to(np.asarray(freq, dtype=float), (n,))
    y = np.zeros(n)
    x1 = x2 = y1 = y2 = 0.0
    # Recompute coefficients in blocks: fast enough, and sweeps stay smooth.
    block = 64
    for start in range(0, n, block):
        w0 = 2 * math.pi * min(max(f[start], 20.0), RATE * 0.45) / RATE
        cs, sn = math.cos(w0), math.sin(w0)
        alpha = sn / (2 * q)
        if kind == "low":
            b0, b1, b2 = (1 - cs) / 2, 1 - cs, (1 - cs) / 2
        elif kind == "high":
            b0, b1, b2 = (1 + cs) / 2, -(1 + cs), (1 + cs) / 2
        else:  # band, constant peak gain
            b0, b1, b2 = alpha, 0.0, -alpha
        a0, a1, a2 = 1 + alpha, -2 * cs, 1 - alpha
        b0, b1, b2, a1, a2 = b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0
        seg = x[start:start + block]
        out = np.empty(len(seg))
        for i, xi in enumerate(seg):
            yi = b0 * xi + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, xi, y1, yi
            out[i] = yi
        y[start:start + block] = out
    return y


def one_pole_low(x, freq):
    """Cheap vectorised-ish smoothing for long noise beds."""
    a = math.exp(-2 * math.pi * freq / RATE)
    y = np.empty_like(x)
    acc = 0.0
    for i, xi in enumerate(x):
        acc = (1 - a) * xi + a * acc
        y[i] = acc
    return y


def env_adsr(n, attack, decay_tau):
    """Fast attack then exponential decay, lengths in seconds."""
    t = np.arange(n) / RATE
    a = np.clip(t / max(attack, 1e-4), 0, 1)
    return a * np.exp(-np.maximum(t - attack, 0) / decay_tau)


def fade(x, fin=0.005, fout=0.02):
    n_in, n_out = int(fin * RATE), int(fout * RATE)
    x = x.copy()
    if n_in:
        x[:n_in] *= np.linspace(0, 1, n_in)
    if n_out:
        x[-n_out:] *= np.linspace(1, 0, n_out)
    return x


def place(dst, src, at):
    i = int(at * RATE)
    j = min(len(dst), i + len(src))
    if i < len(dst):
        dst[i:j] += src[:j - i]


def tone(freq, seconds, partials=((1, 1.0),), decay=0.3, attack=0.003):
    """A struck tone: sine partials (ratio, gain), each decaying faster the higher it is."""
    t = t_axis(seconds)
    out = np.zeros_like(t)
    for ratio, gain in partials:
        out += gain * np.sin(2 * math.pi * freq * ratio * t) * np.exp(-t * ratio ** 0.5 / decay)
    out *= np.clip(t / attack, 0, 1)
    # Land softly at the end of the buffer, or the cut-off tail clicks.
    tail = min(len(out), int(0.03 * RATE))
    out[-tail:] *= np.linspace(1, 0, tail)
    return out


def bell(freq, seconds=0.8, decay=0.35):
    return tone(freq, seconds, ((1, 1.0), (2.01, 0.35), (3.0, 0.18), (4.2, 0.08)), decay)


def marimba(freq, seconds=0.5):
    return tone(freq, seconds, ((1, 1.0), (3.93, 0.25), (9.2, 0.05)), decay=0.16, attack=0.002)


def make_loop(x, cross=0.25):
    """Folds the tail over the head so the sound repeats without a seam."""
    n = int(cross * RATE)
    body = x[:-n].copy()
    tail = x[-n:]
    ramp = np.linspace(0, 1, n)
    body[:n] = body[:n] * ramp + tail * (1 - ramp)
    return body


def note(name):
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]] + (1 if "#" in name else 0) + 12 * (int(name[-1]) - 4)
    return 440.0 * 2 ** (semis / 12)


# ---------------------------------------------------------------- the sounds


def bark(f0, seconds=0.2, formants=(700, 1400, 2600), glide=1.35, breath=0.08):
    """A friendly bark: a harmonic burst whose pitch rises then falls, shaped by mouth formants."""
    t = t_axis(seconds)
    u = t / seconds
    contour = f0 * (1 + (glide - 1) * np.sin(np.pi * np.clip(u * 1.6, 0, 1)) ** 1.5)
    contour *= 1 - 0.25 * np.clip(u - 0.6, 0, 1)
    phase = 2 * math.pi * np.cumsum(contour) / RATE
    out = np.zeros_like(t)
    for k in range(1, 30):
        fk = k * contour
        gain = sum(np.exp(-((fk - fm) / (fm * 0.35)) ** 2) / (i + 1) for i, fm in enumerate(formants))
        gain = gain * (fk < RATE * 0.45)
        out += gain * np.sin(k * phase) / k ** 0.3
    env = np.clip(u / 0.08, 0, 1) * np.exp(-np.maximum(u - 0.1, 0) * 5.0)
    hiss = biquad(noise(seconds), "band", formants[1], 1.0) * breath
    return fade((out + biquad(hiss, "low", 5000) * 1.5) * env, 0.002, 0.03)


def bark_double(f0, formants):
    out = np.zeros(int(0.55 * RATE))
    place(out, bark(f0, 0.17, formants, 1.3), 0)
    place(out, bark(f0 * 1.08, 0.2, formants, 1.4), 0.26)
    return out


def eat_loop():
    """Chewing kibble: crunchy bursts in a chewing rhythm, with soft mouth noise between."""
    seconds = 2.25
    out = np.zeros(int(seconds * RATE))
    chew = 0.0
    while chew < seconds - 0.1:
        for _ in range(rng.integers(2, 5)):
            n = int(rng.uniform(0.01, 0.035) * RATE)
            burst = rng.standard_normal(n) * env_adsr(n, 0.001, rng.uniform(0.004, 0.012))
            place(out, burst * rng.uniform(0.5, 1.0), chew + rng.uniform(0, 0.12))
        chew += rng.uniform(0.26, 0.32)
    out = biquad(out, "band", 2400, 0.7) + biquad(out, "band", 900, 1.2) * 0.6
    out = biquad(out, "low", 6000)  # crunchy, not harsh
    mouth = biquad(noise(seconds), "low", 400) * 0.05
    return make_loop(out + mouth, 0.15)


def water_loop():
    """Shower spray: bright airy noise with a wandering wet texture and tiny droplets."""
    seconds = 3.3
    n = int(seconds * RATE)
    bed = biquad(noise(seconds), "high", 1800) * 0.6 + biquad(noise(seconds), "band", 5000, 0.5)
    wobble = 0.8 + 0.2 * np.sin(2 * math.pi * 3.0 * t_axis(seconds))
    drops = np.zeros(n)
    for _ in range(120):
        f = rng.uniform(1500, 4000)
        d = tone(f, 0.03, decay=0.006) * rng.uniform(0.1, 0.35)
        place(drops, d, rng.uniform(0, seconds - 0.05))
    return make_loop(biquad(bed * wobble, "low", 9000) + drops, 0.3)


def soap_loop():
    """Lathering: squishy mid noise swelling with each rub, small bubble pops on top."""
    seconds = 2.3
    t = t_axis(seconds)
    rub = 0.5 + 0.5 * np.sin(2 * math.pi * 2.0 * t) ** 2
    bed = biquad(noise(seconds), "band", 1200, 0.8) * rub
    pops = np.zeros(len(t))
    for _ in range(40):
        f = rng.uniform(900, 2200)
        pop = np.sin(2 * math.pi * np.cumsum(np.linspace(f, f * 1.6, 500)) / RATE)
        place(pops, pop * env_adsr(500, 0.0005, 0.004) * rng.uniform(0.2, 0.5), rng.uniform(0, seconds))
    return make_loop(bed + pops, 0.2)


def dryer_loop():
    """Hair dryer: a warm motor hum under a soft rush of air."""
    seconds = 2.2
    t = t_axis(seconds)
    hum = sum(np.sin(2 * math.pi * 150 * k * t) / k ** 1.3 for k in range(1, 8)) * 0.12
    air = biquad(noise(seconds), "band", 1400, 0.4) * 0.9 + biquad(noise(seconds), "low", 500) * 0.4
    flutter = 1 + 0.05 * np.sin(2 * math.pi * 7 * t)
    return make_loop((hum + air) * flutter, 0.2)


def comb_loop():
    """Brushing fur: two soft bristly strokes, each a swelling band of high noise."""
    seconds = 1.3
    out = np.zeros(int(seconds * RATE))
    for start in (0.0, 0.62):
        n = int(0.5 * RATE)
        shape = np.sin(np.linspace(0, np.pi, n)) ** 1.5
        grain = rng.standard_normal(n) * (0.6 + 0.4 * (rng.random(n) > 0.7))
        stroke = biquad(grain, "band", 3500 + 1500 * np.linspace(0, 1, n), 1.2) * shape
        place(out, stroke, start)
    return make_loop(np.concatenate([out, out[:int(0.1 * RATE)]]), 0.1)


def dig():
    """Pawing at soft earth: three thuddy scrapes with crumbs falling."""
    out = np.zeros(int(1.0 * RATE))
    for i, at in enumerate((0.0, 0.28, 0.56)):
        n = int(0.18 * RATE)
        scrape = biquad(rng.standard_normal(n), "band", 700 + 150 * i, 1.0) * env_adsr(n, 0.01, 0.05)
        thud = np.sin(2 * math.pi * 90 * t_axis(0.18)) * env_adsr(n, 0.002, 0.03) * 0.8
        place(out, scrape + thud, at)
    crumbs = np.zeros(len(out))
    for _ in range(25):
        place(crumbs, rng.standard_normal(80) * np.hanning(80) * 0.3, rng.uniform(0.05, 0.9))
    return fade(out + biquad(crumbs, "high", 2500))


def steps_loop():
    """Light paws on a garden path: a soft four-beat patter."""
    seconds = 1.6
    out = np.zeros(int(seconds * RATE))
    for i in range(8):
        n = int(0.07 * RATE)
        pat = biquad(rng.standard_normal(n), "low", 900) * env_adsr(n, 0.002, 0.018)
        pat += biquad(rng.standard_normal(n), "band", 3000, 1.0) * env_adsr(n, 0.001, 0.006) * 0.25
        place(out, pat * (1.0 if i % 2 == 0 else 0.75), i * 0.2 + rng.uniform(-0.01, 0.01))
    return out  # the beat spacing already divides the length: no crossfade needed


def whoosh(seconds, f_lo, f_hi, q=1.4):
    n = int(seconds * RATE)
    u = np.linspace(0, 1, n)
    shape = np.sin(np.pi * u) ** 2
    sweep = f_lo + (f_hi - f_lo) * np.sin(np.pi * u)
    return fade(biquad(rng.standard_normal(n), "band", sweep, q) * shape, 0.01, 0.05)


def coins():
    """A little shower of coins: bright inharmonic pings, staggered."""
    out = np.zeros(int(0.9 * RATE))
    for i in range(6):
        f = rng.uniform(2200, 3400)
        ping = tone(f, 0.4, ((1, 1.0), (2.76, 0.4), (5.4, 0.15)), decay=0.12, attack=0.001)
        place(out, ping * (1 - i * 0.1), i * 0.075 + rng.uniform(0, 0.02))
    return fade(out)


def chest_open():
    """The lid creaks up, then a bright little reveal."""
    out = np.zeros(int(1.5 * RATE))
    n = int(0.45 * RATE)
    f = 180 + 60 * np.sin(np.linspace(0, 9, n)) + np.linspace(0, 80, n)
    saw = 2 * ((np.cumsum(f) / RATE) % 1.0) - 1
    creak = biquad(biquad(saw, "band", 1100, 3.0), "low", 2500) * np.sin(np.linspace(0, np.pi, n))
    place(out, creak, 0.0)
    for i, nm in enumerate(("C6", "E6", "G6", "C7")):
        place(out, bell(note(nm), 0.9, 0.3) * 0.5, 0.42 + i * 0.07)
    return fade(out)


def ring_loop():
    """Phone ring: a cheerful marimba figure, twice, then a rest."""
    seconds = 2.4
    out = np.zeros(int(seconds * RATE))
    figure = ("E5", "G5", "C6", "G5")
    for rep in range(2):
        for i, nm in enumerate(figure):
            place(out, marimba(note(nm)), rep * 0.55 + i * 0.12)
    return out


def chat_blip():
    n = int(0.07 * RATE)
    f = np.linspace(720, 980, n)
    x = np.sin(2 * math.pi * np.cumsum(f) / RATE) * env_adsr(n, 0.003, 0.02)
    return fade(x, 0.002, 0.01)


def click():
    """A soft wooden tap for buttons."""
    x = tone(1400, 0.06, ((1, 1.0), (2.3, 0.3)), decay=0.02, attack=0.0008)
    n = len(x)
    x += biquad(rng.standard_normal(n), "band", 3000, 2.0) * env_adsr(n, 0.0005, 0.003) * 0.4
    return fade(x, 0.0005, 0.01)


def birds_loop():
    """Garden ambience: a breeze under sparse chirps and a few little warbles."""
    seconds = 9.0
    n = int(seconds * RATE)
    breeze = biquad(noise(seconds), "band", 600, 0.5) * (0.6 + 0.4 * np.sin(2 * math.pi * t_axis(seconds) / seconds))
    birds = np.zeros(n)
    at = 0.3
    while at < seconds - 1.0:
        kind = rng.integers(0, 3)
        base = rng.uniform(2600, 4200)
        count = rng.integers(2, 6)
        for k in range(count):
            dur = rng.uniform(0.05, 0.11)
            m = int(dur * RATE)
            u = np.linspace(0, 1, m)
            if kind == 0:
                f = base * (1 + 0.35 * u)  # rising chirp
            elif kind == 1:
                f = base * (1.3 - 0.4 * u)  # falling tweet
            else:
                f = base * (1 + 0.12 * np.sin(2 * math.pi * 30 * u))  # trill
            ch = np.sin(2 * math.pi * np.cumsum(f) / RATE) * np.sin(np.pi * u) ** 2
            place(birds, ch * rng.uniform(0.3, 0.7), at + k * (dur + 0.04))
        at += rng.uniform(0.6, 1.6)
    return make_loop(breeze * 0.35 + birds, 0.5)


def level_up():
    """A rising major arpeggio on bells, landing on a sparkly chord."""
    out = np.zeros(int(1.8 * RATE))
    for i, nm in enumerate(("C5", "E5", "G5", "C6")):
        place(out, bell(note(nm), 1.0, 0.3), i * 0.11)
    for nm in ("E6", "G6", "C7"):
        place(out, bell(note(nm), 1.3, 0.45) * 0.5, 0.46)
    return fade(out, 0.002, 0.2)


def sparkle():
    """Dressing up: a quick shimmer of high bells climbing."""
    out = np.zeros(int(1.0 * RATE))
    scale = ("C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7")
    for i, nm in enumerate(scale):
        place(out, bell(note(nm), 0.5, 0.15) * (0.5 + 0.05 * i), i * 0.045)
    return fade(out, 0.002, 0.15)


def reward_bar():
    """A bar filling up: a smooth rising tone ending on a ding."""
    n = int(0.7 * RATE)
    f = 440 * 2 ** np.linspace(0, 1, n)
    rise = np.sin(2 * math.pi * np.cumsum(f) / RATE) * np.linspace(0.2, 0.6, n)
    out = np.zeros(int(1.3 * RATE))
    place(out, fade(rise, 0.02, 0.02), 0)
    place(out, bell(note("A5"), 0.6, 0.25), 0.68)
    return fade(out)


def chomp():
    """Drumstick found: a big happy chomp and a little boop."""
    out = np.zeros(int(0.7 * RATE))
    for at in (0.0, 0.16):
        n = int(0.1 * RATE)
        crunch = biquad(rng.standard_normal(n), "band", 1800, 0.9) * env_adsr(n, 0.002, 0.025)
        place(out, crunch, at)
    n = int(0.25 * RATE)
    f = np.linspace(500, 800, n)
    boop = np.sin(2 * math.pi * np.cumsum(f) / RATE) * env_adsr(n, 0.005, 0.07) * 0.6
    place(out, boop, 0.34)
    return fade(out)


def pour():
    """Dry food pouring into a bowl: a stream of tiny kibble ticks."""
    seconds = 1.6
    out = np.zeros(int(seconds * RATE))
    for _ in range(260):
        at = rng.uniform(0, seconds - 0.05) ** 1.1
        f = rng.uniform(2500, 5000)
        place(out, tone(f, 0.02, decay=0.003) * rng.uniform(0.2, 0.6), at)
    u = np.linspace(0, 1, len(out))
    return fade(out * np.clip(u * 8, 0, 1) * np.clip((1 - u) * 4, 0, 1))


def boing():
    """A springy hoop jump."""
    n = int(0.5 * RATE)
    u = np.linspace(0, 1, n)
    f = 220 + 500 * u + 40 * np.sin(2 * math.pi * 14 * u)
    x = np.sin(2 * math.pi * np.cumsum(f) / RATE) * env_adsr(n, 0.005, 0.2)
    return fade(x)


def pop():
    n = int(0.06 * RATE)
    f = np.linspace(600, 1400, n)
    return fade(np.sin(2 * math.pi * np.cumsum(f) / RATE) * env_adsr(n, 0.001, 0.012), 0.0005, 0.01)


def bark_set():
    yield "bark_small", bark(620, 0.16, (1100, 2200, 3600), 1.45)
    yield "bark_medium", bark(420, 0.2, (800, 1600, 2800), 1.35)
    yield "bark_big", bark(230, 0.26, (550, 1150, 2300), 1.25)
    yield "bark_happy", bark_double(480, (900, 1800, 3000))
    yield "bark_yip", bark_double(700, (1200, 2400, 3800))


SOUNDS = {
    # name: (builder, is_loop)
    "eat_loop": (eat_loop, True),
    "water_loop": (water_loop, True),
    "soap_loop": (soap_loop, True),
    "dryer_loop": (dryer_loop, True),
    "comb_loop": (comb_loop, True),
    "steps_loop": (steps_loop, True),
    "birds_loop": (birds_loop, True),
    "ring_loop": (ring_loop, False),  # an alert, levelled as a one-shot; loops cleanly anyway
    "dig": (dig, False),
    "throw": (lambda: whoosh(0.45, 500, 2400), False),
    "curtain": (lambda: whoosh(1.1, 250, 900, 0.8), False),
    "coins": (coins, False),
    "chest_open": (chest_open, False),
    "chat_blip": (chat_blip, False),
    "click": (click, False),
    "level_up": (level_up, False),
    "sparkle": (sparkle, False),
    "reward_bar": (reward_bar, False),
    "chomp": (chomp, False),
    "pour": (pour, False),
    "boing": (boing, False),
    "pop": (pop, False),
}


# ---------------------------------------------------------------- levelling and output


def audible_rms_db(x):
    """RMS over 20 ms frames that are within 30 dB of the loudest frame."""
    frame = int(0.02 * RATE)
    m = len(x) // frame
    if m == 0:
        return 20 * math.log10(np.sqrt(np.mean(x ** 2)) + 1e-12)
    frames = np.sqrt(np.mean(x[:m * frame].reshape(m, frame) ** 2, axis=1)) + 1e-12
    keep = frames[frames > frames.max() * 10 ** (-30 / 20)]
    return 20 * math.log10(np.sqrt(np.mean(keep ** 2)))


def level(x, loop):
    x = x - np.mean(x)
    target = LOOP_RMS_DB if loop else ONE_SHOT_RMS_DB
    x = x * 10 ** ((target - audible_rms_db(x)) / 20)
    peak_limit = 10 ** (PEAK_DB / 20)
    peak = np.max(np.abs(x))
    if peak > peak_limit:  # short, spiky sounds: trade a little loudness for headroom
        x *= peak_limit / peak
    return x


def write_wav(path, x):
    data = np.clip(np.round(x * 32767), -32768, 32767).astype("<i2")
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    jobs = [(name, (lambda s=s: s), False) for name, s in bark_set()]
    jobs += [(name, builder, loop) for name, (builder, loop) in SOUNDS.items()]
    for name, builder, loop in jobs:
        x = level(np.asarray(builder(), dtype=float), loop)
        write_wav(out / f"{name}.wav", x)
        print(f"{name:12s} {len(x) / RATE:5.2f} s  rms {audible_rms_db(x):6.1f} dB  "
              f"peak {20 * math.log10(np.max(np.abs(x))):6.1f} dB")


if __name__ == "__main__":
    main()
