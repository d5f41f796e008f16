"""The interface kit. Boxes are in canvas reference units at their intended size (the canvas
is 2560 x 1440), so every control's outline comes out at one weight: UI_LINE canvas units."""

import palette as P
from fx import coin
from svgkit import Svg, blob, ellipse, heart, polygon, rounded_rect, sparkle, star

UI_LINE = 8.0
MINT = "#8fd9b6"
PINK = "#ff9eb1"
BUTTON = "#8fd9b6"


def panel():
    svg = Svg(1600, 1000)
    svg.line = UI_LINE
    svg.fill(rounded_rect(16, 28, 1576, 964, 72), P.SHADOW, opacity=0.16)
    svg.flat(rounded_rect(8, 8, 1576, 964, 72), "#ffe9c2", line_colour=P.line("#f2c98a"))
    svg.flat(rounded_rect(36, 36, 1520, 908, 52), P.PAPER, line_colour=P.darker("#ffe9c2", 0.08), line_width=4)
    svg.fill(rounded_rect(70, 56, 520, 18, 9), "#ffffff", opacity=0.8)
    return svg


def pill(svg, x, y, w, h, colour, lip):
    svg.fill(rounded_rect(x, y + lip, w, h, h / 2), P.darker(colour, 0.22))
    svg.fill(rounded_rect(x, y, w, h, h / 2), colour)
    svg.fill(rounded_rect(x + h * 0.35, y + h * 0.12, w * 0.45, h * 0.16, h * 0.08), "#ffffff", opacity=0.7)
    svg.outline(rounded_rect(x, y, w, h + lip, h / 2), P.line(colour))


def button(pressed):
    svg = Svg(480, 160)
    svg.line = UI_LINE
    if pressed:
        pill(svg, 8, 22, 464, 124, P.darker(BUTTON, 0.06), 6)
    else:
        pill(svg, 8, 8, 464, 124, BUTTON, 20)
    return svg


def tab(selected):
    svg = Svg(320, 128)
    svg.line = UI_LINE
    colour = "#ffe9c2" if selected else "#e9dccb"
    top = 6 if selected else 22
    shape = blob([(8, 128), (8, top + 30), (30, top), (290, top), (312, top + 30), (312, 128)], 0.35)
    svg.flat(shape, colour, line_colour=P.line("#f2c98a"))
    svg.fill(rounded_rect(36, top + 14, 150, 12, 6), "#ffffff", opacity=0.7 if selected else 0.35)
    return svg


def round_button(colour, glyph):
    svg = Svg(128, 128)
    svg.line = UI_LINE
    svg.fill(ellipse(64, 70, 58), P.darker(colour, 0.22))
    svg.shaded(ellipse(64, 62, 56), colour, anchor=(0.3, 0.25), depth=0.92)
    svg.outline(ellipse(64, 64, 56, 58), P.line(colour))
    glyph(svg)
    return svg


def cross(svg):
    svg.stroke("M44 42L84 82M84 42L44 82", P.line("#ff8a8a"), 26)
    svg.stroke("M44 42L84 82M84 42L44 82", "#ffffff", 14)


def plus_glyph(svg):
    svg.stroke("M64 36V88M38 62H90", P.line(MINT), 26)
    svg.stroke("M64 36V88M38 62H90", "#ffffff", 14)


def minus_glyph(svg):
    svg.stroke("M38 62H90", P.line("#ffb36b"), 26)
    svg.stroke("M38 62H90", "#ffffff", 14)


def slider(fill):
    svg = Svg(800, 64)
    svg.line = UI_LINE
    if fill:
        svg.flat(rounded_rect(6, 6, 788, 52, 26), "#8fd46a")
        svg.fill(rounded_rect(30, 14, 600, 10, 5), "#ffffff", opacity=0.65)
    else:
        svg.flat(rounded_rect(6, 6, 788, 52, 26), "#e6d6c0")
        svg.fill(rounded_rect(14, 14, 772, 12, 6), P.darker("#e6d6c0", 0.1), opacity=0.7)
    return svg


def icon_coin():
    svg = Svg(128, 128)
    svg.line = UI_LINE
    coin(svg, 64, 64, 54)
    return svg


def icon_gem():
    svg = Svg(128, 128)
    svg.line = UI_LINE
    gem = "#ff8fc8"
    outline = polygon([(34, 24), (94, 24), (118, 50), (64, 114), (10, 50)])
    svg.fill(outline, gem)
    svg.fill(polygon([(10, 50), (118, 50), (64, 114)]), P.shade(gem))
    svg.fill(polygon([(34, 24), (64, 50), (94, 24)]), P.lighter(gem, 0.4))
    svg.fill(polygon([(40, 50), (64, 114), (88, 50)]), P.lighter(gem, 0.15))
    svg.stroke("M10 50H118M34 24L40 50L64 114M94 24L88 50L64 114M34 24L64 50L94 24", P.line(gem), 4)
    svg.outline(outline, P.line(gem))
    svg.flat(sparkle(100, 20, 12), "#ffffff", line=False)
    return svg


def icon_feed():
    svg = Svg(128, 128)
    svg.line = UI_LINE
    sack = "#e8c88f"
    body = blob([(28, 40), (100, 40), (112, 96), (96, 118), (32, 118), (16, 96)], 0.8)
    svg.shaded(body, sack, anchor=(0.3, 0.2))
    svg.flat(blob([(34, 42), (24, 24), (64, 32), (104, 24), (94, 42)], 0.6), P.darker(sack, 0.08))
    svg.stroke("M36 44Q64 52 92 44", "#e2574c", 7)
    for x, y in ((52, 80), (64, 72), (76, 82), (60, 94), (72, 96)):
        svg.flat(ellipse(x, y, 6, 8), "#ffd45a", line_width=3)
    return svg


def medal(locked):
    svg = Svg(256, 256)
    ribbon = "#c0c4ca" if locked else "#ff8fa3"
    ribbon2 = "#aab0b8" if locked else "#7ad0ff"
    svg.flat(polygon([(82, 8), (128, 8), (150, 110), (104, 110)]), ribbon)
    svg.flat(polygon([(174, 8), (128, 8), (106, 110), (152, 110)]), ribbon2)
    face = "#d9dce2" if locked else P.GOLD
    svg.shaded(ellipse(128, 160, 80), face, anchor=(0.3, 0.25))
    svg.fill(ellipse(130, 162, 56), P.darker(face, 0.1), opacity=0.5)
    svg.outline(ellipse(128, 160, 56), P.line(face), 5)
    if locked:
        padlock(svg, 128, 166, 0.7)
    else:
        svg.flat(star(128, 160, 36, 16), "#fff3b0", line_colour=P.line(P.GOLD), line_width=5)
    return svg


# The rosettes the achievement window shows behind each medal's own picture: sky blue for the
# duck discoveries, then bronze, silver and gold for the three steps of an item medal triple.
MEDAL_TIERS = {
    "discovery": ("#9fd8f2", "#ff9eb1", "#7ac6ea"),
    "bronze": ("#e7a977", "#8fd9b6", "#d08a57"),
    "silver": ("#dfe4ec", "#b7a6e6", "#bfc7d4"),
    "gold": ("#ffd34d", "#ff8fa3", "#f0b92e"),
}


def medal_badge(tier):
    face, ribbon, rim = MEDAL_TIERS[tier]
    svg = Svg(256, 256)
    svg.flat(polygon([(70, 150), (112, 150), (98, 246), (80, 226), (56, 236)]), ribbon)
    svg.flat(polygon([(186, 150), (144, 150), (158, 246), (176, 226), (200, 236)]), P.darker(ribbon, 0.12))
    petals = star(128, 118, 112, 96, points=16, round_=True)
    svg.shaded(petals, rim, anchor=(0.3, 0.25))
    svg.shaded(ellipse(128, 118, 88), face, anchor=(0.3, 0.25))
    svg.fill(ellipse(128, 118, 74), P.lighter(face, 0.45))
    svg.outline(ellipse(128, 118, 74), P.line(face), 5)
    svg.fill(ellipse(100, 78, 18, 10), "#ffffff", opacity=0.7)
    return svg


def medal_cover():
    svg = Svg(256, 256)
    svg.fill(ellipse(128, 118, 112), "#6e6a78", opacity=0.5)
    svg.outline(ellipse(128, 118, 112), P.line("#b8b1c9"), 5)
    padlock(svg, 128, 124, 0.9)
    return svg


def notice_dot():
    svg = Svg(128, 128)
    red = "#ef5a5a"
    svg.shaded(ellipse(64, 64, 52), red, anchor=(0.3, 0.25))
    svg.fill(rounded_rect(56, 28, 16, 48, 8), "#ffffff")
    svg.fill(ellipse(64, 92, 9), "#ffffff")
    return svg


def padlock(svg, cx, cy, s):
    metal = "#ffd45a"
    svg.stroke(f"M{cx - 26 * s:.1f} {cy - 6 * s:.1f}V{cy - 34 * s:.1f}A{26 * s:.1f} {26 * s:.1f} 0 0 1 {cx + 26 * s:.1f} {cy - 34 * s:.1f}V{cy - 6 * s:.1f}",
               P.line("#b8b1c9"), 22 * s)
    svg.stroke(f"M{cx - 26 * s:.1f} {cy - 6 * s:.1f}V{cy - 34 * s:.1f}A{26 * s:.1f} {26 * s:.1f} 0 0 1 {cx + 26 * s:.1f} {cy - 34 * s:.1f}V{cy - 6 * s:.1f}",
               "#d9dce2", 10 * s)
    svg.shaded(rounded_rect(cx - 44 * s, cy - 12 * s, 88 * s, 70 * s, 16 * s), metal, anchor=(0.3, 0.2),
               line_width=max(4.0, 8 * s))
    svg.fill(ellipse(cx, cy + 16 * s, 9 * s), P.INK)
    svg.fill(rounded_rect(cx - 4 * s, cy + 18 * s, 8 * s, 20 * s, 4 * s), P.INK)


def lock():
    svg = Svg(256, 256)
    svg.fill(rounded_rect(8, 8, 240, 240, 40), "#3d2b2b", opacity=0.45)
    padlock(svg, 128, 132, 1.2)
    return svg


def stamp():
    svg = Svg(256, 256)
    red = "#ef6a6a"
    svg.begin(transform="rotate(-12 128 128)")
    svg.outline(ellipse(128, 128, 110), red, 14)
    svg.outline(ellipse(128, 128, 88), red, 5)
    # A duck footprint in the middle of the stamp.
    foot = blob([(128, 160), (84, 108), (100, 96), (116, 118), (128, 84), (140, 118), (156, 96), (172, 108)], 0.5)
    svg.fill(foot, red, opacity=0.9)
    for a in range(0, 360, 30):
        import math
        x, y = 128 + math.cos(math.radians(a)) * 99, 128 + math.sin(math.radians(a)) * 99
        svg.fill(ellipse(x, y, 4), red)
    svg.end()
    return svg


def check():
    svg = Svg(128, 128)
    svg.line = UI_LINE
    svg.shaded(ellipse(64, 64, 56), "#8fd46a", anchor=(0.3, 0.25))
    svg.stroke("M36 66L56 86L94 44", P.line("#8fd46a"), 24)
    svg.stroke("M36 66L56 86L94 44", "#ffffff", 12)
    return svg


def slot(selected):
    svg = Svg(160, 160)
    svg.line = UI_LINE
    if selected:
        svg.outline(rounded_rect(8, 8, 144, 144, 30), P.line(P.GOLD), 18)
        svg.outline(rounded_rect(8, 8, 144, 144, 30), P.GOLD, 10)
        for x, y in ((18, 18), (142, 18), (142, 142), (18, 142)):
            svg.flat(sparkle(x, y, 10), "#fff3b0", line_colour=P.line(P.GOLD), line_width=3)
        return svg
    svg.flat(rounded_rect(10, 10, 140, 140, 28), "#f3e6d2", line_colour=P.line("#e8d2b0"))
    svg.fill(rounded_rect(20, 20, 120, 20, 10), P.darker("#f3e6d2", 0.07))
    return svg


def bubble():
    svg = Svg(320, 200)
    svg.line = UI_LINE
    shape = blob([(40, 10), (280, 10), (310, 40), (310, 120), (280, 150), (184, 150), (160, 190), (140, 150),
                  (40, 150), (10, 120), (10, 40)], 0.35)
    svg.fill(shape, P.SHADOW, opacity=0.12, transform="translate(6 8)")
    svg.flat(shape, "#ffffff", line_colour=P.line("#e8ddd0"))
    svg.fill(rounded_rect(40, 24, 110, 12, 6), "#f2ece4")
    return svg


def halo():
    # Drawn in white and greys so that a page can tint it with a duck kind's own colour.
    import math
    svg = Svg(512, 512)
    for i in range(16):
        a0 = math.radians(i * 22.5 - 5)
        a1 = math.radians(i * 22.5 + 5)
        pts = [(256, 256), (256 + math.cos(a0) * 250, 256 + math.sin(a0) * 250),
               (256 + math.cos(a1) * 250, 256 + math.sin(a1) * 250)]
        svg.fill(polygon(pts), "#ffffff", opacity=0.55)
    svg.fill(ellipse(256, 256, 170), "#ffffff", opacity=0.7)
    svg.fill(ellipse(256, 256, 140), "#ffffff", opacity=0.9)
    for x, y, r in ((90, 120, 22), (420, 150, 16), (400, 400, 24), (110, 390, 14)):
        svg.fill(sparkle(x, y, r), "#ffffff")
    return svg


def ribbon():
    # A banner for a page title, white so that it takes the tint it is given.
    svg = Svg(1200, 220)
    svg.line = UI_LINE
    for side in (1, -1):
        x = 600 + side * 520
        tail = polygon([(x - side * 80, 70), (x + side * 70, 70), (x + side * 30, 125), (x + side * 70, 180),
                        (x - side * 80, 180)])
        svg.flat(tail, "#d9d9d9", line_colour="#7a6a5a")
    body = rounded_rect(90, 20, 1020, 140, 40)
    svg.fill(rounded_rect(98, 34, 1020, 140, 40), P.SHADOW, opacity=0.15)
    svg.flat(body, "#ffffff", line_colour="#7a6a5a")
    svg.fill(rounded_rect(140, 38, 600, 16, 8), "#ffffff", opacity=0.9)
    return svg


def pedestal():
    # A soft cushion the announced duck stands on, white for tinting.
    svg = Svg(512, 200)
    svg.line = UI_LINE
    svg.fill(ellipse(256, 120, 236, 64), P.SHADOW, opacity=0.14)
    svg.flat(ellipse(256, 100, 230, 70), "#ffffff", line_colour="#8a7a6a")
    svg.fill(ellipse(200, 80, 110, 18), "#ffffff", opacity=0.9)
    return svg


def spotlight_hole():
    svg = Svg(256, 256)
    for r, op in ((124, 0.18), (116, 0.3), (108, 0.5)):
        svg.outline(ellipse(128, 128, r), "#fff6c8", 8, opacity=op)
    svg.outline(ellipse(128, 128, 100), "#ffffff", 6, stroke_dasharray="18 12")
    return svg


def tool_glyph(svg):
    """A watering can and a hoe standing side by side: the farming tool."""
    # The hoe stands behind, on the right: a short wooden handle with its blade at the top.
    svg.stroke("M92 104L84 30", P.line(P.WOOD), 12)
    svg.stroke("M92 104L84 30", P.WOOD, 6)
    blade = blob([(80, 26), (104, 22), (112, 38), (98, 42), (84, 38)], 0.5)
    svg.shaded(blade, "#c9d3dc", anchor=(0.3, 0.3), line_width=5)
    # The can in front, on the left: a handle arching over its back, the spout reaching up left.
    can = "#7ac6f0"
    svg.stroke("M52 62Q54 40 70 42Q84 44 80 66", P.line(can), 12)
    svg.stroke("M52 62Q54 40 70 42Q84 44 80 66", can, 5)
    svg.stroke("M40 80L22 58", P.line(can), 13)
    svg.stroke("M40 80L22 58", can, 6)
    svg.shaded(ellipse(21, 56, 8, 6), can, line_width=4)
    svg.shaded(rounded_rect(36, 60, 50, 42, 14), can, anchor=(0.3, 0.25), line_width=5.5)
    for x in (50, 62, 74):
        svg.fill(ellipse(x, 76, 3.2), "#ffffff", opacity=0.75)


def tool_button():
    svg = round_button("#ffd98a", tool_glyph)
    return svg


def generate(write):
    write("ui/tool_button", tool_button())
    write("ui/panel", panel())
    write("ui/button", button(False))
    write("ui/button_pressed", button(True))
    write("ui/tab", tab(False))
    write("ui/tab_selected", tab(True))
    write("ui/close", round_button("#ff8a8a", cross))
    write("ui/plus", round_button(MINT, plus_glyph))
    write("ui/minus", round_button("#ffb36b", minus_glyph))
    write("ui/slider_track", slider(False))
    write("ui/slider_fill", slider(True))
    write("ui/icon_coin", icon_coin())
    write("ui/icon_gem", icon_gem())
    write("ui/icon_feed", icon_feed())
    write("ui/medal", medal(False))
    write("ui/medal_locked", medal(True))
    for tier in MEDAL_TIERS:
        write(f"ui/medal_badge_{tier}", medal_badge(tier))
    write("ui/medal_cover", medal_cover())
    write("ui/notice_dot", notice_dot())
    write("ui/lock", lock())
    write("ui/stamp", stamp())
    write("ui/check", check())
    write("ui/slot", slot(False))
    write("ui/slot_selected", slot(True))
    write("ui/bubble", bubble())
    write("ui/spotlight_hole", spotlight_hole())
    write("ui/halo", halo())
    write("ui/ribbon", ribbon())
    write("ui/pedestal", pedestal())
