"""The title logo (the game's name drawn as bubbly strokes, no font) and the title scenery."""

import random

import ducks
import palette as P
import world
from svgkit import Svg, cloud, ellipse, num, rounded_rect, sparkle


def embed(svg, other, transform):
    """Places another picture inside this one."""
    svg.begin(transform=transform)
    svg.body.extend(other.body)
    svg.end()


def letter(svg, d, colour):
    svg.path(d, fill="none", stroke=P.SHADOW, stroke_width=66.0, stroke_linecap="round", stroke_linejoin="round",
             opacity=0.18, transform="translate(8 12)")
    svg.stroke(d, P.line(colour), 64)
    svg.stroke(d, colour, 42)
    svg.path(d, fill="none", stroke="#ffffff", stroke_width=10.0, stroke_linecap="round", stroke_linejoin="round",
             opacity=0.6, transform="translate(-7 -8)")


def title_logo():
    svg = Svg(1120, 400)
    # 오
    x = 40
    letter(svg, f"M{x + 150} 60A62 62 0 1 1 {x + 149.9} 60Z", "#ffd45a")
    letter(svg, f"M{x + 150} 200V250M{x + 30} 262H{x + 270}", "#ffd45a")
    # 리
    x = 350
    letter(svg, f"M{x} 70H{x + 140}V160H{x + 4}V256H{x + 150}", "#ff9eb1")
    letter(svg, f"M{x + 220} 48V310", "#ff9eb1")
    # 섬
    x = 630
    letter(svg, f"M{x + 78} 52L{x + 10} 170M{x + 74} 100L{x + 146} 170", "#8fd9b6")
    letter(svg, f"M{x + 226} 40V208M{x + 166} 118H{x + 226}", "#8fd9b6")
    letter(svg, f"M{x + 44} 240H{x + 206}V320H{x + 44}Z", "#8fd9b6")
    svg.shaded(ducks.blob([(x + 230, 40), (x + 256, 4), (x + 290, 0), (x + 270, 34)], 0.9), P.LEAF, line_width=6)
    for sx, sy, s in ((340, 330, 20), (600, 40, 16), (30, 330, 14)):
        svg.flat(sparkle(sx, sy, s), "#fff2a8", line_colour=P.line(P.GOLD), line_width=5)
    chick = ducks.draw_duck(ducks.KINDS[0], "chick", "_greet")
    embed(svg, chick, "translate(930 200) scale(0.72)")
    return svg


def title_island():
    svg = Svg(2560, 1440)
    svg.line = 8.0
    sky = svg.user_gradient("sky", 0, 0, 0, 900, [(0, "#9fd6f5"), (1, "#e6f6ff")])
    svg.fill(rounded_rect(0, 0, 2560, 1440, 0), sky)
    svg.fill(ellipse(360, 260, 150), "#fff3b0", opacity=0.5)
    svg.flat(ellipse(360, 260, 100), "#ffe27a", line_colour=P.line("#ffe27a"))
    for cx, cy, w in ((900, 200, 420), (1800, 160, 520), (2300, 380, 360), (1300, 420, 300)):
        svg.shaded(cloud(cx, cy, w, w * 0.38), "#ffffff", line_colour="#c9d8ea", line_width=7)
    sea = svg.user_gradient("sea", 0, 760, 0, 1440, [(0, "#8fd0ef"), (1, "#5fb8e6")])
    svg.fill(rounded_rect(0, 760, 2560, 680, 0), sea)
    rnd = random.Random(3)
    for _ in range(26):
        x, y = rnd.uniform(40, 2500), rnd.uniform(800, 1420)
        svg.stroke(f"M{num(x)} {num(y)}q20 -12 40 0t40 0", "#ffffff", 7, opacity=0.7)
    svg.fill(ellipse(1280, 1010, 1020, 250), P.SEA_SHALLOW)
    svg.flat(ellipse(1280, 990, 940, 215), P.SAND, line_colour=P.line(P.SAND))
    svg.fill(ellipse(1280, 975, 820, 170), P.GRASS_DARK)
    svg.flat(ellipse(1280, 955, 810, 160), P.GRASS, line_colour=P.line(P.GRASS))
    embed(svg, world.windmill(), "translate(620 440) scale(0.95)")
    embed(svg, world.house(2), "translate(1040 420) scale(1.05)")
    embed(svg, world.shop(), "translate(1560 560) scale(0.75)")
    for x, y, c in ((500, 900, "#9ad877"), (2000, 880, "#ffc4d6"), (2150, 960, "#8fd46a"), (420, 1010, "#b3e38a")):
        world.round_tree(svg, x, y, 2.2, c)
    world.palm(svg, 2330, 1080, 2.4)
    world.palm(svg, 260, 1100, 2.2)
    for code, age, pose, x, y, sc in ((1, "grown", "", 1180, 880, 1.0), (3, "chick", "_happy", 1420, 930, 0.8),
                                      (8, "grown", "_walk1", 1640, 900, 0.9), (13, "chick", "", 900, 960, 0.8),
                                      (20, "grown", "_greet", 1900, 1000, 0.95)):
        embed(svg, ducks.draw_duck(ducks.KINDS[code - 1], age, pose), f"translate({x} {y}) scale({sc})")
    return svg


def generate(write):
    write("ui/title_logo", title_logo())
    write("world/title_island", title_island())
