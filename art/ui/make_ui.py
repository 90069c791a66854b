#!/usr/bin/env python3
"""Writes the interface's SVG shapes and renders each one to PNG with rsvg-convert.

Usage: make_ui.py SVG_DIR SPRITES_DIR

Everything shares one look: cream cards, chunky rounded shapes, a darker outline of the same hue,
a soft drop shadow and a white gloss blob, like toys. Sizes are in pixels of the PNG; the layout
is designed for 1920x1080, and sprites are drawn at about twice the size they show there, so they
stay sharp on large screens. The nine-slice margins of the stretchable sprites are listed in
NINE_SLICE and printed to SPRITES_DIR/ui/slices.txt for the interface to read.
"""

import math
import subprocess
import sys
from pathlib import Path

CREAM = "#fff6e4"
CREAM_EDGE = "#f1dcb6"
BROWN = "#5a3a22"
GREEN, GREEN_DARK = "#62c04d", "#3d9332"
AMBER, AMBER_DARK = "#ffb72e", "#d98812"
GREY, GREY_DARK = "#c2bbb1", "#8e867c"
RED, RED_DARK = "#ff5f6d", "#c9394a"
BLUE, BLUE_DARK = "#55bdf2", "#2a8fc7"
PINK, PINK_DARK = "#ff86b0", "#d65a88"
YELLOW, YELLOW_DARK = "#ffd43b", "#e0a612"
ORANGE, ORANGE_DARK = "#ff9a3c", "#d8701a"
PURPLE, PURPLE_DARK = "#a58cf0", "#7158c4"
WHITE = "#ffffff"

# name -> (left, top, right, bottom) margins in pixels that must not stretch.
NINE_SLICE = {}


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n<defs>\n'
            '<filter id="shadow" x="-20%" y="-20%" width="140%" height="150%">'
            '<feGaussianBlur in="SourceAlpha" stdDeviation="6"/>'
            '<feOffset dy="6" result="b"/>'
            '<feComponentTransfer><feFuncA type="linear" slope="0.28"/></feComponentTransfer>'
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>\n'
            '<filter id="soft"><feGaussianBlur stdDeviation="3"/></filter>\n'
            f'{defs}</defs>\n{body}\n</svg>\n')


def gloss(cx, cy, rx, ry, opacity=0.45, rot=-20):
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#fff" opacity="{opacity}" '
            f'transform="rotate({rot} {cx} {cy})"/>')


def vgrad(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
            '</linearGradient>\n')


def lighten(hex_colour, amount):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    r, g, b = (round(c + (255 - c) * amount) for c in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


# ---------------------------------------------------------------- panels and buttons


def card(selected=False):
    w = h = 256
    NINE_SLICE["card" + ("_selected" if selected else "")] = (64, 64, 64, 72)
    edge = GREEN_DARK if selected else CREAM_EDGE
    width = 10 if selected else 5
    body = (f'<g filter="url(#shadow)"><rect x="16" y="12" width="224" height="224" rx="44" '
            f'fill="{CREAM}" stroke="{edge}" stroke-width="{width}"/></g>'
            '<rect x="30" y="24" width="196" height="40" rx="20" fill="#fff" opacity="0.5"/>')
    return svg(w, h, body)


def panel():
    w = h = 384
    NINE_SLICE["panel"] = (96, 110, 96, 104)
    body = (f'<g filter="url(#shadow)"><rect x="20" y="16" width="344" height="344" rx="64" '
            f'fill="{CREAM}" stroke="{CREAM_EDGE}" stroke-width="6"/></g>'
            f'<rect x="20" y="16" width="344" height="80" rx="64" fill="{AMBER}"/>'
            f'<rect x="20" y="60" width="344" height="36" fill="{AMBER}"/>'
            '<rect x="46" y="28" width="292" height="24" rx="12" fill="#fff" opacity="0.4"/>')
    return svg(w, h, body)


def round_button(fill, dark, pressed=False):
    w = h = 192
    dy = 8 if pressed else 0
    body = (f'<g filter="url(#shadow)"><circle cx="96" cy="{96 + 4}" r="80" fill="{dark}"/>'
            f'<circle cx="96" cy="{90 + dy}" r="78" fill="{fill}" stroke="{dark}" '
            'stroke-width="6"/></g>' + gloss(72, 60 + dy, 34, 18))
    return svg(w, h, body)


def pill_button(fill, dark, name, pressed=False):
    w, h = 480, 176
    NINE_SLICE[name] = (88, 0, 88, 0)
    dy = 8 if pressed else 0
    body = (f'<g filter="url(#shadow)"><rect x="12" y="20" width="456" height="140" rx="70" '
            f'fill="{dark}"/><rect x="12" y="{12 + dy}" width="456" height="136" rx="68" '
            f'fill="{fill}" stroke="{dark}" stroke-width="6"/></g>'
            f'<rect x="56" y="{26 + dy}" width="368" height="30" rx="15" fill="#fff" '
            'opacity="0.35"/>')
    return svg(w, h, body)


def meter_frame():
    w, h = 512, 96
    NINE_SLICE["meter_frame"] = (48, 0, 48, 0)
    body = (f'<g filter="url(#shadow)"><rect x="8" y="10" width="496" height="72" rx="36" '
            f'fill="{CREAM}" stroke="{BROWN}" stroke-opacity="0.35" stroke-width="6"/></g>'
            f'<rect x="22" y="24" width="468" height="44" rx="22" fill="{BROWN}" opacity="0.14"/>')
    return svg(w, h, body)


def meter_fill(fill, dark, name):
    w, h = 468, 44
    NINE_SLICE[name] = (22, 0, 22, 0)
    defs = vgrad("g", lighten(fill, 0.25), fill)
    body = (f'<rect x="0" y="0" width="468" height="44" rx="22" fill="url(#g)" stroke="{dark}" '
            'stroke-width="3"/><rect x="16" y="6" width="436" height="12" rx="6" fill="#fff" '
            'opacity="0.45"/>')
    return svg(w, h, body, defs)


def progress_fill():
    w, h = 468, 44
    NINE_SLICE["progress_fill"] = (22, 0, 22, 0)
    stripes = "".join(
        f'<polygon points="{x},0 {x + 22},0 {x - 2},44 {x - 24},44" fill="#fff" opacity="0.22"/>'
        for x in range(0, 520, 48))
    defs = vgrad("g", lighten(GREEN, 0.25), GREEN) + (
        '<clipPath id="c"><rect x="0" y="0" width="468" height="44" rx="22"/></clipPath>')
    body = (f'<g clip-path="url(#c)"><rect width="468" height="44" fill="url(#g)"/>{stripes}</g>'
            '<rect x="1.5" y="1.5" width="465" height="41" rx="20.5" fill="none" '
            f'stroke="{GREEN_DARK}" stroke-width="3"/>')
    return svg(w, h, body, defs)


def chat_bubble(side):
    w, h = 512, 288
    # The tail sits inside the left (or right) margin, so it never stretches.
    NINE_SLICE["chat_" + side] = (160, 64, 72, 112) if side == "left" else (72, 64, 160, 112)
    tail = "M96,220 L60,280 L150,224 Z" if side == "left" else "M416,220 L452,280 L362,224 Z"
    body = (f'<g filter="url(#shadow)"><path d="{tail}" fill="{WHITE}" stroke="{CREAM_EDGE}" '
            'stroke-width="5" stroke-linejoin="round"/>'
            f'<rect x="16" y="12" width="480" height="216" rx="56" fill="{WHITE}" '
            f'stroke="{CREAM_EDGE}" stroke-width="5"/></g>'
            f'<path d="{tail}" fill="{WHITE}" transform="translate(0,-8)"/>')
    return svg(w, h, body)


def phone_frame():
    w, h = 640, 1120
    body = ('<g filter="url(#shadow)"><rect x="20" y="16" width="600" height="1080" rx="96" '
            'fill="#3b3f55" stroke="#23263a" stroke-width="8"/></g>'
            '<rect x="52" y="120" width="536" height="860" rx="28" fill="#bfe8ff"/>'
            '<rect x="250" y="52" width="140" height="22" rx="11" fill="#23263a"/>'
            '<circle cx="320" cy="1036" r="34" fill="none" stroke="#6a6f8c" stroke-width="8"/>'
            + gloss(140, 90, 70, 14, 0.25, 0))
    return svg(w, h, body)


def highlight_ring():
    w = h = 320
    defs = ('<radialGradient id="glow"><stop offset="0.62" stop-color="#fff3a0" stop-opacity="0"/>'
            '<stop offset="0.78" stop-color="#fff3a0" stop-opacity="0.9"/>'
            '<stop offset="1" stop-color="#ffd43b" stop-opacity="0"/></radialGradient>')
    body = ('<circle cx="160" cy="160" r="156" fill="url(#glow)"/>'
            f'<circle cx="160" cy="160" r="112" fill="none" stroke="{YELLOW}" stroke-width="16"/>'
            '<circle cx="160" cy="160" r="112" fill="none" stroke="#fff" stroke-width="5" '
            'stroke-dasharray="40 30" opacity="0.8"/>')
    return svg(w, h, body, defs)


def tap_hand():
    """A chunky cartoon hand pointing up-left with its index finger; the fingertip is the pivot."""
    w = h = 256
    skin, edge = "#ffd9b8", "#c98b62"
    body = (f'<g filter="url(#shadow)" stroke="{edge}" stroke-width="7" stroke-linejoin="round">'
            f'<rect x="70" y="20" width="52" height="130" rx="26" fill="{skin}"/>'
            '<path d="M70,120 C58,140 56,190 80,220 C100,244 170,246 196,222 C222,198 226,150 '
            '214,128 C206,112 186,110 176,122 C172,104 150,100 140,116 C134,100 112,98 104,116 '
            f'L104,130 Z" fill="{skin}"/>'
            f'<rect x="70" y="20" width="52" height="110" rx="26" fill="{skin}" stroke="none"/>'
            '</g>'
            f'<path d="M80,42 Q96,30 112,42" fill="none" stroke="{edge}" stroke-width="5" '
            'stroke-linecap="round"/>'
            f'<path d="M28,28 L44,40 M20,64 L40,66 M50,8 L58,26" stroke="{YELLOW_DARK}" '
            'stroke-width="8" stroke-linecap="round"/>'
            + gloss(92, 70, 10, 26, 0.5, 0))
    return svg(w, h, body)


def gauge_dial():
    """A half-round gauge, red on the left to green on the right; its centre is (256, 256)."""
    w, h = 512, 296
    bands = ((180, 240, RED), (240, 300, YELLOW), (300, 360, GREEN))
    body = ['<g filter="url(#shadow)"><path d="M16,256 A240,240 0 0 1 496,256 Z" '
            f'fill="{CREAM}" stroke="{CREAM_EDGE}" stroke-width="6"/></g>']
    for a0, a1, col in bands:
        r = 200
        x0, y0 = 256 + r * math.cos(math.radians(a0)), 256 + r * math.sin(math.radians(a0))
        x1, y1 = 256 + r * math.cos(math.radians(a1)), 256 + r * math.sin(math.radians(a1))
        body.append(f'<path d="M{x0:.1f},{y0:.1f} A{r},{r} 0 0 1 {x1:.1f},{y1:.1f}" fill="none" '
                    f'stroke="{col}" stroke-width="44"/>')
    for k in range(11):
        a = math.radians(180 + k * 18)
        x0, y0 = 256 + 160 * math.cos(a), 256 + 160 * math.sin(a)
        x1, y1 = 256 + 140 * math.cos(a), 256 + 140 * math.sin(a)
        body.append(f'<path d="M{x0:.1f},{y0:.1f} L{x1:.1f},{y1:.1f}" stroke="{BROWN}" '
                    'stroke-opacity="0.5" stroke-width="6" stroke-linecap="round"/>')
    return svg(w, h, "".join(body))


def gauge_needle():
    """The gauge's needle, pointing up; it turns about (32, 224), the middle of its hub."""
    body = (f'<g filter="url(#shadow)"><path d="M32,8 L46,220 L18,220 Z" fill="{BROWN}"/>'
            f'<circle cx="32" cy="224" r="26" fill="{AMBER}" stroke="{AMBER_DARK}" '
            'stroke-width="6"/></g>' + gloss(26, 216, 8, 5, 0.6, 0))
    return svg(64, 264, body)


def cloud_bank(side):
    """A wall of fluffy clouds covering a bit more than half of a 16:9 screen, open edge inward."""
    w, h = 1160, 1200
    puffs = []
    # Big puffs along the inner edge, filler behind; x measured from the outer edge.
    edge_puffs = [(820, 80, 200), (900, 300, 230), (860, 560, 250), (930, 800, 220),
                  (860, 1040, 230), (760, 1180, 200)]
    fill_puffs = [(300, 200, 420), (420, 640, 460), (300, 1020, 420), (600, 380, 330),
                  (620, 880, 330)]
    for x, y, r in fill_puffs + edge_puffs:
        puffs.append((x, y, r))
    def flip(x):
        return x if side == "left" else w - x
    # Each puff is lit from above: white in the middle, a cool blue rim below, so overlapping
    # puffs read as separate rounded lumps.
    defs = ('<radialGradient id="puff" cx="0.45" cy="0.35" r="0.65">'
            '<stop offset="0.55" stop-color="#ffffff"/><stop offset="0.9" stop-color="#e3eefa"/>'
            '<stop offset="1" stop-color="#c9dcf0"/></radialGradient>'
            + vgrad("wall", "#ffffff", "#dce9f6"))
    back = (f'<rect x="{0 if side == "left" else w - 700}" y="0" width="700" height="{h}" '
            'fill="url(#wall)"/>')
    order = sorted(puffs, key=lambda p: p[2], reverse=True)
    lumps = "".join(f'<circle cx="{flip(x)}" cy="{y}" r="{r}" fill="url(#puff)"/>'
                    for x, y, r in order)
    return svg(w, h, back + lumps, defs)


def background(kind):
    w, h = 1920, 1080
    if kind == "home":
        sky, hills = ("#9ed8f7", "#e9f7ff"), ("#8fd16a", "#6dbb4e")
    else:
        sky, hills = ("#ffd6a0", "#fff2dc"), ("#a7d86b", "#7cb84a")
    defs = vgrad("sky", *sky)
    clouds = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.45}" fill="#fff" '
                     'opacity="0.85"/>' for x, y, r in
                     ((260, 220, 150), (380, 250, 110), (1400, 160, 170), (1560, 200, 120),
                      (900, 320, 90)))
    body = (f'<rect width="{w}" height="{h}" fill="url(#sky)"/>{clouds}'
            '<path d="M0,760 C300,640 600,660 900,740 C1200,820 1500,640 1920,700 L1920,1080 '
            f'L0,1080 Z" fill="{hills[0]}"/>'
            '<path d="M0,880 C400,800 800,860 1100,900 C1400,940 1700,840 1920,860 L1920,1080 '
            f'L0,1080 Z" fill="{hills[1]}"/>')
    return svg(w, h, body, defs)


# ---------------------------------------------------------------- icons (256 x 256)


def icon(fill, dark, shape, extra="", defs=""):
    body = (f'<g filter="url(#shadow)" fill="{fill}" stroke="{dark}" stroke-width="10" '
            f'stroke-linejoin="round" stroke-linecap="round">{shape}</g>{extra}')
    return svg(256, 256, body, defs)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


HEART = "M128,214 C60,170 28,130 36,92 C44,54 92,42 128,82 C164,42 212,54 220,92 C228,130 196,170 128,214 Z"
PAW = ('<ellipse cx="128" cy="164" rx="54" ry="46"/><ellipse cx="64" cy="108" rx="22" ry="28"/>'
       '<ellipse cx="102" cy="66" rx="22" ry="29"/><ellipse cx="154" cy="66" rx="22" ry="29"/>'
       '<ellipse cx="192" cy="108" rx="22" ry="28"/>')


def icons():
    out = {}
    out["icon_coin"] = icon(YELLOW, YELLOW_DARK,
                            '<circle cx="128" cy="128" r="96"/><circle cx="128" cy="128" r="66" '
                            'fill="none" stroke-width="8" opacity="0.6"/>',
                            f'<path d="M112,88 L140,80 L140,176" fill="none" stroke="{YELLOW_DARK}" '
                            'stroke-width="16" stroke-linecap="round" stroke-linejoin="round"/>'
                            + gloss(92, 80, 30, 16))
    out["icon_heart"] = icon(RED, RED_DARK, f'<path d="{HEART}"/>', gloss(84, 92, 24, 14))
    out["icon_star"] = icon(YELLOW, YELLOW_DARK,
                            f'<polygon points="{star_points(128, 134, 106, 50)}"/>',
                            '<text x="128" y="160" font-family="Quicksand" font-weight="bold" '
                            f'font-size="64" text-anchor="middle" fill="{YELLOW_DARK}">XP</text>'
                            + gloss(100, 92, 18, 10))
    out["icon_food"] = icon(ORANGE, ORANGE_DARK,
                            '<path d="M36,124 L220,124 C216,180 182,214 128,214 C74,214 40,180 36,124 Z"/>',
                            ''.join(f'<circle cx="{x}" cy="{y}" r="20" fill="#b8732e" '
                                    'stroke="#8a5220" stroke-width="6"/>'
                                    for x, y in ((80, 112), (118, 98), (156, 106), (190, 116),
                                                 (100, 124), (140, 124)))
                            + f'<path d="M36,124 L220,124" stroke="{ORANGE_DARK}" stroke-width="10"/>'
                            + gloss(86, 160, 22, 10, 0.4, 0))
    out["icon_ball"] = icon(PINK, PINK_DARK, '<circle cx="128" cy="128" r="94"/>',
                            '<path d="M50,80 C110,110 150,110 210,80 M50,176 C110,146 150,146 '
                            '210,176" fill="none" stroke="#fff" stroke-width="14" opacity="0.9"/>'
                            + gloss(96, 72, 28, 14))
    out["icon_clean"] = icon(BLUE, BLUE_DARK,
                             '<circle cx="110" cy="140" r="72" fill-opacity="0.85"/>'
                             '<circle cx="186" cy="86" r="36" fill-opacity="0.85"/>'
                             '<circle cx="190" cy="178" r="22" fill-opacity="0.85"/>',
                             gloss(86, 112, 24, 14, 0.7) + gloss(176, 72, 12, 7, 0.7))
    out["icon_quest"] = icon(CREAM, "#b88a4a",
                             '<rect x="56" y="40" width="144" height="176" rx="16"/>'
                             '<rect x="40" y="28" width="176" height="36" rx="18" fill="#f3d9a6"/>'
                             '<rect x="40" y="196" width="176" height="36" rx="18" fill="#f3d9a6"/>',
                             ''.join(f'<path d="M84,{y} L172,{y}" stroke="#c9a26a" '
                                     'stroke-width="10" stroke-linecap="round"/>'
                                     for y in (96, 128, 160))
                             + f'<circle cx="188" cy="186" r="24" fill="{RED}" stroke="{RED_DARK}" '
                             'stroke-width="6"/>')
    out["icon_phone"] = icon(GREEN, GREEN_DARK,
                             '<path d="M70,36 C52,40 36,60 40,86 C52,150 106,204 170,216 '
                             'C196,220 216,204 220,186 L222,166 L176,144 L150,166 C120,152 104,136 '
                             '90,106 L112,80 L90,34 Z"/>', gloss(62, 70, 12, 22, 0.5, 20))
    out["icon_home"] = icon(ORANGE, ORANGE_DARK,
                            '<path d="M56,126 L56,214 L200,214 L200,126" fill="#ffe7bf"/>'
                            '<path d="M28,134 L128,44 L228,134 Z"/>'
                            f'<rect x="106" y="156" width="44" height="58" rx="10" fill="{GREEN}" '
                            f'stroke="{GREEN_DARK}"/>', gloss(100, 90, 24, 10, 0.4, -40))
    out["icon_walk"] = icon("#b78350", "#7f5430", PAW, gloss(110, 150, 18, 10))
    out["icon_bath"] = icon(BLUE, BLUE_DARK,
                            '<path d="M28,120 L228,120 L212,180 C204,206 186,216 160,216 L96,216 '
                            'C70,216 52,206 44,180 Z" fill="#ffffff"/>'
                            '<path d="M56,120 L56,60 C56,40 84,32 96,52" fill="none"/>',
                            '<circle cx="96" cy="100" r="22" fill="#e6f7ff" stroke="#9fd3ee" '
                            'stroke-width="5"/><circle cx="140" cy="92" r="28" fill="#e6f7ff" '
                            'stroke="#9fd3ee" stroke-width="5"/><circle cx="186" cy="102" r="20" '
                            'fill="#e6f7ff" stroke="#9fd3ee" stroke-width="5"/>'
                            f'<path d="M40,132 L216,132" stroke="{BLUE}" stroke-width="14"/>')
    out["icon_fashion"] = icon(PURPLE, PURPLE_DARK,
                               '<path d="M128,96 L224,170 C234,178 228,196 214,196 L42,196 '
                               'C28,196 22,178 32,170 Z" fill="none" stroke-width="16"/>',
                               '<path d="M110,66 C110,42 146,42 146,62 C146,78 128,80 128,96" '
                               f'fill="none" stroke="{PURPLE_DARK}" stroke-width="14" '
                               'stroke-linecap="round"/>')
    out["icon_back"] = icon(GREEN, GREEN_DARK,
                            '<path d="M40,128 L120,52 L120,96 L200,96 C212,96 220,104 220,116 '
                            'L220,140 C220,152 212,160 200,160 L120,160 L120,204 Z"/>',
                            gloss(140, 112, 40, 8, 0.45, 0))
    out["icon_close"] = icon(RED, RED_DARK, '<circle cx="128" cy="128" r="96"/>',
                             '<path d="M90,90 L166,166 M166,90 L90,166" stroke="#fff" '
                             'stroke-width="26" stroke-linecap="round"/>' + gloss(96, 74, 26, 12))
    out["icon_lock"] = icon(GREY, GREY_DARK,
                            '<path d="M80,120 L80,88 C80,24 176,24 176,88 L176,120" fill="none" '
                            'stroke-width="22"/><rect x="52" y="112" width="152" height="112" rx="24"/>',
                            f'<circle cx="128" cy="160" r="14" fill="{GREY_DARK}"/><rect x="122" '
                            f'y="164" width="12" height="30" rx="6" fill="{GREY_DARK}"/>'
                            + gloss(88, 136, 22, 10, 0.5, 0))
    out["icon_check"] = icon(GREEN, GREEN_DARK, '<circle cx="128" cy="128" r="96"/>',
                             '<path d="M80,132 L114,166 L178,94" fill="none" stroke="#fff" '
                             'stroke-width="26" stroke-linecap="round" stroke-linejoin="round"/>'
                             + gloss(96, 74, 26, 12))
    teeth = "".join(f'<rect x="112" y="24" width="32" height="48" rx="8" '
                    f'transform="rotate({a} 128 128)"/>' for a in range(0, 360, 45))
    out["icon_settings"] = icon(GREY, GREY_DARK, teeth + '<circle cx="128" cy="128" r="72"/>',
                                f'<circle cx="128" cy="128" r="28" fill="{CREAM}" '
                                f'stroke="{GREY_DARK}" stroke-width="10"/>')
    out["icon_camera"] = icon(BLUE, BLUE_DARK,
                              '<rect x="28" y="72" width="200" height="140" rx="28"/>'
                              '<path d="M88,72 L104,44 L152,44 L168,72 Z"/>',
                              '<circle cx="128" cy="142" r="44" fill="#e6f7ff" stroke="#2a8fc7" '
                              'stroke-width="10"/><circle cx="196" cy="98" r="10" fill="#fff"/>'
                              + gloss(116, 128, 14, 8, 0.8))
    out["icon_shop"] = icon(AMBER, AMBER_DARK,
                            '<path d="M44,92 L212,92 L196,216 L60,216 Z"/>',
                            '<path d="M92,96 L92,76 C92,36 164,36 164,76 L164,96" fill="none" '
                            f'stroke="{AMBER_DARK}" stroke-width="14" stroke-linecap="round"/>'
                            '<path d="M128,184 C100,164 92,150 96,138 C100,124 118,122 128,138 '
                            'C138,122 156,124 160,138 C164,150 156,164 128,184 Z" fill="#fff"/>')
    out["icon_dig"] = icon("#b78350", "#7f5430",
                           '<path d="M28,210 C60,150 196,150 228,210 Z"/>',
                           '<path d="M150,40 L118,150" stroke="#8a5a2b" stroke-width="16" '
                           'stroke-linecap="round"/><path d="M96,140 L142,152 L126,196 C116,204 '
                           f'96,198 92,186 Z" fill="{GREY}" stroke="{GREY_DARK}" stroke-width="8" '
                           'stroke-linejoin="round"/>')
    out["icon_alert"] = icon(RED, RED_DARK, '<circle cx="128" cy="128" r="96"/>',
                             '<rect x="114" y="62" width="28" height="90" rx="14" fill="#fff"/>'
                             '<circle cx="128" cy="186" r="16" fill="#fff"/>')
    out["icon_jump"] = icon(AMBER, AMBER_DARK,
                            '<ellipse cx="128" cy="128" rx="70" ry="96" fill="none" '
                            'stroke-width="26"/>',
                            '<path d="M24,190 C70,60 190,60 232,150" fill="none" stroke="#fff" '
                            'stroke-width="12" stroke-dasharray="18 14" stroke-linecap="round"/>')
    arrow = ('<path d="M128,28 L216,120 L160,120 L160,220 L96,220 L96,120 L40,120 Z"/>')
    for name, rot in (("icon_arrow_up", 0), ("icon_arrow_left", -90), ("icon_arrow_right", 90)):
        out[name] = icon(GREEN, GREEN_DARK, f'<g transform="rotate({rot} 128 128)">{arrow}</g>')
    out["icon_play"] = out["icon_ball"]
    out["icon_gift"] = icon(PINK, PINK_DARK,
                            '<rect x="40" y="104" width="176" height="112" rx="16"/>'
                            '<rect x="28" y="76" width="200" height="44" rx="14"/>',
                            f'<rect x="114" y="76" width="28" height="140" fill="{YELLOW}"/>'
                            '<path d="M128,76 C100,30 64,52 84,76 M128,76 C156,30 192,52 172,76" '
                            f'fill="none" stroke="{YELLOW_DARK}" stroke-width="12"/>')
    return out


# ---------------------------------------------------------------- particles (128 x 128)


def particles():
    def p(body, defs=""):
        return svg(128, 128, body, defs)
    out = {}
    out["particle_bubble"] = p(
        '<defs><radialGradient id="b" cx="0.5" cy="0.5" r="0.5">'
        '<stop offset="0.7" stop-color="#e8f8ff" stop-opacity="0.15"/>'
        '<stop offset="0.95" stop-color="#bfe8ff" stop-opacity="0.9"/>'
        '<stop offset="1" stop-color="#bfe8ff" stop-opacity="0"/></radialGradient></defs>'
        '<circle cx="64" cy="64" r="58" fill="url(#b)"/>' + gloss(44, 40, 16, 9, 0.9, -30)
        + '<circle cx="84" cy="90" r="5" fill="#fff" opacity="0.7"/>')
    out["particle_foam"] = p(
        ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" stroke="#d6eefa" '
                'stroke-width="3"/>' for x, y, r in
                ((46, 70, 30), (80, 60, 32), (64, 88, 26), (92, 90, 20), (36, 92, 18)))
        + gloss(70, 46, 12, 6, 0.9, 0))
    out["particle_drop"] = p(
        '<path d="M64,10 C84,44 100,64 100,84 C100,106 84,120 64,120 C44,120 28,106 28,84 '
        f'C28,64 44,44 64,10 Z" fill="{BLUE}" fill-opacity="0.85" stroke="{BLUE_DARK}" '
        'stroke-width="4"/>' + gloss(52, 82, 8, 16, 0.8, 10))
    out["particle_sparkle"] = p(
        '<path d="M64,4 C70,48 80,58 124,64 C80,70 70,80 64,124 C58,80 48,70 4,64 C48,58 58,48 '
        f'64,4 Z" fill="#fff7c2" stroke="{YELLOW}" stroke-width="4"/>'
        '<circle cx="64" cy="64" r="10" fill="#fff"/>')
    out["particle_heart"] = p(f'<g transform="scale(0.5)"><path d="{HEART}" fill="{PINK}" '
                              f'stroke="{PINK_DARK}" stroke-width="10"/></g>'
                              + gloss(42, 46, 12, 7, 0.6))
    out["particle_dust"] = p(
        '<defs><radialGradient id="d"><stop offset="0" stop-color="#d9c2a0" stop-opacity="0.9"/>'
        '<stop offset="1" stop-color="#d9c2a0" stop-opacity="0"/></radialGradient></defs>'
        + ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#d)"/>'
                  for x, y, r in ((64, 64, 56), (40, 50, 30), (88, 76, 34))))
    out["particle_leaf"] = p(
        '<path d="M20,108 C20,50 60,16 116,12 C112,70 78,108 20,108 Z" fill="#7cc34f" '
        'stroke="#4e8f2d" stroke-width="5"/><path d="M24,104 C54,74 80,48 108,20" fill="none" '
        'stroke="#4e8f2d" stroke-width="5" stroke-linecap="round"/>')
    return out


# ---------------------------------------------------------------- app icon (512 x 512)


def app_icon():
    """A beagle pup peeking over a cream card, on a sunny green tile."""
    defs = (vgrad("bg", "#8fdc6e", "#4aa83b")
            + '<radialGradient id="sun" cx="0.3" cy="0.2" r="0.7"><stop offset="0" '
            'stop-color="#fffbe0" stop-opacity="0.9"/><stop offset="1" stop-color="#fffbe0" '
            'stop-opacity="0"/></radialGradient>'
            + '<clipPath id="tile"><rect width="512" height="512" rx="112"/></clipPath>')
    tan, tan_dark, white, ear = "#de9142", "#b86d28", "#fffaf0", "#a85c28"
    eye = ('<g><ellipse cx="0" cy="0" rx="34" ry="38" fill="#2a1a12"/>'
           '<ellipse cx="0" cy="8" rx="26" ry="24" fill="#6b3b1c"/>'
           '<ellipse cx="0" cy="2" rx="18" ry="20" fill="#1a0e08"/>'
           '<circle cx="-10" cy="-14" r="11" fill="#fff"/><circle cx="10" cy="14" r="5" '
           'fill="#fff"/></g>')
    body = (
        '<g clip-path="url(#tile)"><rect width="512" height="512" fill="url(#bg)"/>'
        '<rect width="512" height="512" fill="url(#sun)"/>'
        '<path d="M0,400 C140,350 360,350 512,400 L512,512 L0,512 Z" fill="#3d9332" opacity="0.5"/>'
        # ears behind the head
        f'<path d="M120,170 C60,180 40,300 78,360 C100,392 140,370 150,330 Z" fill="{ear}" '
        'stroke="#7d4219" stroke-width="8"/>'
        f'<path d="M392,170 C452,180 472,300 434,360 C412,392 372,370 362,330 Z" fill="{ear}" '
        'stroke="#7d4219" stroke-width="8"/>'
        # head
        f'<ellipse cx="256" cy="260" rx="150" ry="140" fill="{tan}" stroke="{tan_dark}" '
        'stroke-width="8"/>'
        '<path d="M236,124 C240,180 226,220 210,250 L302,250 C286,220 272,180 276,124 Z" '
        f'fill="{white}"/>'
        f'<ellipse cx="224" cy="318" rx="58" ry="48" fill="{white}"/>'
        f'<ellipse cx="288" cy="318" rx="58" ry="48" fill="{white}"/>'
        '<ellipse cx="176" cy="318" rx="24" ry="14" fill="#ff9aa8" opacity="0.7"/>'
        '<ellipse cx="336" cy="318" rx="24" ry="14" fill="#ff9aa8" opacity="0.7"/>'
        f'<g transform="translate(186,250)">{eye}</g><g transform="translate(326,250)">{eye}</g>'
        '<ellipse cx="256" cy="292" rx="30" ry="20" fill="#2a1a12"/>'
        + gloss(246, 286, 10, 5, 0.6, 0)
        + '<path d="M222,330 Q256,356 290,330" fill="none" stroke="#5a2a18" stroke-width="7" '
        'stroke-linecap="round"/>'
        '<path d="M240,338 C240,380 272,380 272,338 Z" fill="#ff6f8a" stroke="#c94462" '
        'stroke-width="5"/>'
        # collar and tag
        f'<path d="M150,388 Q256,430 362,388 L356,414 Q256,456 156,414 Z" fill="{RED}" '
        f'stroke="{RED_DARK}" stroke-width="6"/>'
        f'<circle cx="256" cy="444" r="22" fill="{YELLOW}" stroke="{YELLOW_DARK}" stroke-width="6"/>'
        '</g>'
        '<rect x="6" y="6" width="500" height="500" rx="108" fill="none" stroke="#ffffff" '
        'stroke-opacity="0.5" stroke-width="8"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" '
            f'viewBox="0 0 512 512"><defs>{defs}</defs>{body}</svg>\n')


# ---------------------------------------------------------------- output


def sprites():
    s = {}
    s["card"] = card()
    s["card_selected"] = card(selected=True)
    s["panel"] = panel()
    for name, (fill, dark) in {"green": (GREEN, GREEN_DARK), "amber": (AMBER, AMBER_DARK),
                               "grey": (GREY, GREY_DARK)}.items():
        s[f"button_round_{name}"] = round_button(fill, dark)
        s[f"button_round_{name}_pressed"] = round_button(fill, dark, True)
        s[f"button_pill_{name}"] = pill_button(fill, dark, f"button_pill_{name}")
        s[f"button_pill_{name}_pressed"] = pill_button(fill, dark, f"button_pill_{name}_pressed",
                                                       True)
    s["meter_frame"] = meter_frame()
    for name, (fill, dark) in {"food": (ORANGE, ORANGE_DARK), "clean": (BLUE, BLUE_DARK),
                               "play": (PINK, PINK_DARK), "xp": (YELLOW, YELLOW_DARK),
                               "calm": (GREEN, GREEN_DARK), "anger": (RED, RED_DARK)}.items():
        s[f"meter_fill_{name}"] = meter_fill(fill, dark, f"meter_fill_{name}")
    s["progress_frame"] = meter_frame()
    NINE_SLICE["progress_frame"] = NINE_SLICE["meter_frame"]
    s["progress_fill"] = progress_fill()
    s["chat_left"] = chat_bubble("left")
    s["chat_right"] = chat_bubble("right")
    s["phone_frame"] = phone_frame()
    s["highlight_ring"] = highlight_ring()
    s["tap_hand"] = tap_hand()
    s["gauge_dial"] = gauge_dial()
    s["gauge_needle"] = gauge_needle()
    s["curtain_left"] = cloud_bank("left")
    s["curtain_right"] = cloud_bank("right")
    s["bg_home"] = background("home")
    s["bg_outside"] = background("outside")
    s.update(icons())
    return s


def render(svg_path, png_path):
    subprocess.run(["rsvg-convert", "-o", str(png_path), str(svg_path)], check=True)


def main():
    svg_dir, sprite_dir = Path(sys.argv[1]), Path(sys.argv[2])
    groups = {"ui": sprites(), "particles": particles()}
    for group, items in groups.items():
        (svg_dir / group).mkdir(parents=True, exist_ok=True)
        (sprite_dir / group).mkdir(parents=True, exist_ok=True)
        for name, text in items.items():
            path = svg_dir / group / f"{name}.svg"
            path.write_text(text)
            render(path, sprite_dir / group / f"{name}.png")
    icon_dir = sprite_dir / "icon"
    icon_dir.mkdir(parents=True, exist_ok=True)
    (svg_dir / "app_icon.svg").write_text(app_icon())
    (icon_dir / "app_icon.svg").write_text(app_icon())
    render(svg_dir / "app_icon.svg", icon_dir / "app_icon.png")
    with open(sprite_dir / "ui" / "slices.txt", "w") as f:
        f.write("# sprite left top right bottom: pixels at each edge that keep their size\n")
        for name, m in sorted(NINE_SLICE.items()):
            f.write(f"{name} {m[0]} {m[1]} {m[2]} {m[3]}\n")
    print(f"rendered {sum(len(v) for v in groups.values()) + 1} sprites")


if __name__ == "__main__":
    main()
