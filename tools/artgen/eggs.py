"""The seven egg kinds, each waiting in a little straw nest and ready to hatch (cracked)."""

import palette as P
from svgkit import Svg, blob, ellipse, heart, rotate_about, sparkle, star

CX, CY, W, H = 128, 128, 68, 88


def egg_shape(cx=CX, cy=CY, w=W, h=H):
    return blob([(cx, cy - h), (cx + 0.7 * w, cy - 0.5 * h), (cx + w, cy + 0.25 * h), (cx + 0.62 * w, cy + 0.82 * h),
                 (cx, cy + h), (cx - 0.62 * w, cy + 0.82 * h), (cx - w, cy + 0.25 * h), (cx - 0.7 * w, cy - 0.5 * h)], 1.0)


def nest(svg, front):
    straw, dark = "#e2b46c", "#b98a4a"
    if not front:
        svg.fill(ellipse(128, 232, 92, 12), P.SHADOW, opacity=0.14)
        svg.shaded(ellipse(128, 206, 84, 24), P.darker(straw, 0.12), light=False)
        return
    rim = blob([(44, 200), (128, 214), (212, 200), (204, 224), (128, 238), (52, 224)], 0.9)
    svg.shaded(rim, straw, anchor=(0.3, 0.2))
    for x0, y0, x1, y1 in ((60, 210, 100, 222), (92, 224, 140, 228), (130, 226, 176, 220), (160, 214, 198, 208),
                           (70, 220, 96, 214), (150, 230, 180, 224)):
        svg.stroke(f"M{x0} {y0}Q{(x0 + x1) / 2} {y0 + 6} {x1} {y1}", dark, 3.5)


def spots(svg, colour):
    for x, y, r in ((104, 92, 10), (150, 112, 13), (114, 150, 9), (160, 160, 8), (128, 64, 7), (92, 128, 7)):
        svg.fill(ellipse(x, y, r, r * 0.85), colour)


def silver_band(svg):
    d = "M66 128" + "".join(f"L{72 + i * 12} {116 if i % 2 == 0 else 134}" for i in range(10)) + "L190 128"
    svg.stroke(d, "#9fb7d6", 9)
    svg.stroke(d, "#ffffff", 3.5)
    svg.fill(ellipse(110, 84, 8), "#ffffff", opacity=0.9)


def gold_stars(svg):
    for x, y, r in ((110, 92, 14), (154, 130, 11), (116, 160, 9), (146, 76, 7)):
        svg.flat(star(x, y, r, r * 0.48), "#fff3b0", line_colour=P.line("#ffcf3a"), line_width=3.5)


def question_mark(svg, cx, cy, size, colour):
    s = size / 40
    d = (f"M{cx - 14 * s:.1f} {cy - 14 * s:.1f}C{cx - 14 * s:.1f} {cy - 34 * s:.1f} {cx + 16 * s:.1f} {cy - 34 * s:.1f} "
         f"{cx + 16 * s:.1f} {cy - 14 * s:.1f}C{cx + 16 * s:.1f} {cy - 2 * s:.1f} {cx:.1f} {cy - 2 * s:.1f} {cx:.1f} {cy + 10 * s:.1f}")
    svg.stroke(d, P.line(colour), 13 * s)
    svg.stroke(d, colour, 6 * s)
    svg.flat(ellipse(cx, cy + 26 * s, 6 * s), colour, line_width=3.5 * s)


def mystery(svg):
    question_mark(svg, 128, 122, 44, "#fff6a8")
    for x, y, r in ((96, 86, 8), (164, 150, 9), (92, 160, 6)):
        svg.flat(sparkle(x, y, r), "#ffffff", line=False)


def coffee_beans(svg):
    bean = "#6a4733"
    for x, y, a in ((108, 96, -30), (152, 126, 20), (112, 156, 40)):
        svg.begin(transform=rotate_about(a, x, y))
        svg.flat(ellipse(x, y, 13, 9), bean, line_width=3.5)
        svg.stroke(f"M{x - 9} {y}Q{x} {y - 4} {x + 9} {y}", "#c8a27a", 3)
        svg.end()


def latte_heart(svg):
    svg.flat(ellipse(128, 124, 40, 34), "#b98257", line_width=4)
    svg.flat(heart(128, 124, 24), "#fff4e0", line=False)


def pudding_top(svg):
    caramel = "#c98a3d"
    cap = blob([(128, 40), (170, 62), (190, 100), (176, 96), (164, 112), (150, 98), (134, 116), (118, 100),
                (102, 114), (88, 98), (72, 104), (82, 64)], 0.7)
    svg.shaded(cap, caramel, anchor=(0.3, 0.2))
    svg.stroke("M128 40Q132 24 144 18", P.LEAF_DARK, 5)
    svg.shaded(ellipse(128, 36, 12), "#ff4f6a", anchor=(0.3, 0.3), line_width=5)


EGGS = {
    3: ("#fff3d6", lambda svg: spots(svg, "#ffe08a")),
    4: ("#e4eaf2", silver_band),
    5: ("#ffd65e", gold_stars),
    6: ("#b9a3e8", mystery),
    100: ("#b98257", coffee_beans),
    101: ("#f2dfc4", latte_heart),
    102: ("#ffe9a0", pudding_top),
}


def crack(svg, colour):
    d = "M70 104L88 94L100 110L116 92L130 108L146 90L160 106L176 96L188 104"
    svg.stroke(d, P.line(colour), 6.5)
    svg.stroke("M116 92L112 80M146 90L150 78", P.line(colour), 4.5)


def draw_egg(code, ready):
    colour, pattern = EGGS[code]
    svg = Svg(256, 256)
    nest(svg, front=False)
    if ready:
        svg.begin(transform=rotate_about(-8, 128, 210))
    shape = egg_shape()
    svg.shaded(shape, colour, anchor=(0.3, 0.2), depth=0.9, glint=(104, 70))
    pattern(svg)
    svg.fill(ellipse(98, 74, 12, 20), "#ffffff", opacity=0.55, transform=rotate_about(24, 98, 74))
    svg.outline(shape, P.line(colour))
    if ready:
        crack(svg, colour)
        svg.end()
        # Little jolts around a ready egg: it wants to be tapped.
        for d in ("M44 80L28 70", "M40 112L22 112", "M212 80L228 70", "M216 112L234 112"):
            svg.stroke(d, "#ffb24d", 7)
        svg.flat(sparkle(198, 46, 14), "#fff2a8", line_colour=P.line(P.GOLD), line_width=3.5)
    nest(svg, front=True)
    return svg


def generate(write):
    for code in EGGS:
        write(f"eggs/egg{code:03d}", draw_egg(code, False))
        write(f"eggs/egg{code:03d}_ready", draw_egg(code, True))
