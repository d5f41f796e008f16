"""Pictures of the guide book and the version check: the HUD's guide book button, the page
turning arrows, the update and notice badges and the turning shine drawn behind a prize."""

import math

import palette as P
from svgkit import Svg, ellipse, polygon, rounded_rect, sparkle, star
from ui import MINT, UI_LINE, round_button

BOOK = "#ff9eb1"
GIFT = "#ffb36b"


def arrow_glyph(pointing_right):
    def draw(svg):
        d = "M52 38L80 64L52 90" if pointing_right else "M76 38L48 64L76 90"
        svg.stroke(d, P.line(MINT), 26)
        svg.stroke(d, "#ffffff", 13)
    return draw


def icon_guide():
    svg = Svg(128, 128)
    svg.line = UI_LINE
    # Pages peeking out under the cover, then the cover with its spine and a star on it.
    svg.flat(rounded_rect(24, 22, 84, 92, 10), P.PAPER, line_colour=P.line("#e8d2b0"))
    svg.stroke("M34 104H100M34 96H100", P.darker(P.PAPER, 0.15), 3)
    svg.shaded(rounded_rect(16, 12, 84, 92, 12), BOOK, anchor=(0.3, 0.2))
    svg.fill(rounded_rect(16, 12, 18, 92, 9), P.darker(BOOK, 0.12))
    svg.flat(star(64, 54, 22, 10), "#fff3b0", line_colour=P.line(P.GOLD), line_width=5)
    # A ribbon bookmark hanging below the book.
    svg.flat(polygon([(78, 100), (90, 100), (90, 122), (84, 116), (78, 122)]), "#7ad0ff", line_width=4)
    svg.flat(sparkle(108, 20, 12), "#ffffff", line=False)
    return svg


def icon_update():
    svg = Svg(128, 128)
    svg.line = UI_LINE
    svg.fill(ellipse(64, 70, 56), P.darker(MINT, 0.22))
    svg.shaded(ellipse(64, 62, 54), MINT, anchor=(0.3, 0.25))
    svg.outline(ellipse(64, 64, 54, 56), P.line(MINT))
    svg.stroke("M64 94V38M40 60L64 36L88 60", P.line(MINT), 24)
    svg.stroke("M64 94V38M40 60L64 36L88 60", "#ffffff", 12)
    return svg


def icon_gift():
    svg = Svg(128, 128)
    svg.line = UI_LINE
    svg.shaded(rounded_rect(18, 58, 92, 58, 10), GIFT, anchor=(0.3, 0.2))
    svg.shaded(rounded_rect(10, 40, 108, 26, 8), P.lighter(GIFT, 0.2), anchor=(0.3, 0.2))
    svg.fill(rounded_rect(56, 40, 16, 76, 4), "#ff8fa3")
    svg.outline(rounded_rect(56, 40, 16, 76, 4), P.line("#ff8fa3"), 4)
    # The bow: two loops over the lid.
    svg.flat(ellipse(46, 30, 18, 12), "#ff8fa3", line_width=5)
    svg.flat(ellipse(82, 30, 18, 12), "#ff8fa3", line_width=5)
    svg.flat(ellipse(64, 36, 9), P.darker("#ff8fa3", 0.1), line_width=5)
    svg.flat(sparkle(110, 16, 12), "#ffffff", line=False)
    return svg


def shine():
    svg = Svg(256, 256)
    rays = 12
    for i in range(rays):
        a0 = math.radians(i * 360 / rays)
        a1 = math.radians(i * 360 / rays + 360 / rays / 2)
        points = [(128, 128), (128 + math.cos(a0) * 124, 128 + math.sin(a0) * 124),
                  (128 + math.cos(a1) * 124, 128 + math.sin(a1) * 124)]
        svg.fill(polygon(points), "#fff3b0", opacity=0.55)
    svg.fill(ellipse(128, 128, 70), "#fffaf0", opacity=0.6)
    return svg


def generate(write):
    write("ui/icon_guide", icon_guide())
    write("ui/icon_update", icon_update())
    write("ui/icon_gift", icon_gift())
    write("ui/shine", shine())
    write("ui/next", round_button(MINT, arrow_glyph(True)))
    write("ui/prev", round_button(MINT, arrow_glyph(False)))
