"""Produce, crops in two stages and fruit trees bare and bearing."""

import math

import palette as P
from svgkit import Svg, blob, ellipse, polygon, rotate_about, rounded_rect, star


# -- produce, drawn around (x, y) at scale s (s = 1 fills about 120 units) --------------------

def potato(svg, x, y, s):
    body = blob([(x - 52 * s, y + 4 * s), (x - 38 * s, y - 30 * s), (x + 10 * s, y - 38 * s), (x + 50 * s, y - 18 * s),
                 (x + 50 * s, y + 20 * s), (x + 6 * s, y + 36 * s), (x - 40 * s, y + 30 * s)], 0.9)
    svg.shaded(body, "#d9a86a", anchor=(0.3, 0.2))
    for dx, dy in ((-20, -10), (18, -14), (4, 14), (30, 8)):
        svg.fill(ellipse(x + dx * s, y + dy * s, 4 * s, 3 * s), "#a8753f")


def carrot(svg, x, y, s):
    for a in (-30, 0, 28):
        svg.begin(transform=rotate_about(a, x - 30 * s, y - 30 * s))
        svg.shaded(blob([(x - 30 * s, y - 26 * s), (x - 40 * s, y - 60 * s), (x - 30 * s, y - 76 * s), (x - 20 * s, y - 60 * s)], 0.9),
                   P.LEAF, anchor=(0.3, 0.3))
        svg.end()
    body = blob([(x - 44 * s, y - 30 * s), (x - 22 * s, y - 44 * s), (x + 46 * s, y + 42 * s), (x - 40 * s, y - 2 * s)], 0.7)
    svg.shaded(body, "#ff9e4f", anchor=(0.2, 0.2))
    for t in (0.3, 0.5, 0.7):
        px, py = x - 40 * s + 80 * s * t, y - 30 * s + 64 * s * t
        svg.stroke(f"M{px - 6 * s:.1f} {py + 6 * s:.1f}l{8 * s:.1f} {-6 * s:.1f}", P.line("#ff9e4f"), 4 * s)


def corn(svg, x, y, s):
    husk = "#9fd46a"
    svg.shaded(blob([(x - 10 * s, y + 50 * s), (x - 46 * s, y), (x - 30 * s, y - 20 * s), (x, y + 30 * s)], 0.8), husk)
    svg.shaded(blob([(x + 10 * s, y + 50 * s), (x + 46 * s, y), (x + 30 * s, y - 20 * s), (x, y + 30 * s)], 0.8), husk)
    cob = blob([(x, y - 58 * s), (x + 24 * s, y - 30 * s), (x + 22 * s, y + 30 * s), (x, y + 44 * s),
                (x - 22 * s, y + 30 * s), (x - 24 * s, y - 30 * s)], 0.9)
    svg.shaded(cob, "#ffd85a", anchor=(0.3, 0.2))
    for row in range(-4, 5):
        yy = y + row * 11 * s
        svg.stroke(f"M{x - 16 * s:.1f} {yy:.1f}Q{x:.1f} {yy + 4 * s:.1f} {x + 16 * s:.1f} {yy:.1f}", P.darker("#ffd85a", 0.2), 3 * s)
    svg.shaded(blob([(x - 4 * s, y + 50 * s), (x - 30 * s, y + 10 * s), (x - 10 * s, y + 20 * s)], 0.8), husk)


def strawberry(svg, x, y, s):
    berry = blob([(x - 44 * s, y - 22 * s), (x, y - 36 * s), (x + 44 * s, y - 22 * s), (x + 30 * s, y + 20 * s),
                  (x, y + 50 * s), (x - 30 * s, y + 20 * s)], 0.9)
    svg.shaded(berry, "#ff5f77", anchor=(0.3, 0.2))
    for dx, dy in ((-22, -10), (0, -14), (22, -10), (-12, 10), (12, 10), (0, 30), (-26, 4), (26, 4)):
        svg.fill(ellipse(x + dx * s, y + dy * s, 3 * s, 4 * s), "#fff1a8")
    svg.shaded(star(x, y - 34 * s, 30 * s, 12 * s, 5, -90), P.LEAF, light=False)


def peach(svg, x, y, s):
    body = blob([(x, y - 36 * s), (x + 44 * s, y - 20 * s), (x + 44 * s, y + 24 * s), (x, y + 46 * s),
                 (x - 44 * s, y + 24 * s), (x - 44 * s, y - 20 * s)], 1.0)
    svg.shaded(body, "#ffb38a", anchor=(0.3, 0.2))
    svg.fill(ellipse(x - 14 * s, y - 4 * s, 20 * s, 24 * s), "#ffd0b0", opacity=0.7)
    svg.stroke(f"M{x + 4 * s:.1f} {y - 34 * s:.1f}Q{x + 20 * s:.1f} {y + 4 * s:.1f} {x + 8 * s:.1f} {y + 40 * s:.1f}", P.line("#ffb38a"), 4 * s)
    svg.shaded(blob([(x, y - 36 * s), (x + 26 * s, y - 60 * s), (x + 44 * s, y - 50 * s), (x + 20 * s, y - 34 * s)], 0.9), P.LEAF)


def apple(svg, x, y, s):
    body = blob([(x, y - 30 * s), (x + 30 * s, y - 40 * s), (x + 48 * s, y - 6 * s), (x + 30 * s, y + 40 * s),
                 (x, y + 34 * s), (x - 30 * s, y + 40 * s), (x - 48 * s, y - 6 * s), (x - 30 * s, y - 40 * s)], 0.9)
    svg.shaded(body, "#ff6b6b", anchor=(0.3, 0.2))
    svg.stroke(f"M{x:.1f} {y - 28 * s:.1f}Q{x + 2 * s:.1f} {y - 46 * s:.1f} {x + 8 * s:.1f} {y - 54 * s:.1f}", P.WOOD_DARK, 7 * s)
    svg.shaded(blob([(x + 6 * s, y - 44 * s), (x + 26 * s, y - 62 * s), (x + 44 * s, y - 56 * s), (x + 24 * s, y - 40 * s)], 0.9), P.LEAF)


PRODUCE = {11: potato, 12: carrot, 13: corn, 14: strawberry, 15: peach, 16: apple}


def produce_icon(code):
    svg = Svg(256, 256)
    svg.fill(ellipse(132, 214, 70, 12), P.SHADOW, opacity=0.14)
    PRODUCE[code](svg, 128, 134, 1.45)
    return svg


# -- crops: 256 boxes standing on watered ground -----------------------------------------------

def mound(svg):
    svg.fill(ellipse(128, 226, 84, 16), P.SHADOW, opacity=0.12)
    svg.shaded(blob([(52, 226), (80, 200), (128, 194), (176, 200), (204, 226), (128, 236)], 0.9), "#b98a63", anchor=(0.3, 0.2))


def sprout(svg, x, y, s, colour=P.LEAF):
    svg.stroke(f"M{x:.1f} {y:.1f}Q{x - 2 * s:.1f} {y - 20 * s:.1f} {x:.1f} {y - 36 * s:.1f}", P.LEAF_DARK, 8 * s)
    svg.shaded(blob([(x, y - 34 * s), (x - 22 * s, y - 54 * s), (x - 46 * s, y - 48 * s), (x - 22 * s, y - 30 * s)], 0.9), colour)
    svg.shaded(blob([(x, y - 34 * s), (x + 20 * s, y - 60 * s), (x + 46 * s, y - 56 * s), (x + 24 * s, y - 32 * s)], 0.9),
               P.lighter(colour, 0.15))


def leafy(svg, x, y, s, colour=P.LEAF, count=5, height=70):
    for i in range(count):
        a = -70 + i * 140 / (count - 1)
        svg.begin(transform=rotate_about(a, x, y))
        svg.shaded(blob([(x, y), (x - 14 * s, y - height * 0.5 * s), (x, y - height * s), (x + 14 * s, y - height * 0.5 * s)], 0.9),
                   colour if i % 2 else P.lighter(colour, 0.12), anchor=(0.3, 0.3))
        svg.end()


def crop_mound():
    """The soil a crop stands in; the crop's stage pictures are drawn over it."""
    svg = Svg(256, 256)
    mound(svg)
    return svg


def fruit(code):
    """One fruit as it hangs on a tree: no ground shadow."""
    svg = Svg(256, 256)
    PRODUCE[code](svg, 128, 136, 1.6)
    return svg


def crop(code, stage):
    svg = Svg(256, 256)
    if stage == 1:
        sprout(svg, 128, 204, 1.5)
        return svg
    if code == 11:
        leafy(svg, 128, 200, 1.3, "#8fd46a", 5, 80)
        potato(svg, 84, 212, 0.45)
        potato(svg, 170, 214, 0.4)
    elif code == 12:
        for x in (92, 164):
            svg.shaded(blob([(x - 18, 206), (x, 196), (x + 18, 206), (x, 226)], 0.8), "#ff9e4f")
            leafy(svg, x, 200, 0.9, P.LEAF, 4, 76)
    elif code == 13:
        svg.stroke("M128 210L128 40", P.line("#9fd46a"), 20)
        svg.stroke("M128 210L128 40", "#9fd46a", 12)
        leafy(svg, 128, 180, 1.4, "#9fd46a", 4, 80)
        corn(svg, 150, 110, 0.6)
        svg.shaded(blob([(126, 44), (112, 14), (132, 24), (146, 10), (138, 44)], 0.8), "#e8c88f")
    elif code == 14:
        leafy(svg, 128, 206, 1.2, "#7fc85f", 5, 70)
        for x, y in ((84, 200), (130, 212), (176, 198)):
            strawberry(svg, x, y, 0.36)
    elif code == 15:
        trunk_and_crown(svg, 128, 214, 0.75, "#9ad877")
        for x, y in ((96, 110), (150, 96), (160, 140)):
            peach(svg, x, y, 0.36)
    elif code == 16:
        trunk_and_crown(svg, 128, 214, 0.75, "#8fd46a")
        for x, y in ((98, 112), (152, 96), (158, 142)):
            apple(svg, x, y, 0.36)
    return svg


# -- trees --------------------------------------------------------------------------------

def trunk_and_crown(svg, x, y, s, colour):
    svg.fill(ellipse(x + 8 * s, y + 4 * s, 80 * s, 16 * s), P.SHADOW, opacity=0.14)
    trunk = blob([(x - 16 * s, y), (x - 10 * s, y - 90 * s), (x + 10 * s, y - 90 * s), (x + 18 * s, y), (x, y + 6 * s)], 0.6)
    svg.shaded(trunk, P.WOOD, anchor=(0.2, 0.2))
    crown = blob([(x - 96 * s, y - 120 * s), (x - 80 * s, y - 196 * s), (x - 20 * s, y - 240 * s), (x + 50 * s, y - 236 * s),
                  (x + 100 * s, y - 180 * s), (x + 96 * s, y - 118 * s), (x + 30 * s, y - 90 * s), (x - 40 * s, y - 88 * s)], 0.9)
    svg.shaded(crown, colour, anchor=(0.3, 0.2), depth=0.9)
    for dx, dy in ((-40, -180), (30, -200), (50, -130), (-60, -130)):
        svg.stroke(f"M{x + dx * s:.1f} {y + dy * s:.1f}q{8 * s:.1f} {-8 * s:.1f} {16 * s:.1f} 0", P.darker(colour, 0.18), 5 * s)


TREES = {
    59: dict(fruit=apple, crown="#8fd46a", scale=0.82, fruit_scale=0.3),
    60: dict(fruit=peach, crown="#9ad877", scale=0.82, fruit_scale=0.3),
    61: dict(fruit=strawberry, crown="#7fc85f", scale=0.0, fruit_scale=0.32),
    62: dict(fruit=apple, crown="#7fc85f", scale=0.98, fruit_scale=0.34),
}


def planter_bush(svg):
    svg.fill(ellipse(134, 232, 90, 12), P.SHADOW, opacity=0.14)
    leafy(svg, 128, 170, 1.6, "#7fc85f", 7, 80)
    svg.shaded(blob([(60, 170), (196, 170), (186, 232), (70, 232)], 0.3), P.WOOD, anchor=(0.2, 0.2))
    for y in (190, 212):
        svg.stroke(f"M66 {y}H190", P.line(P.WOOD), 4)


def tree(code, fruit):
    svg = Svg(256, 256)
    tree_look = TREES[code]
    if code == 61:
        planter_bush(svg)
        spots = ((86, 130), (130, 112), (170, 134))
    else:
        s = tree_look["scale"]
        trunk_and_crown(svg, 128, 240, s, tree_look["crown"])
        spots = ((128 - 50 * s, 240 - 170 * s), (128 + 40 * s, 240 - 200 * s), (128 + 52 * s, 240 - 120 * s))
    if fruit:
        for x, y in spots:
            tree_look["fruit"](svg, x, y, tree_look["fruit_scale"])
    else:
        for x, y in spots:
            svg.fill(ellipse(x, y, 7), "#ffffff", opacity=0.8)
    return svg


def generate(write):
    write("crops/mound", crop_mound())
    for code in PRODUCE:
        write(f"trees/fruit{code}", fruit(code))
    for code in PRODUCE:
        write(f"crops/crop{code}_stage1", crop(code, 1))
        write(f"crops/crop{code}_stage2", crop(code, 2))
    for code in TREES:
        write(f"trees/tree{code:03d}_bare", tree(code, False))
        write(f"trees/tree{code:03d}_fruit", tree(code, True))
