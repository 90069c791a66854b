"""The one table of breeds: every dog is the same puppy bent by these numbers.

Units are metres in the modelling frame (Z up, the dog faces -Y). Multipliers are relative to the
beagle, whose absolute numbers live in field.py. Colours are sRGB hex.
"""

# Shared look of all dogs.
WHITE = "fffaf0"

BREEDS = [
    dict(
        name="beagle", title="Beagle", leg=1.0, length=1.0, girth=1.0, head=1.0, muzzle=1.0,
        ears=dict(kind="hang", length=1.0, width=1.0), tail=dict(kind="up", length=1.0, thick=1.0),
        tufts=False, coat="de9142", ear_colour="a85c28", nose="2a2120", iris="7a4520",
        marks=["blaze", "muzzle", "bib", "belly", "socks", "tailtip", "saddle"], saddle="43332f",
        eye=1.0, brow=0.0, collar="d8302c", display="e39a4a", bark=1.0,
    ),
    dict(
        name="corgi", title="Corgi", leg=0.62, length=1.15, girth=1.06, head=1.0, muzzle=1.0,
        ears=dict(kind="up", length=0.92, width=1.3), tail=dict(kind="bob", length=1.0, thick=1.3),
        tufts=True, coat="f0973a", ear_colour="f0973a", nose="2a2120", iris="6b3a1c",
        marks=["blaze", "muzzle", "bib", "belly", "socks", "tailtip"],
        eye=1.0, brow=0.2, collar="1fa39a", display="f2a04a", bark=1.15,
    ),
    dict(
        name="husky", title="Husky", leg=1.1, length=1.04, girth=1.04, head=1.0, muzzle=1.1,
        ears=dict(kind="up", length=0.72, width=1.08), tail=dict(kind="curl", length=1.1, thick=1.5),
        tufts=True, coat="5d6673", ear_colour="5d6673", nose="222226", iris="3f8fd8",
        marks=["mask", "muzzle", "bib", "belly", "socks", "tailtip", "brows"],
        eye=0.96, brow=0.6, collar="e8832a", display="7a8696", bark=0.9,
    ),
    dict(
        name="dalmatian", title="Dalmatian", leg=1.22, length=1.0, girth=0.92, head=0.95,
        muzzle=1.18, ears=dict(kind="hang", length=0.76, width=0.86),
        tail=dict(kind="whip", length=1.25, thick=0.8), tufts=False, coat=WHITE,
        ear_colour="2a2728", nose="2a2120", iris="7a4520", marks=["spots"], spot="2a2728",
        eye=0.98, brow=0.0, collar="d8302c", display="d9d4cc", bark=1.0,
    ),
    dict(
        name="pug", title="Pug", leg=0.82, length=0.88, girth=1.12, head=1.06, muzzle=0.42,
        ears=dict(kind="fold", length=0.55, width=0.8), tail=dict(kind="corkscrew", length=1.0,
                                                                  thick=1.2),
        tufts=False, coat="e8c796", ear_colour="3a2c28", nose="2a2120", iris="5a3218",
        marks=["pugmask"], mask="4a3a34", eye=1.1, brow=0.3, collar="8a4fd0", display="e8c796",
        bark=1.25,
    ),
    dict(
        name="poodle", title="Poodle", leg=1.1, length=0.95, girth=0.95, head=0.96, muzzle=1.12,
        ears=dict(kind="hang", length=1.05, width=1.15), tail=dict(kind="pom", length=0.9,
                                                                   thick=1.0),
        tufts=False, curls=True, coat="f6c3d3", ear_colour="eeaac0", nose="3a2624",
        iris="4a2818", marks=["topknot"], eye=0.96, brow=0.0, collar="e04b8f", display="f1c6d8",
        bark=1.2,
    ),
    dict(
        name="shiba", title="Shiba", leg=0.95, length=1.0, girth=1.02, head=1.02, muzzle=0.95,
        ears=dict(kind="up", length=0.66, width=1.05), tail=dict(kind="curl", length=0.9,
                                                                 thick=1.3),
        tufts=True, coat="dd7a32", ear_colour="dd7a32", nose="2a2120", iris="4a2610",
        marks=["urajiro", "muzzle", "bib", "belly", "socksinner", "brows"], eye=0.92, brow=0.5,
        collar="3a7bd5", display="e08a48", bark=1.05,
    ),
    dict(
        name="golden", title="Golden Retriever", leg=1.12, length=1.08, girth=1.02, head=1.0,
        muzzle=1.12, ears=dict(kind="hang", length=0.82, width=0.95),
        tail=dict(kind="plume", length=1.2, thick=1.35), tufts=False, coat="e6ad55",
        ear_colour="d9963e", nose="3a2620", iris="6a3a18", marks=["lightbelly"], light="f3cf8a",
        eye=1.0, brow=0.0, collar="2f9e4f", display="e8b458", bark=0.85,
    ),
    dict(
        name="dachshund", title="Dachshund", leg=0.55, length=1.5, girth=0.96, head=0.95,
        muzzle=1.35, ears=dict(kind="hang", length=1.05, width=0.95),
        tail=dict(kind="straight", length=1.2, thick=0.9), tufts=False, coat="b5562a",
        ear_colour="8e3f1e", nose="2a2120", iris="5a2c12", marks=["lightbelly"], light="c9703c",
        eye=0.98, brow=0.2, collar="f2c230", display="b8643a", bark=1.1,
    ),
    dict(
        name="collie", title="Border Collie", leg=1.08, length=1.06, girth=0.98, head=1.0,
        muzzle=1.12, ears=dict(kind="tip", length=0.8, width=1.0),
        tail=dict(kind="low", length=1.25, thick=1.3), tufts=True, coat="2c2a30",
        ear_colour="2c2a30", nose="1e1c20", iris="8a5220",
        marks=["blaze", "muzzle", "ring", "bib", "belly", "socks", "tailtip"], eye=1.0, brow=0.0,
        collar="d8302c", display="3c3a44", bark=0.95,
    ),
]

STARTER = "beagle"


def Get(name):
    for b in BREEDS:
        if b["name"] == name:
            return b
    raise KeyError(name)


def Rgb(hexcode):
    """Linear RGB floats from an sRGB hex code, for painting in linear space."""
    c = [int(hexcode[i:i + 2], 16) / 255.0 for i in (0, 2, 4)]
    return [x / 12.92 if x <= 0.04045 else ((x + 0.055) / 1.055) ** 2.4 for x in c]
