"""Icons for every item of the item catalogue; the same picture is the item's look on the field.

Road pieces are lattice cells (the ground tile's box); everything else is a 256 x 256 box with
the object standing on a soft shadow near the bottom edge. The catalogue says in its "look"
field what each code is; the drawers below follow it.
"""

import json
import math
import os
import random

import eggs
import farm
import palette as P
import world
from fx import coin
from svgkit import Shape, Svg, blob, cloud, ellipse, heart, polygon, rotate_about, rounded_rect, scale_about, sparkle, star

def svg_shape(d):
    return Shape(d, (0, 0, 256, 256))


HERE = os.path.dirname(os.path.abspath(__file__))
ITEMS_JSON = os.path.normpath(os.path.join(HERE, "..", "..", "content", "data", "items.json"))

STONE = "#cfcbd6"
IRON = "#6b6f80"
RED = "#ff6b6b"
WHITE = P.WHITE


def shadow(svg, w=80, y=228, x=128):
    svg.fill(ellipse(x + 6, y, w, w * 0.16), P.SHADOW, opacity=0.15)


def post(svg, x, top, bottom=226, colour=P.WOOD, w=14):
    svg.shaded(rounded_rect(x - w / 2, top, w, bottom - top, w / 2.5), colour, anchor=(0.2, 0.1))


def plank(svg, x, y, w, h, colour=P.WOOD, r=6):
    svg.shaded(rounded_rect(x, y, w, h, r), colour, anchor=(0.2, 0.2), depth=0.92)


def line(svg, d, colour, width=5):
    svg.stroke(d, colour, width)


# -- roads: lattice cells ----------------------------------------------------------------------

def road(fill, pattern):
    svg = Svg(world.TILE_W, world.TILE_H)
    corners = world.tile_corners(0.02)
    svg.flat(polygon(corners), fill, line_colour=P.line(fill), line_width=5)
    pattern(svg)
    return svg


def in_tile(x, y, inset=0.16):
    """True when (x, y) lies well inside the lattice cell."""
    cx, cy = world.TILE_W / 2, world.TILE_H / 2
    return abs(x - cx) / (world.TILE_W / 2) + abs(y - cy) / (world.TILE_H / 2) < 1 - inset


def scatter(svg, count, seed, draw, inset=0.18):
    rnd = random.Random(seed)
    placed = 0
    while placed < count:
        x, y = rnd.uniform(20, world.TILE_W - 20), rnd.uniform(20, world.TILE_H - 20)
        if in_tile(x, y, inset):
            draw(svg, x, y, rnd)
            placed += 1


def cobbles(svg):
    for row in range(-3, 4):
        for col in range(-4, 5):
            x = world.TILE_W / 2 + col * 52 + row * 26
            y = world.TILE_H / 2 + row * 32
            if in_tile(x, y, 0.2):
                svg.shaded(blob([(x - 22, y), (x - 10, y - 13), (x + 14, y - 12), (x + 22, y + 2), (x + 8, y + 13), (x - 14, y + 11)], 0.9),
                           "#d9d6de", anchor=(0.3, 0.2), line_width=4)


def planks(svg):
    c = world.tile_corners(0.1)
    for t in [i / 7 for i in range(1, 7)]:
        x0 = c[0][0] + (c[3][0] - c[0][0]) * t
        y0 = c[0][1] + (c[3][1] - c[0][1]) * t
        x1 = c[1][0] + (c[2][0] - c[1][0]) * t
        y1 = c[1][1] + (c[2][1] - c[1][1]) * t
        svg.stroke(f"M{x0:.1f} {y0:.1f}L{x1:.1f} {y1:.1f}", P.line(P.WOOD), 5)
    for x, y in ((150, 90), (230, 150), (180, 180), (120, 130)):
        svg.fill(ellipse(x, y, 4), P.line(P.WOOD))


def bricks(svg):
    for row in range(-4, 5):
        for col in range(-5, 6):
            x = world.TILE_W / 2 + col * 46 + (row % 2) * 23
            y = world.TILE_H / 2 + row * 24
            if in_tile(x, y, 0.18):
                svg.flat(rounded_rect(x - 20, y - 9, 40, 18, 4), "#f08a7e" if (row + col) % 3 else "#e87a70", line_width=3.5)


def gravel(svg):
    scatter(svg, 70, 3, lambda s, x, y, r: s.fill(ellipse(x, y, r.uniform(4, 9), r.uniform(3, 6)),
                                                   r.choice(("#b8b1c2", "#d8d2de", "#a7a0b2", "#e6e0ea"))))


def petals(svg):
    def petal(s, x, y, r):
        s.begin(transform=rotate_about(r.uniform(0, 180), x, y))
        s.fill(ellipse(x, y, 9, 5), r.choice(("#ffb3c8", "#ff8fab", "#ffffff", "#ffd0dc")))
        s.end()
    scatter(svg, 40, 5, petal)


def sand(svg):
    scatter(svg, 30, 9, lambda s, x, y, r: s.fill(ellipse(x, y, 3, 2), "#e2c98e"))
    for x, y in ((150, 100), (230, 140)):
        svg.stroke(f"M{x - 30} {y}q15 -8 30 0t30 0", "#e2c98e", 4)


def stepping(svg):
    for x, y in ((110, 130), (190, 100), (270, 130), (190, 160)):
        svg.shaded(ellipse(x, y, 34, 22), "#d9d6de", anchor=(0.3, 0.2), line_width=4)


# -- small decorations --------------------------------------------------------------------------

def bench(svg, seat="#c98f5f", heart_back=False):
    shadow(svg, 96)
    for x in (56, 200):
        post(svg, x, 150, 224, P.WOOD_DARK, 14)
    if heart_back:
        svg.shaded(heart(128, 110, 70), "#ff9eb8", anchor=(0.3, 0.2))
        svg.shaded(rounded_rect(36, 150, 184, 28, 12), "#ff9eb8", anchor=(0.2, 0.2))
        return
    for y in (86, 116):
        plank(svg, 40, y, 176, 22, seat)
    plank(svg, 30, 152, 196, 26, seat)


def lantern_post(svg):
    shadow(svg, 50)
    post(svg, 128, 60, 226, P.WOOD, 16)
    svg.stroke("M128 64H178", P.line(P.WOOD), 14)
    svg.stroke("M128 64H178", P.WOOD, 7)
    svg.stroke("M172 64V82", P.INK, 4)
    svg.fill(ellipse(172, 112, 34), "#ffe9a8", opacity=0.45)
    svg.shaded(rounded_rect(156, 84, 32, 46, 10), "#ffe08a", anchor=(0.3, 0.2))
    svg.flat(rounded_rect(152, 78, 40, 10, 5), IRON)
    svg.flat(rounded_rect(152, 128, 40, 10, 5), IRON)


def mailbox(svg):
    shadow(svg, 56)
    post(svg, 128, 120, 226, P.WOOD, 18)
    body = blob([(70, 126), (70, 86), (90, 64), (166, 64), (186, 86), (186, 126)], 0.4)
    svg.shaded(body, RED, anchor=(0.2, 0.2))
    svg.flat(ellipse(92, 96, 20, 30), P.darker(RED, 0.1))
    svg.stroke("M176 80V44", P.line("#ffd45a"), 12)
    svg.stroke("M176 80V44", "#ffd45a", 5)
    svg.flat(polygon([(176, 44), (206, 52), (176, 62)]), "#ffd45a", line_width=4)


def potion(svg):
    shadow(svg, 60)
    bottle = blob([(104, 78), (152, 78), (154, 104), (196, 146), (178, 216), (78, 216), (60, 146), (102, 104)], 0.7)
    svg.shaded(bottle, "#ffb3c8", anchor=(0.3, 0.3))
    svg.fill(blob([(72, 160), (184, 160), (172, 208), (84, 208)], 0.6), "#ff7fa3", opacity=0.8)
    svg.flat(rounded_rect(98, 44, 60, 40, 10), "#c98f5f")
    svg.flat(ellipse(128, 170, 30, 26), P.CREAM, line_width=4)
    svg.fill(ellipse(128, 168, 14), "#ffe27a")
    svg.fill(ellipse(124, 166, 2.5), P.INK)
    svg.fill(polygon([(138, 166), (148, 170), (138, 174)]), P.BEAK)
    svg.fill(ellipse(96, 116, 8, 16), "#ffffff", opacity=0.6)


def street_lamp(svg, star_head=False):
    shadow(svg, 50)
    svg.shaded(rounded_rect(110, 208, 36, 20, 8), IRON)
    post(svg, 128, 70, 212, IRON, 14)
    svg.fill(ellipse(128, 60, 44), "#fff3b0", opacity=0.4)
    if star_head:
        svg.shaded(star(128, 60, 38, 18), "#ffe066", anchor=(0.3, 0.3))
        return
    svg.shaded(blob([(104, 82), (110, 44), (146, 44), (152, 82)], 0.4), "#ffe9a8", anchor=(0.3, 0.2))
    svg.flat(blob([(96, 46), (128, 22), (160, 46)], 0.5), IRON)
    svg.flat(rounded_rect(100, 80, 56, 12, 6), IRON)


def bicycle(svg):
    shadow(svg, 100)
    for x in (64, 192):
        svg.outline(ellipse(x, 176, 44), P.INK, 12)
        svg.outline(ellipse(x, 176, 44), "#b8b1c9", 5)
        svg.fill(ellipse(x, 176, 6), P.INK)
    frame = "M64 176L110 116L170 116L192 176M110 116L128 176L170 116M128 176L64 176M104 100H130M170 116L166 90H184"
    svg.stroke(frame, P.line(RED), 14)
    svg.stroke(frame, RED, 7)
    svg.flat(rounded_rect(98, 92, 36, 12, 6), P.INK)
    svg.flat(rounded_rect(58, 130, 30, 14, 4), "#c98f5f", line_width=4)


def hydrant(svg):
    shadow(svg, 56)
    svg.shaded(rounded_rect(92, 88, 72, 132, 18), RED, anchor=(0.2, 0.2))
    svg.shaded(blob([(88, 96), (96, 60), (128, 46), (160, 60), (168, 96)], 0.6), RED, anchor=(0.3, 0.2))
    svg.flat(ellipse(128, 44, 12, 8), P.darker(RED, 0.1))
    for x in (78, 178):
        svg.flat(rounded_rect(x - 14, 120, 28, 28, 8), P.darker(RED, 0.06))
    svg.flat(rounded_rect(84, 206, 88, 20, 8), P.darker(RED, 0.1))


def fence(svg, colour, picket=False):
    shadow(svg, 100)
    xs = (48, 96, 144, 192) if picket else (56, 128, 200)
    for x in xs:
        if picket:
            svg.shaded(blob([(x - 16, 226), (x - 16, 82), (x, 62), (x + 16, 82), (x + 16, 226)], 0.3), colour, anchor=(0.2, 0.1))
        else:
            post(svg, x, 80, 226, colour, 22)
    for y in ((110, 170) if picket else (104, 164)):
        plank(svg, 28, y, 200, 22, colour)


def hay(svg):
    shadow(svg, 96)
    body = blob([(40, 204), (34, 128), (70, 84), (190, 84), (222, 128), (216, 204), (128, 222)], 0.8)
    svg.shaded(body, "#f2cf73", anchor=(0.3, 0.2))
    svg.flat(ellipse(70, 150, 30, 62), "#f7dc8f")
    for r in (20, 10):
        svg.outline(ellipse(70, 150, r * 1.0, r * 2.0), "#d9aa4a", 4)
    for y in (120, 160, 196):
        svg.stroke(f"M104 {y}Q160 {y - 8} 214 {y}", "#d9aa4a", 4)


def barrel(svg, water=False):
    shadow(svg, 70)
    body = blob([(70, 70), (186, 70), (198, 146), (186, 220), (70, 220), (58, 146)], 0.6)
    svg.shaded(body, "#c98f5f", anchor=(0.3, 0.2))
    for y in (96, 190):
        svg.stroke(f"M64 {y}Q128 {y + 10} 192 {y}", IRON, 10)
    svg.flat(ellipse(128, 70, 58, 14), "#a8dcff" if water else "#b07a4a")


def scarecrow(svg):
    shadow(svg, 50)
    post(svg, 128, 70, 226, P.WOOD, 14)
    svg.stroke("M50 110H206", P.line(P.WOOD), 16)
    svg.stroke("M50 110H206", P.WOOD, 8)
    svg.shaded(blob([(86, 100), (170, 100), (176, 176), (80, 176)], 0.5), "#7fb2e5", anchor=(0.3, 0.2))
    for x, y in ((60, 120), (196, 120), (128, 180)):
        svg.stroke(f"M{x - 8} {y}l-6 12M{x} {y}v14M{x + 8} {y}l6 12", "#e2b46c", 4)
    svg.shaded(ellipse(128, 76, 30), "#fff1d6", anchor=(0.3, 0.3))
    svg.shaded(ellipse(128, 52, 56, 12), "#f4d27a")
    svg.shaded(blob([(102, 52), (106, 24), (150, 24), (154, 52)], 0.5), "#f4d27a")
    for x in (118, 138):
        svg.fill(ellipse(x, 78, 4), P.INK)
    svg.stroke("M116 92Q128 100 140 92", P.INK, 4)


def wheelbarrow(svg):
    shadow(svg, 96)
    svg.stroke("M150 150L224 110", P.line(P.WOOD), 14)
    svg.stroke("M150 150L224 110", P.WOOD, 7)
    svg.shaded(blob([(30, 110), (180, 110), (160, 172), (60, 172)], 0.3), "#d9a06a", anchor=(0.2, 0.2))
    svg.outline(ellipse(80, 186, 30), P.INK, 12)
    svg.outline(ellipse(80, 186, 30), "#b8b1c9", 5)
    svg.stroke("M140 172L150 220", P.line(P.WOOD), 10)


def churn(svg):
    shadow(svg, 60)
    svg.shaded(blob([(82, 220), (78, 110), (96, 90), (104, 60), (152, 60), (160, 90), (178, 110), (174, 220)], 0.4), "#d9dee8", anchor=(0.2, 0.2))
    svg.flat(rounded_rect(96, 40, 64, 22, 10), "#b8bfcc")
    for y in (130, 190):
        svg.stroke(f"M80 {y}H176", "#b8bfcc", 8)
    svg.stroke("M78 120Q56 120 60 144", P.line("#d9dee8"), 8)
    svg.stroke("M178 120Q200 120 196 144", P.line("#d9dee8"), 8)


def logs(svg):
    shadow(svg, 100)
    for x, y in ((70, 190), (128, 190), (186, 190), (99, 142), (157, 142), (128, 96)):
        svg.shaded(ellipse(x, y, 28), "#c98f5f", anchor=(0.3, 0.3))
        svg.flat(ellipse(x, y, 18), "#f2cf9a", line_width=4)
        svg.outline(ellipse(x, y, 9), "#d9aa6a", 3)


def birdhouse(svg):
    shadow(svg, 40)
    post(svg, 128, 130, 226, P.WOOD, 14)
    svg.shaded(rounded_rect(84, 70, 88, 80, 10), "#ffd0a8", anchor=(0.2, 0.2))
    svg.flat(polygon([(70, 80), (128, 30), (186, 80)]), "#7fb2e5")
    svg.flat(ellipse(128, 106, 16), P.INK)
    svg.flat(rounded_rect(120, 128, 16, 6, 3), P.WOOD_DARK)


def trough(svg):
    shadow(svg, 100)
    for x in (56, 200):
        post(svg, x, 150, 224, P.WOOD_DARK, 14)
    svg.shaded(blob([(28, 120), (228, 120), (210, 180), (46, 180)], 0.3), P.WOOD, anchor=(0.2, 0.2))
    svg.flat(ellipse(128, 122, 96, 14), "#f2cf73")
    for x in range(52, 210, 16):
        svg.fill(ellipse(x, 118 + (x % 3) * 2, 5, 3), "#d9aa4a")


def litter_bin(svg):
    shadow(svg, 56)
    svg.shaded(blob([(78, 80), (178, 80), (168, 220), (88, 220)], 0.3), "#8fd4a0", anchor=(0.2, 0.2))
    for x in (104, 128, 152):
        svg.stroke(f"M{x} 100V204", P.darker("#8fd4a0", 0.15), 5)
    svg.flat(rounded_rect(68, 64, 120, 22, 10), P.darker("#8fd4a0", 0.1))


def balloons(svg):
    shadow(svg, 30, x=128)
    svg.flat(rounded_rect(118, 206, 20, 22, 4), P.WOOD)
    for x, y, c in ((86, 80, "#ff8fab"), (128, 56, "#7ad0ff"), (170, 84, "#ffe066"), (106, 124, "#b9a3e8"), (152, 126, "#8fd46a")):
        svg.stroke(f"M{x} {y + 30}Q{(x + 128) / 2} 180 128 208", P.INK, 2.5)
    for x, y, c in ((86, 80, "#ff8fab"), (128, 56, "#7ad0ff"), (170, 84, "#ffe066"), (106, 124, "#b9a3e8"), (152, 126, "#8fd46a")):
        svg.shaded(ellipse(x, y, 28, 34), c, anchor=(0.3, 0.25))


def pinwheel(svg):
    shadow(svg, 30)
    post(svg, 128, 110, 226, P.WOOD, 12)
    for i, c in enumerate(("#ff8fab", "#7ad0ff", "#ffe066", "#8fd46a")):
        svg.begin(transform=rotate_about(i * 90, 128, 96))
        svg.flat(blob([(128, 96), (128, 30), (176, 50)], 0.4), c)
        svg.end()
    svg.flat(ellipse(128, 96, 10), "#ffffff", line_width=4)


def cotton_candy_cart(svg):
    shadow(svg, 96)
    svg.shaded(rounded_rect(48, 120, 160, 70, 12), "#ffc4d6", anchor=(0.2, 0.2))
    for x in (84, 172):
        svg.outline(ellipse(x, 204, 20), P.INK, 10)
    post(svg, 60, 50, 122, WHITE, 10)
    post(svg, 196, 50, 122, WHITE, 10)
    for i in range(5):
        c = "#ff8fab" if i % 2 == 0 else WHITE
        svg.flat(blob([(40 + i * 35, 56), (75 + i * 35, 56), (75 + i * 35, 72), (57 + i * 35, 84), (40 + i * 35, 72)], 0.3), c,
                 line_colour=P.line("#ff8fab"), line_width=4)
    svg.shaded(cloud(128, 100, 70, 44), "#ffd0e8")
    svg.shaded(cloud(150, 108, 50, 32), "#cfe8ff")


def parasol(svg):
    shadow(svg, 80)
    post(svg, 128, 60, 226, WHITE, 10)
    dome = "M24 116A104 76 0 0 1 232 116Z"
    svg.fill(svg_shape(dome), "#ff8fab")
    for i in (1, 3, 5):
        x0, x1 = 24 + i * 208 / 7, 24 + (i + 1) * 208 / 7
        svg.fill(polygon([(128, 42), (x0, 116), (x1, 116)]), WHITE)
    for i in range(7):
        cx = 24 + (i + 0.5) * 208 / 7
        svg.fill(ellipse(cx, 116, 208 / 14, 9), "#ff8fab" if i % 2 == 0 else WHITE)
    svg.path(dome, fill="none", stroke=P.line("#ff8fab"), stroke_width=8.0, stroke_linejoin="round")
    svg.flat(ellipse(128, 38, 8), "#ffd45a", line_width=4)


def beach_chair(svg):
    shadow(svg, 90)
    svg.stroke("M60 220L150 80M196 220L110 140M60 220L196 220", P.line(P.WOOD), 12)
    for i, c in enumerate(("#7ad0ff", WHITE, "#7ad0ff", WHITE)):
        svg.flat(polygon([(74 + i * 20, 196 - i * 30), (104 + i * 20, 200 - i * 30), (124 + i * 20, 172 - i * 30),
                          (94 + i * 20, 168 - i * 30)]), c, line_colour=P.line("#7ad0ff"), line_width=4)


def sandcastle(svg):
    shadow(svg, 96)
    sand = "#f2d9a0"
    svg.shaded(rounded_rect(40, 150, 176, 72, 12), sand, anchor=(0.2, 0.2))
    svg.shaded(rounded_rect(88, 88, 80, 66, 10), sand, anchor=(0.2, 0.2))
    for x in (40, 88, 128, 168, 216):
        svg.flat(rounded_rect(x - 12 if x not in (40, 216) else (x if x == 40 else x - 24), 140, 24, 16, 4), sand, line_width=4)
    svg.flat(rounded_rect(112, 180, 32, 42, 14), P.darker(sand, 0.2))
    svg.stroke("M128 88V36", P.WOOD_DARK, 5)
    svg.flat(polygon([(128, 36), (170, 48), (128, 62)]), "#ff6b6b", line_width=4)


def swim_ring(svg):
    shadow(svg, 96)
    svg.begin(transform=scale_about(128, 150, 1, 0.62))
    for i in range(8):
        a0 = math.radians(i * 45)
        a1 = math.radians((i + 1) * 45)
        pts = [(128 + 100 * math.cos(a0), 150 + 100 * math.sin(a0)), (128 + 100 * math.cos((a0 + a1) / 2), 150 + 100 * math.sin((a0 + a1) / 2)),
               (128 + 100 * math.cos(a1), 150 + 100 * math.sin(a1)), (128 + 46 * math.cos(a1), 150 + 46 * math.sin(a1)),
               (128 + 46 * math.cos(a0), 150 + 46 * math.sin(a0))]
        svg.fill(polygon(pts), "#ff8fab" if i % 2 == 0 else WHITE)
    svg.outline(ellipse(128, 150, 100), P.line("#ff8fab"), 10)
    svg.outline(ellipse(128, 150, 46), P.line("#ff8fab"), 10)
    svg.end()


def shells(svg):
    shadow(svg, 90)
    for x, y, c, a in ((84, 190, "#ffd0dc", -20), (160, 196, "#fff1d6", 15), (124, 150, "#ffe0b8", 0)):
        svg.begin(transform=rotate_about(a, x, y))
        svg.shaded(blob([(x - 44, y + 10), (x - 36, y - 30), (x, y - 48), (x + 36, y - 30), (x + 44, y + 10), (x, y + 24)], 0.8), c)
        for dx in (-24, -8, 8, 24):
            svg.stroke(f"M{x} {y + 18}L{x + dx * 1.4} {y - 26}", P.line(c), 3.5)
        svg.end()
    svg.shaded(star(196, 130, 26, 11), "#ffb36b")


def snowman(svg):
    shadow(svg, 70)
    svg.shaded(ellipse(128, 176, 60), "#ffffff", line_colour=P.line("#cfe0f0"))
    svg.shaded(ellipse(128, 92, 42), "#ffffff", line_colour=P.line("#cfe0f0"))
    svg.flat(blob([(128, 96), (168, 104), (128, 108)], 0.5), "#ff9e4f", line_width=4)
    for x in (114, 142):
        svg.fill(ellipse(x, 84, 5), P.INK)
    for y in (160, 186):
        svg.fill(ellipse(128, y, 6), P.INK)
    svg.stroke("M92 128Q128 144 164 128", "#ff6b6b", 14)
    svg.flat(rounded_rect(96, 36, 64, 20, 6), IRON)


def pumpkin(svg):
    shadow(svg, 90)
    for x, w in ((84, 50), (172, 50), (128, 60)):
        svg.shaded(ellipse(x, 160, w, 60), "#ffa64d", anchor=(0.3, 0.2))
    svg.fill(ellipse(128, 170, 60, 40), "#ffd45a", opacity=0.0)
    for tri in ([(98, 140), (118, 140), (108, 122)], [(138, 140), (158, 140), (148, 122)]):
        svg.flat(polygon(tri), "#ffe27a", line_width=4)
    svg.flat(blob([(90, 176), (166, 176), (150, 196), (128, 188), (106, 196)], 0.4), "#ffe27a", line_width=4)
    svg.flat(rounded_rect(120, 86, 16, 26, 6), P.LEAF_DARK)


def gifts(svg):
    shadow(svg, 96)
    for x, y, w, h, c, r in ((40, 140, 100, 84, "#ff8fab", "#ffe066"), (128, 120, 92, 104, "#7ad0ff", "#ffffff"), (80, 66, 76, 74, "#b9a3e8", "#ffe066")):
        svg.shaded(rounded_rect(x, y, w, h, 8), c, anchor=(0.2, 0.2))
        svg.fill(rounded_rect(x + w / 2 - 8, y, 16, h, 2), r)
        svg.fill(rounded_rect(x, y + h * 0.3, w, 14, 2), r)
    svg.flat(blob([(118, 66), (96, 46), (104, 36), (118, 56), (132, 36), (140, 46)], 0.5), "#ffe066", line_width=4)


def campfire(svg):
    shadow(svg, 96)
    for i in range(8):
        a = math.radians(i * 45)
        svg.shaded(ellipse(128 + 86 * math.cos(a), 190 + 34 * math.sin(a), 20, 14), STONE)
    svg.stroke("M80 196L176 170M80 170L176 196", P.line(P.WOOD), 20)
    svg.stroke("M80 196L176 170M80 170L176 196", P.WOOD, 12)
    svg.flat(blob([(92, 176), (100, 120), (128, 60), (156, 120), (164, 176)], 0.8), "#ff8f5a")
    svg.flat(blob([(108, 176), (114, 140), (128, 104), (142, 140), (148, 176)], 0.8), "#ffd45a", line_width=4)


def tulips(svg):
    shadow(svg, 100)
    svg.shaded(blob([(30, 200), (128, 176), (226, 200), (128, 230)], 0.8), "#b98a63")
    for i, x in enumerate((60, 96, 128, 160, 196)):
        y = 150 + (i % 2) * 20
        svg.stroke(f"M{x} {y}V{y + 50}", P.LEAF_DARK, 6)
        c = "#ff6b6b" if i % 2 == 0 else "#ffd45a"
        svg.shaded(blob([(x - 16, y - 24), (x - 8, y - 10), (x, y - 26), (x + 8, y - 10), (x + 16, y - 24), (x + 14, y + 2), (x - 14, y + 2)], 0.4), c)


def sunflowers(svg):
    shadow(svg, 70)
    for x, y, s in ((90, 84, 0.8), (160, 56, 1.0)):
        svg.stroke(f"M{x} {y}V226", P.LEAF_DARK, 9)
        svg.shaded(blob([(x, 170), (x - 34, 150), (x - 40, 170)], 0.8), P.LEAF)
        for i in range(12):
            svg.begin(transform=rotate_about(i * 30, x, y))
            svg.flat(ellipse(x, y - 30 * s, 9 * s, 18 * s), "#ffd45a", line_width=3.5)
            svg.end()
        svg.flat(ellipse(x, y, 18 * s), "#9c6a45", line_width=4)


def daisies(svg):
    shadow(svg, 100)
    svg.shaded(blob([(30, 200), (128, 160), (226, 200), (128, 232)], 0.8), "#9ad877")
    for x, y in ((70, 190), (110, 172), (150, 196), (188, 180), (128, 210), (96, 206)):
        for i in range(8):
            svg.begin(transform=rotate_about(i * 45, x, y))
            svg.fill(ellipse(x, y - 9, 5, 9), "#ffffff")
            svg.end()
        svg.fill(ellipse(x, y, 5), "#ffd45a")


def rose_bush(svg, colour="#ff9eb8"):
    shadow(svg, 90)
    world.bush(svg, 128, 220, 3.4, "#7fc85f")
    for x, y in ((92, 150), (140, 130), (170, 176), (110, 190), (150, 200)):
        svg.shaded(ellipse(x, y, 18), colour, anchor=(0.3, 0.3), line_width=4)
        svg.stroke(f"M{x - 8} {y}Q{x} {y - 10} {x + 8} {y}", P.line(colour), 3)


def lavender_pot(svg):
    shadow(svg, 60)
    for i, x in enumerate((92, 112, 128, 144, 164)):
        top = 50 + (i % 2) * 24
        svg.stroke(f"M{x} 160L{x + (x - 128) * 0.3} {top + 30}", P.LEAF_DARK, 5)
        for k in range(4):
            svg.fill(ellipse(x + (x - 128) * 0.3 * (1 - k / 4), top + k * 10, 7, 6), "#b9a3e8")
    svg.shaded(blob([(80, 150), (176, 150), (164, 224), (92, 224)], 0.3), "#e29a72", anchor=(0.2, 0.2))
    svg.flat(rounded_rect(72, 144, 112, 18, 8), P.darker("#e29a72", 0.06))


def hydrangea(svg):
    shadow(svg, 90)
    world.bush(svg, 128, 220, 3.4, "#7fc85f")
    for x, y in ((90, 140), (140, 120), (176, 160), (118, 176)):
        svg.shaded(ellipse(x, y, 30, 26), "#9cc8ff", anchor=(0.3, 0.3))
        for dx, dy in ((-10, -6), (8, -8), (0, 8), (14, 6), (-12, 8)):
            svg.fill(ellipse(x + dx, y + dy, 4), "#d6e8ff")


def cosmos(svg):
    shadow(svg, 80)
    for x, y, c in ((80, 100, "#ff9eb8"), (130, 70, "#ffffff"), (176, 110, "#ffc4d6"), (112, 140, "#ffffff"), (160, 160, "#ff9eb8")):
        svg.stroke(f"M{x} {y}Q{x + 6} 180 128 224", P.LEAF_DARK, 4)
        for i in range(8):
            svg.begin(transform=rotate_about(i * 45, x, y))
            svg.flat(ellipse(x, y - 12, 6, 11), c, line_colour=P.line("#ffc4d6"), line_width=3)
            svg.end()
        svg.fill(ellipse(x, y, 5), "#ffd45a")


def round_bush(svg):
    shadow(svg, 90)
    svg.shaded(ellipse(128, 140, 86, 80), "#8fd46a", anchor=(0.3, 0.2))
    for x, y in ((96, 110), (150, 100), (168, 150), (110, 160)):
        svg.stroke(f"M{x} {y}q8 -8 16 0", P.darker("#8fd46a", 0.18), 5)


def cactus(svg):
    shadow(svg, 60)
    green = "#8fd48a"
    svg.shaded(rounded_rect(106, 40, 44, 140, 22), green, anchor=(0.2, 0.1))
    svg.shaded(rounded_rect(66, 80, 26, 60, 13), green)
    svg.shaded(rounded_rect(164, 70, 26, 56, 13), green)
    svg.stroke("M80 132Q80 148 106 148M176 120Q176 136 150 136", P.line(green), 14)
    svg.stroke("M80 132Q80 148 106 148M176 120Q176 136 150 136", green, 6)
    svg.flat(ellipse(128, 40, 10), "#ff9eb8", line_width=4)
    svg.shaded(blob([(80, 170), (176, 170), (164, 226), (92, 226)], 0.3), "#e29a72", anchor=(0.2, 0.2))


def flower_basket(svg):
    shadow(svg, 90)
    svg.stroke("M60 130Q128 20 196 130", P.line(P.WOOD), 14)
    svg.stroke("M60 130Q128 20 196 130", "#e2b46c", 7)
    for x, y, c in ((80, 124, "#ff8fab"), (112, 108, "#ffe066"), (146, 110, "#b9a3e8"), (176, 126, "#ff6b6b"), (128, 128, "#ffffff")):
        svg.shaded(ellipse(x, y, 20), c, anchor=(0.3, 0.3), line_width=4)
        svg.fill(ellipse(x, y, 6), "#ffd45a")
    svg.shaded(blob([(48, 136), (208, 136), (190, 220), (66, 220)], 0.4), "#e2b46c", anchor=(0.2, 0.2))
    for y in (160, 190):
        svg.stroke(f"M58 {y}H198", "#c99a4a", 4)


def fountain(svg):
    shadow(svg, 100)
    svg.shaded(ellipse(128, 186, 100, 36), STONE)
    svg.fill(ellipse(128, 180, 82, 24), "#9fd8f2")
    svg.shaded(rounded_rect(116, 100, 24, 80, 8), STONE)
    svg.shaded(ellipse(128, 100, 44, 14), STONE)
    for d in ("M128 96Q100 40 76 150", "M128 96Q156 40 180 150", "M128 96V40"):
        svg.stroke(d, "#bfe9f5", 7, opacity=0.9)


def duck_statue(svg, gold=False):
    import ducks
    shadow(svg, 90)
    base = P.GOLD if gold else STONE
    svg.shaded(rounded_rect(52, 176, 152, 48, 10), "#d9d6de" if not gold else "#cfcbd6")
    svg.begin(transform="translate(28 8) scale(0.78)")
    g = ducks.Geo("grown", "")
    tail = ducks.tail_shape(g)
    svg.shaded(tail, base, anchor=(0.6, 0.2))
    ducks.draw_body(svg, g, base)
    svg.shaded(ducks.wing_shape(g), P.darker(base, 0.07))
    ducks.draw_head(svg, g, base)
    svg.shaded(ducks.beak_shape(g), P.darker(base, 0.1))
    svg.fill(ellipse(142, 90, 6, 9), P.darker(base, 0.45))
    svg.fill(ellipse(176, 88, 5, 8), P.darker(base, 0.45))
    svg.end()
    if gold:
        for x, y, s in ((40, 60, 16), (220, 50, 12), (216, 140, 10)):
            svg.flat(sparkle(x, y, s), "#fff2a8", line_colour=P.line(P.GOLD), line_width=3.5)


def sundial(svg):
    shadow(svg, 80)
    svg.shaded(rounded_rect(100, 130, 56, 94, 10), STONE)
    svg.shaded(ellipse(128, 126, 84, 28), "#e6e2ea")
    svg.flat(polygon([(128, 126), (128, 70), (170, 126)]), P.GOLD)
    for i in range(9):
        a = math.radians(190 + i * 20)
        svg.stroke(f"M{128 + 60 * math.cos(a):.1f} {126 + 20 * math.sin(a) + 6:.1f}l{6 * math.cos(a):.1f} {2 * math.sin(a):.1f}", IRON, 4)


def glass_ball(svg):
    shadow(svg, 60)
    svg.shaded(blob([(96, 224), (104, 150), (152, 150), (160, 224)], 0.3), STONE)
    svg.shaded(rounded_rect(84, 140, 88, 20, 8), STONE)
    svg.fill(ellipse(128, 96, 48), "#bfe6ff")
    svg.fill(ellipse(136, 104, 34), "#a8dcff", opacity=0.7)
    svg.fill(ellipse(110, 78, 14, 10), "#ffffff", opacity=0.85)
    svg.outline(ellipse(128, 96, 48), P.line("#bfe6ff"))


def plush_duck(svg):
    import ducks
    shadow(svg, 90)
    svg.begin(transform="translate(8 16) scale(0.94)")
    kind = ducks.Kind(0, "#ffe27a", lambda *a: None)
    g = ducks.Geo("chick", "")
    ducks.draw_body(svg, g, "#ffe9a0")
    svg.shaded(ducks.wing_shape(g), "#ffd97a")
    ducks.draw_head(svg, g, "#ffe9a0")
    ducks.draw_open_eyes(svg, g, kind)
    ducks.draw_blush(svg, g, True)
    ducks.draw_beak(svg, g, kind)
    svg.stroke("M90 200Q96 208 104 200M150 206Q156 214 164 206", P.line("#ffe9a0"), 4)
    svg.end()
    svg.flat(heart(200, 70, 16), "#ff8fab", line_width=4)


def music_box(svg):
    shadow(svg, 90)
    box = world.Box(136, 222, 0.62, 0.5, 60, 140)
    svg.flat(box.right_wall(), P.shade("#ffc4d6"))
    svg.shaded(box.left_wall(), "#ffc4d6")
    svg.shaded(box.top_face(), "#ffe0ea")
    svg.stroke("M200 150Q214 138 210 124", P.line(P.GOLD), 8)
    for x, y in ((70, 80), (150, 56), (196, 90)):
        svg.fill(ellipse(x, y + 22, 10, 8), P.INK)
        svg.stroke(f"M{x + 9} {y + 22}V{y}", P.INK, 5)
    svg.stroke("M159 56q10 6 14 16", P.INK, 5)


def coffee_stand(svg):
    shadow(svg, 100)
    svg.shaded(rounded_rect(44, 130, 168, 94, 12), "#c98f5f", anchor=(0.2, 0.2))
    svg.flat(rounded_rect(36, 120, 184, 18, 8), "#a87350")
    for x in (52, 204):
        post(svg, x, 52, 124, WHITE, 10)
    for i in range(6):
        c = "#5f9e8f" if i % 2 == 0 else WHITE
        svg.flat(blob([(28 + i * 33, 44), (61 + i * 33, 44), (61 + i * 33, 64), (44 + i * 33, 76), (28 + i * 33, 64)], 0.3), c,
                 line_colour=P.line("#5f9e8f"), line_width=4)
    svg.shaded(blob([(110, 86), (146, 86), (142, 118), (114, 118)], 0.4), WHITE)
    svg.flat(ellipse(128, 86, 18, 5), "#8a5a3c", line_width=3)
    svg.stroke("M122 74q-6 -10 0 -20M134 74q-6 -10 0 -20", "#d8d0c8", 4)
    svg.flat(ellipse(128, 170, 22), "#fff1d6", line_width=4)
    svg.fill(heart(128, 170, 12), "#8a5a3c")


def cake_stand(svg):
    shadow(svg, 80)
    svg.stroke("M128 80V214", P.line(P.GOLD), 10)
    svg.stroke("M128 80V214", "#ffe9a8", 5)
    svg.flat(ellipse(128, 214, 50, 10), "#ffe9a8")
    svg.flat(ellipse(128, 156, 84, 14), WHITE, line_colour=P.line("#e8ddd0"))
    svg.flat(ellipse(128, 96, 60, 11), WHITE, line_colour=P.line("#e8ddd0"))
    for x, c in ((80, "#ffc4d6"), (128, "#fff1d6"), (176, "#c8a27a")):
        svg.shaded(rounded_rect(x - 20, 124, 40, 30, 8), c)
        svg.fill(ellipse(x, 122, 6), RED)
    for x, c in ((104, "#b6ecd7"), (152, "#ffb3c8")):
        svg.shaded(ellipse(x, 80, 18, 12), c, line_width=5)
    svg.shaded(blob([(128, 36), (142, 56), (128, 62), (114, 56)], 0.8), "#ff6b8a", line_width=4)


# -- big items (2x2, 3x3 ...) --------------------------------------------------------------------

def well(svg):
    shadow(svg, 100)
    for x in (54, 202):
        post(svg, x, 60, 170, P.WOOD, 14)
    svg.flat(polygon([(30, 76), (128, 20), (226, 76), (210, 90), (46, 90)]), "#f08a7e")
    svg.shaded(blob([(36, 150), (220, 150), (212, 226), (44, 226)], 0.3), STONE)
    for x, y in ((70, 176), (120, 170), (170, 178), (96, 204), (150, 206)):
        svg.stroke(f"M{x - 18} {y}h36", P.darker(STONE, 0.15), 4)
    svg.flat(ellipse(128, 150, 92, 20), "#8a8494")
    svg.fill(ellipse(128, 152, 70, 12), "#9fd8f2")
    svg.stroke("M128 88V140", P.INK, 4)
    svg.flat(rounded_rect(116, 128, 24, 20, 4), P.WOOD, line_width=4)


def swing(svg):
    shadow(svg, 110)
    svg.stroke("M30 226L70 40L110 226M146 226L186 40L226 226", P.line(P.WOOD), 16)
    svg.stroke("M30 226L70 40L110 226M146 226L186 40L226 226", P.WOOD, 8)
    svg.stroke("M60 44H196", P.line(P.WOOD), 18)
    svg.stroke("M60 44H196", P.WOOD, 9)
    svg.stroke("M104 44V170M152 44V170", P.INK, 4)
    plank(svg, 92, 166, 72, 16, "#ff9eb8")


def slide(svg):
    shadow(svg, 110)
    svg.stroke("M52 226V70M92 226V70", P.line("#7ad0ff"), 14)
    svg.stroke("M52 226V70M92 226V70", "#7ad0ff", 7)
    for y in (100, 140, 180):
        svg.stroke(f"M52 {y}H92", "#7ad0ff", 6)
    svg.flat(rounded_rect(40, 60, 64, 18, 6), "#ffe066")
    svg.flat(blob([(96, 62), (130, 70), (200, 190), (230, 214), (214, 226), (180, 206), (100, 90)], 0.5), "#ff9eb8")


def seesaw(svg):
    shadow(svg, 110)
    svg.flat(polygon([(104, 220), (128, 150), (152, 220)]), "#7ad0ff")
    svg.begin(transform="rotate(-14 128 148)")
    plank(svg, 24, 138, 208, 20, "#ffd45a")
    for x in (44, 212):
        svg.stroke(f"M{x} 138V116", P.line("#ff8fab"), 12)
        svg.stroke(f"M{x} 138V116", "#ff8fab", 6)
    svg.end()


def carousel(svg):
    shadow(svg, 110)
    svg.shaded(ellipse(128, 200, 110, 28), "#ffc4d6")
    for x in (48, 96, 160, 208):
        svg.stroke(f"M{x} 196V70", P.line(P.GOLD), 8)
        svg.stroke(f"M{x} 196V70", "#ffe9a8", 4)
    for i in range(6):
        c = "#ff8fab" if i % 2 == 0 else WHITE
        svg.flat(polygon([(128, 10), (20 + i * 36, 70), (56 + i * 36, 70)]), c, line_colour=P.line("#ff8fab"), line_width=4)
    svg.flat(ellipse(128, 10, 10), P.GOLD, line_width=4)
    for x, y in ((74, 150), (182, 146)):
        svg.shaded(ellipse(x, y, 26, 18), "#ffe27a", line_width=5)
        svg.shaded(ellipse(x + 16, y - 20, 14), "#ffe27a", line_width=5)
        svg.flat(polygon([(x + 28, y - 22), (x + 40, y - 18), (x + 28, y - 14)]), P.BEAK, line_width=3)


def ferris_wheel(svg):
    shadow(svg, 110)
    svg.stroke("M128 120L70 226M128 120L186 226", P.line("#b9a3e8"), 14)
    svg.stroke("M128 120L70 226M128 120L186 226", "#b9a3e8", 7)
    svg.outline(ellipse(128, 110, 92), P.line("#ff9eb8"), 12)
    svg.outline(ellipse(128, 110, 92), "#ff9eb8", 6)
    for i in range(8):
        a = math.radians(i * 45)
        x, y = 128 + 92 * math.cos(a), 110 + 92 * math.sin(a)
        svg.stroke(f"M128 110L{x:.1f} {y:.1f}", "#d8c8f0", 4)
    for i in range(8):
        a = math.radians(i * 45)
        x, y = 128 + 92 * math.cos(a), 110 + 92 * math.sin(a)
        svg.shaded(rounded_rect(x - 14, y - 4, 28, 22, 8), ("#ffe066", "#7ad0ff", "#8fd46a", "#ff8fab")[i % 4], line_width=4)
    svg.flat(ellipse(128, 110, 12), P.GOLD, line_width=4)


def lighthouse(svg):
    shadow(svg, 80)
    body = blob([(90, 224), (104, 70), (152, 70), (166, 224)], 0.2)
    svg.shaded(body, WHITE, line_colour=P.line("#e8ddd0"))
    for y0, y1 in ((96, 124), (152, 180)):
        t0, t1 = (y0 - 70) / 154, (y1 - 70) / 154
        svg.fill(polygon([(104 - 14 * t0, y0), (152 + 14 * t0, y0), (152 + 14 * t1, y1), (104 - 14 * t1, y1)]), "#ff6b6b")
    svg.outline(body, P.line("#e8ddd0"))
    svg.fill(ellipse(128, 48, 40), "#fff3b0", opacity=0.5)
    svg.flat(rounded_rect(106, 36, 44, 36, 6), "#ffe9a8")
    svg.flat(polygon([(98, 40), (128, 10), (158, 40)]), "#ff6b6b")
    svg.flat(rounded_rect(94, 68, 68, 10, 4), IRON)
    svg.flat(face_door := blob([(116, 224), (116, 196), (128, 186), (140, 196), (140, 224)], 0.4), P.WOOD, line_width=4)


def sailboat(svg):
    shadow(svg, 100)
    svg.stroke("M90 226V196M166 226V196", P.line(P.WOOD), 10)
    svg.shaded(blob([(30, 170), (226, 170), (196, 206), (60, 206)], 0.3), "#7ad0ff")
    svg.stroke("M128 170V24", P.WOOD_DARK, 7)
    svg.flat(polygon([(134, 28), (210, 150), (134, 150)]), WHITE, line_colour=P.line("#e8ddd0"))
    svg.flat(polygon([(122, 50), (56, 150), (122, 150)]), "#ffc4d6")
    svg.flat(polygon([(128, 24), (156, 32), (128, 40)]), "#ff6b6b", line_width=4)


def picnic_table(svg):
    shadow(svg, 110)
    svg.stroke("M60 120L40 226M196 120L216 226M70 120L96 226M186 120L160 226", P.line(P.WOOD), 14)
    svg.stroke("M60 120L40 226M196 120L216 226M70 120L96 226M186 120L160 226", P.WOOD, 7)
    svg.shaded(polygon([(36, 110), (220, 110), (236, 130), (20, 130)]), "#e07a6e")
    for x in range(40, 220, 24):
        svg.fill(rounded_rect(x, 112, 12, 16, 2), WHITE, opacity=0.8)
    plank(svg, 10, 176, 80, 14, P.WOOD)
    plank(svg, 166, 176, 80, 14, P.WOOD)
    svg.shaded(ellipse(100, 98, 20, 10), "#ffe27a", line_width=4)
    svg.shaded(blob([(140, 104), (180, 104), (176, 84), (144, 84)], 0.3), "#e2b46c", line_width=4)


def lookout_hut(svg):
    shadow(svg, 100)
    svg.stroke("M70 226V130M186 226V130M70 200L186 150M186 200L70 150", P.line(P.WOOD), 14)
    svg.stroke("M70 226V130M186 226V130M70 200L186 150M186 200L70 150", P.WOOD, 7)
    svg.shaded(rounded_rect(56, 86, 144, 50, 6), "#d9a06a")
    svg.flat(polygon([(40, 90), (128, 24), (216, 90)]), "#c9a27a", line_colour=P.line("#c9a27a"))
    for y in (40, 60, 80):
        svg.stroke(f"M{128 - (y - 24) * 1.3:.1f} {y}H{128 + (y - 24) * 1.3:.1f}", P.darker("#c9a27a", 0.15), 4)
    svg.flat(rounded_rect(100, 96, 56, 30, 4), "#6b4a3a")
    svg.stroke("M150 226L170 136", "#e2b46c", 7)


def log_cabin(svg):
    box = world.Box(128, 230, 1.1, 1.0, 90, 95)
    world.ground_shadow(svg, box)
    apex, back = world.gable(svg, box, "#c98f5f", "#8fb06a", 70)
    for face in (box.left, box.right):
        for v in (0.25, 0.5, 0.75):
            a, b = face(0, v), face(1, v)
            svg.stroke(f"M{a[0]:.1f} {a[1]:.1f}L{b[0]:.1f} {b[1]:.1f}", P.line("#c98f5f"), 4)
    world.door(svg, box.left, 0.36, 0.64, 0.7, "#9c6a45")
    world.window(svg, box.right, 0.3, 0.4, 0.7, 0.8, lit=True)


def water_wheel(svg):
    shadow(svg, 110)
    svg.fill(ellipse(128, 206, 110, 22), "#9fd8f2")
    svg.outline(ellipse(128, 120, 88), P.line(P.WOOD), 16)
    svg.outline(ellipse(128, 120, 88), P.WOOD, 8)
    for i in range(8):
        a = math.radians(i * 45)
        svg.stroke(f"M128 120L{128 + 88 * math.cos(a):.1f} {120 + 88 * math.sin(a):.1f}", P.WOOD_DARK, 6)
        x, y = 128 + 92 * math.cos(a), 120 + 92 * math.sin(a)
        svg.begin(transform=rotate_about(i * 45, x, y))
        svg.flat(rounded_rect(x - 8, y - 16, 16, 32, 4), "#d9a06a", line_width=4)
        svg.end()
    svg.shaded(ellipse(128, 120, 16), P.WOOD_DARK)
    for x in (84, 150, 196):
        svg.stroke(f"M{x - 16} 210q8 -6 16 0t16 0", "#ffffff", 4)


def flower_arch(svg, rainbow=False):
    shadow(svg, 110)
    if rainbow:
        for i, c in enumerate(("#ff8fa3", "#ffb36b", "#ffe066", "#8fd46a", "#7ad0ff", "#b9a3e8")):
            r = 110 - i * 12
            svg.stroke(f"M{128 - r} 224A{r} {r} 0 0 1 {128 + r} 224", P.line(c) if i == 0 else c, 14)
        svg.stroke("M18 224A110 110 0 0 1 238 224", P.line("#ff8fa3"), 4)
        svg.stroke("M62 224A66 66 0 0 1 194 224", P.line("#b9a3e8"), 4)
        for x in (28, 228):
            svg.shaded(cloud(x, 214, 60, 34), WHITE, line_colour=P.line("#cfe0f0"))
        return
    svg.stroke("M40 226V120A88 88 0 0 1 216 120V226", P.line(P.WOOD), 20)
    svg.stroke("M40 226V120A88 88 0 0 1 216 120V226", "#fff1d6", 11)
    rnd = random.Random(75)
    for i in range(22):
        t = i / 21
        if t < 0.25:
            x, y = 40, 226 - t / 0.25 * 106
        elif t > 0.75:
            x, y = 216, 120 + (t - 0.75) / 0.25 * 106
        else:
            a = math.radians(180 + (t - 0.25) / 0.5 * 180)
            x, y = 128 + 88 * math.cos(a), 120 + 88 * math.sin(a)
        if i % 2 == 0:
            svg.fill(ellipse(x + rnd.uniform(-8, 8), y, 14, 10), P.LEAF)
        svg.shaded(ellipse(x + rnd.uniform(-6, 6), y + rnd.uniform(-6, 6), 10), rnd.choice(("#ff8fab", "#ffffff", "#ffd45a")), line_width=3.5)


def cherry_tree(svg):
    farm.trunk_and_crown(svg, 128, 236, 0.98, "#ffc4d6")
    rnd = random.Random(76)
    for _ in range(14):
        x, y = rnd.uniform(50, 200), rnd.uniform(30, 130)
        svg.fill(ellipse(x, y, 6), "#ffffff", opacity=0.9)
    for x, y in ((40, 200), (200, 210), (160, 226)):
        svg.fill(ellipse(x, y, 6, 4), "#ffb3c8")


def barn(svg):
    svg.shaded(rounded_rect(176, 40, 56, 186, 26), "#d9dee8")
    svg.flat(ellipse(204, 40, 28, 14), "#b8bfcc")
    for y in (90, 140, 190):
        svg.stroke(f"M178 {y}H230", "#b8bfcc", 5)
    box = world.Box(110, 232, 1.05, 0.95, 90, 95)
    world.ground_shadow(svg, box)
    apex, back = world.gable(svg, box, "#e86a5e", "#9c6a45", 60)
    door = face_x = box.left
    svg.flat(polygon([door(0.3, 0), door(0.7, 0), door(0.7, 0.7), door(0.3, 0.7)]), P.WHITE)
    a, b, c, d = door(0.3, 0), door(0.7, 0.7), door(0.7, 0), door(0.3, 0.7)
    svg.stroke(f"M{a[0]:.1f} {a[1]:.1f}L{b[0]:.1f} {b[1]:.1f}M{c[0]:.1f} {c[1]:.1f}L{d[0]:.1f} {d[1]:.1f}", "#e86a5e", 6)


def small_windmill(svg):
    mill = world.windmill()
    svg.begin(transform="scale(0.5)")
    svg.body.extend(mill.body)
    svg.end()


def greenhouse(svg):
    box = world.Box(128, 232, 1.15, 1.05, 80, 95)
    svg.fill(box.footprint(0.1), P.SHADOW, opacity=0.14)
    glass = "#cfeef8"
    svg.flat(box.right_wall(), P.shade(glass), line_colour=P.line("#a8c8d8"))
    apex, back = world.gable(svg, box, glass, "#dff5fb", 60, trim="#ffffff")
    for face in (box.left, box.right):
        for u in (0.33, 0.66):
            a, b = face(u, 0), face(u, 1)
            svg.stroke(f"M{a[0]:.1f} {a[1]:.1f}L{b[0]:.1f} {b[1]:.1f}", "#ffffff", 5)
    for u in (0.2, 0.5, 0.8):
        p = box.right(u, 0.25)
        svg.fill(ellipse(p[0], p[1], 14, 10), P.LEAF)
        svg.fill(ellipse(p[0], p[1] - 8, 5), "#ff8fab")


def wooden_bridge(svg):
    shadow(svg, 110)
    svg.fill(ellipse(128, 206, 110, 20), "#9fd8f2")
    svg.stroke("M20 200Q128 100 236 200", P.line(P.WOOD), 34)
    svg.stroke("M20 200Q128 100 236 200", P.WOOD, 24)
    for x in range(40, 230, 22):
        t = (x - 20) / 216
        y = 200 - 4 * t * (1 - t) * 100 + 0
        svg.stroke(f"M{x} {y - 12:.1f}V{y + 12:.1f}", P.line(P.WOOD), 3.5)
    svg.stroke("M36 170Q128 70 220 170", P.line(P.WOOD), 12)
    svg.stroke("M36 170Q128 70 220 170", "#d9a06a", 5)
    for x in (36, 82, 128, 174, 220):
        t = (x - 36) / 184
        y = 170 - 4 * t * (1 - t) * 100 * 0.98
        svg.stroke(f"M{x} {y:.1f}V{y + 30:.1f}", P.line(P.WOOD), 6)


def pond(svg):
    svg.fill(ellipse(134, 160, 118, 64), P.SHADOW, opacity=0.1)
    svg.flat(blob([(14, 150), (60, 100), (150, 92), (236, 130), (220, 196), (120, 214), (30, 196)], 0.9), "#9fd8f2",
             line_colour=P.line("#c9c4cf"))
    svg.fill(blob([(40, 150), (80, 118), (150, 112), (210, 138), (196, 182), (120, 196), (50, 184)], 0.9), "#bfe9f5")
    for x, y in ((80, 150), (150, 170), (170, 128)):
        svg.flat(blob([(x, y), (x - 22, y - 4), (x - 16, y - 18), (x + 6, y - 20), (x + 22, y - 6), (x + 14, y + 8)], 0.8), "#8fd46a", line_width=4)
    svg.shaded(ellipse(150, 160, 8), "#ffb3c8", line_width=3.5)
    for x, y in ((30, 120), (220, 110), (40, 190)):
        world.rock(svg, x, y, 1.0)


def cafe_terrace(svg):
    shadow(svg, 116)
    for x, y, c in ((70, 120, "#ff8fab"), (180, 100, "#5f9e8f")):
        svg.stroke(f"M{x} {y}V{y + 96}", P.line(WHITE), 8)
        for i in range(5):
            a0, a1 = 200 + i * 28, 200 + (i + 1) * 28
            p0 = (x + 56 * math.cos(math.radians(a0)), y + 30 * math.sin(math.radians(a0)) + 24)
            p1 = (x + 56 * math.cos(math.radians(a1)), y + 30 * math.sin(math.radians(a1)) + 24)
            svg.flat(polygon([(x, y - 16), p0, p1]), c if i % 2 == 0 else WHITE, line_colour=P.line(c), line_width=4)
        svg.flat(ellipse(x, y + 100, 34, 10), WHITE, line_colour=P.line("#e8ddd0"))
        svg.stroke(f"M{x} {y + 100}V{y + 124}", IRON, 6)
        for dx in (-40, 40):
            svg.flat(rounded_rect(x + dx - 12, y + 100, 24, 24, 6), "#c98f5f", line_width=4)
        svg.shaded(blob([(x - 10, y + 86), (x + 10, y + 86), (x + 8, y + 100), (x - 8, y + 100)], 0.4), WHITE, line_width=3.5)


# -- catalogue -------------------------------------------------------------------------------

def boxed(fn):
    def make():
        svg = Svg(256, 256)
        fn(svg)
        return svg
    return make


DRAWERS = {
    1: lambda: road("#bdb7c6", cobbles),
    2: lambda: road("#d9a06a", planks),
    7: boxed(bench),
    8: boxed(lantern_post),
    9: boxed(mailbox),
    10: boxed(potion),
    17: boxed(street_lamp),
    18: boxed(bicycle),
    19: boxed(hydrant),
    20: boxed(lambda s: fence(s, P.WOOD)),
    21: boxed(lambda s: fence(s, WHITE, picket=True)),
    22: boxed(hay),
    23: boxed(barrel),
    24: boxed(scarecrow),
    25: boxed(wheelbarrow),
    26: boxed(churn),
    27: boxed(logs),
    28: boxed(birdhouse),
    29: boxed(trough),
    30: boxed(well),
    31: boxed(litter_bin),
    32: boxed(swing),
    39: boxed(balloons),
    40: boxed(pinwheel),
    41: boxed(cotton_candy_cart),
    42: boxed(slide),
    43: boxed(seesaw),
    44: boxed(carousel),
    45: boxed(ferris_wheel),
    46: boxed(parasol),
    47: boxed(beach_chair),
    48: boxed(sandcastle),
    49: boxed(swim_ring),
    50: boxed(shells),
    51: boxed(lighthouse),
    52: boxed(sailboat),
    53: boxed(snowman),
    54: boxed(pumpkin),
    55: boxed(picnic_table),
    56: boxed(gifts),
    57: boxed(lookout_hut),
    58: boxed(campfire),
    63: boxed(tulips),
    64: boxed(sunflowers),
    65: boxed(daisies),
    66: boxed(log_cabin),
    67: boxed(water_wheel),
    68: boxed(rose_bush),
    69: boxed(lavender_pot),
    70: boxed(hydrangea),
    71: boxed(cosmos),
    72: boxed(round_bush),
    73: boxed(cactus),
    74: boxed(flower_basket),
    75: boxed(flower_arch),
    76: boxed(cherry_tree),
    77: lambda: road("#f2b8a8", bricks),
    78: lambda: road("#cfc8d6", gravel),
    79: lambda: road("#e9f2d8", petals),
    80: lambda: road("#f6e3b4", sand),
    81: lambda: road(P.GRASS, stepping),
    82: boxed(barn),
    83: boxed(small_windmill),
    84: boxed(fountain),
    85: boxed(duck_statue),
    86: boxed(sundial),
    87: boxed(glass_ball),
    88: boxed(greenhouse),
    89: boxed(lambda s: flower_arch(s, rainbow=True)),
    90: boxed(wooden_bridge),
    91: boxed(pond),
    92: boxed(lambda s: duck_statue(s, gold=True)),
    93: boxed(lambda s: bench(s, heart_back=True)),
    94: boxed(lambda s: street_lamp(s, star_head=True)),
    95: boxed(plush_duck),
    96: boxed(music_box),
    97: boxed(coffee_stand),
    98: boxed(cake_stand),
    99: boxed(cafe_terrace),
}

for _code in (3, 4, 5, 6, 100, 101, 102):
    DRAWERS[_code] = (lambda c: lambda: eggs.draw_egg(c, False))(_code)
for _code in farm.PRODUCE:
    DRAWERS[_code] = (lambda c: lambda: farm.produce_icon(c))(_code)
for _code in farm.TREES:
    DRAWERS[_code] = (lambda c: lambda: farm.tree(c, True))(_code)


def seed_packet(produce):
    svg = Svg(256, 256)
    shadow(svg, 70)
    svg.begin(transform="rotate(-6 128 128)")
    svg.shaded(rounded_rect(58, 34, 140, 186, 14), "#fff1d6", anchor=(0.2, 0.1))
    svg.stroke("M58 62H198", "#e8d2b0", 6)
    svg.stroke("M70 48l8 8l8 -8l8 8l8 -8l8 8l8 -8l8 8l8 -8l8 8l8 -8l8 8", "#e8d2b0", 4)
    svg.flat(rounded_rect(72, 78, 112, 104, 16), "#cfeef8", line_width=4)
    farm.PRODUCE[produce](svg, 128, 130, 0.7)
    for x in (84, 104, 124):
        svg.fill(ellipse(x, 200, 5, 4), "#c99a4a")
    svg.end()
    return svg


def seed_sack():
    svg = Svg(256, 256)
    shadow(svg, 80)
    sack = "#d9b98a"
    svg.shaded(blob([(60, 90), (196, 90), (214, 190), (190, 226), (66, 226), (42, 190)], 0.8), sack, anchor=(0.3, 0.2))
    svg.flat(blob([(70, 94), (52, 56), (128, 70), (204, 56), (186, 94)], 0.6), P.darker(sack, 0.08))
    svg.stroke("M72 96Q128 110 184 96", "#8fd46a", 9)
    farm.potato(svg, 128, 160, 0.6)
    return svg


def peach_stone():
    svg = Svg(256, 256)
    shadow(svg, 60)
    stone = blob([(128, 40), (184, 90), (180, 170), (128, 214), (76, 170), (72, 90)], 0.9)
    svg.shaded(stone, "#c98a5f", anchor=(0.3, 0.2))
    for d in ("M128 52Q112 130 128 204", "M100 90q14 10 8 26", "M156 100q-12 14 -4 30", "M104 150q14 6 12 22", "M152 150q-10 10 -6 24"):
        svg.stroke(d, P.line("#c98a5f"), 5)
    svg.shaded(blob([(150, 46), (196, 24), (216, 44), (170, 60)], 0.9), P.LEAF)
    return svg


DRAWERS[33] = seed_sack
DRAWERS[34] = lambda: seed_packet(12)
DRAWERS[35] = lambda: seed_packet(13)
DRAWERS[36] = lambda: seed_packet(14)
DRAWERS[37] = peach_stone
DRAWERS[38] = lambda: seed_packet(16)


def catalogue_codes():
    if not os.path.exists(ITEMS_JSON):
        return sorted(DRAWERS)
    with open(ITEMS_JSON, encoding="utf-8") as f:
        return [item["code"] for item in json.load(f)["items"]]


def generate(write):
    missing = []
    for code in catalogue_codes():
        drawer = DRAWERS.get(code)
        if drawer is None:
            missing.append(code)
            continue
        write(f"items/item{code:03d}", drawer())
    if missing:
        print("items without a drawing yet:", ", ".join(map(str, missing)))
