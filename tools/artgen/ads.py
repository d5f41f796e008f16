"""The advert pictures: the frame of our own advert card, the offer button face and the small
badge that marks an offer as "watch an advert". Boxes are in canvas units at their intended size,
like the interface kit, so the outlines match the other controls."""

import math

import palette as P
from svgkit import Svg, ellipse, polygon, rounded_rect, sparkle, star

UI_LINE = 8.0
SCREEN = "#ffd98a"
RAY = "#ffe7ad"
FRAME = "#8fc9f2"


def advert_badge():
    """A little television with a play triangle: 'this button plays an advert'."""
    svg = Svg(128, 128)
    svg.line = 7.0
    svg.fill(rounded_rect(14, 30, 100, 80, 18), P.SHADOW, opacity=0.18)
    svg.stroke("M48 26 L64 40 L82 18", P.line("#ff8a8a"), 7)
    svg.shaded(rounded_rect(10, 36, 108, 76, 18), "#ff8a8a", anchor=(0.3, 0.3), depth=0.92)
    svg.flat(rounded_rect(22, 46, 84, 56, 10), P.WHITE, line_colour=P.line("#ff8a8a"), line_width=5)
    svg.flat(polygon([(54, 58), (80, 74), (54, 90)]), "#ff8a8a", line_colour=P.line("#ff8a8a"), line_width=5)
    return svg


def offer_button():
    """A wide soft card for an advert offer; its texts and pictures sit on the left and middle."""
    svg = Svg(640, 220)
    svg.line = UI_LINE
    svg.fill(rounded_rect(12, 24, 616, 188, 48), P.darker("#fff1c9", 0.22))
    svg.flat(rounded_rect(8, 8, 616, 188, 48), "#fff1c9", line_colour=P.line("#f2c98a"))
    svg.fill(ellipse(112, 104, 78, 74), "#ffe2a1", opacity=0.9)
    svg.fill(rounded_rect(44, 24, 300, 14, 7), "#ffffff", opacity=0.75)
    return svg


def advert_card():
    """Our advert's card: a sky-blue frame round a warm screen with sun rays and sparkles."""
    w, h = 1600, 1000
    svg = Svg(w, h)
    svg.line = UI_LINE
    svg.fill(rounded_rect(24, 40, w - 40, h - 48, 80), P.SHADOW, opacity=0.2)
    svg.flat(rounded_rect(12, 12, w - 40, h - 48, 80), FRAME, line_colour=P.line(FRAME))
    svg.flat(rounded_rect(60, 60, w - 136, h - 144, 50), SCREEN, line_colour=P.darker(SCREEN, 0.1), line_width=5)
    cx, cy = (w - 16) / 2, 420
    rays = 14
    for k in range(rays):
        a0 = 2 * math.pi * k / rays
        a1 = a0 + math.pi / rays
        far = 900
        pts = [(cx, cy), (cx + far * math.cos(a0), cy + far * math.sin(a0)),
               (cx + far * math.cos(a1), cy + far * math.sin(a1))]
        # Only the part of each ray inside the screen is drawn: rays are cut at the screen box.
        clipped = [(min(max(x, 70), w - 86), min(max(y, 70), h - 94)) for x, y in pts]
        svg.fill(polygon(clipped), RAY, opacity=0.8)
    svg.fill(ellipse(cx, cy, 250, 250), "#fff4d0", opacity=0.9)
    svg.fill(rounded_rect(120, h - 330, w - 256, 200, 40), P.PAPER, opacity=0.92)
    for x, y, s in ((220, 190, 34), (1320, 240, 28), (300, 560, 22), (1260, 560, 30)):
        svg.fill(sparkle(x, y, s), "#ffffff", opacity=0.9)
    for x, y in ((160, 120), (1420, 120)):
        svg.flat(star(x, y, 36, 16), P.GOLD, line_colour=P.line(P.GOLD), line_width=5)
    return svg


def generate(write):
    write("ads/icon_advert", advert_badge())
    write("ads/offer_button", offer_button())
    write("ads/advert_card", advert_card())
