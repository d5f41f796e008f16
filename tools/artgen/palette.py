"""The house palette and the colour rules every picture follows.

Soft pastel fills; the outline of a piece is its own colour pulled hard towards a warm dark
brown, so outlines read as one family without going black; shade leans to a dusty mauve and
highlight to warm white, which keeps the light coming from the top left on every picture.
"""

INK = "#3d2b2b"          # outline anchor and eye colour
SHADE_TINT = "#6e5470"   # what shaded sides lean towards
LIGHT_TINT = "#fffaf0"   # what lit sides lean towards
SHADOW = "#3d2b2b"       # ground shadows, used with low opacity

# Line weights in viewBox units. Icons, ducks, eggs, crops, trees, effects and UI glyphs live in
# a 256 x 256 box and share LINE_ICON; details inside a piece use LINE_DETAIL.
LINE_ICON = 8.0
LINE_DETAIL = 5.5

# Shared accents.
BEAK = "#ffa64d"
BLUSH = "#ff8fa3"
WHITE = "#fffdf7"
LEAF = "#8fd46a"
LEAF_DARK = "#5fae4a"
WOOD = "#c98f5f"
WOOD_DARK = "#9c6a45"
ROOF = "#f08a7e"
GOLD = "#ffd34d"
SKY = "#8ccced"          # the field camera's clear colour, so the sea's edge melts into it
SEA = "#9fd8f2"
SEA_SHALLOW = "#bfe9f5"
SAND = "#f6e3b4"
GRASS = "#a8dc84"
GRASS_DARK = "#8cc96d"
SOIL = "#b98a63"
CREAM = "#fff4dc"
PAPER = "#fff8e8"


def _rgb(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(c))):02x}" for c in rgb)


def mix(a, b, t):
    """Colour a moved the fraction t of the way to colour b."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def line(colour):
    return mix(colour, INK, 0.68)


def shade(colour):
    return mix(colour, SHADE_TINT, 0.2)


def light(colour):
    return mix(colour, LIGHT_TINT, 0.6)


def darker(colour, t=0.15):
    return mix(colour, INK, t)


def lighter(colour, t=0.3):
    return mix(colour, "#ffffff", t)
