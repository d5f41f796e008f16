"""Pictures of the settings page and the welcome-back page: the HUD's gear, the sound, music
and save icons, the on and off faces of a switch, and the clock of the time away."""

import math

import palette as P
from svgkit import Svg, ellipse, polygon, rounded_rect, sparkle
from ui import MINT, UI_LINE

GEAR = "#a9b8d6"
SPEAKER = "#ffb36b"
NOTE = "#ff9eb1"
DISK = "#7ad0ff"
CLOCK = "#ffe27a"
OFF = "#d9cfc4"


def gear_outline(cx, cy, outer, inner, teeth):
    """A cog: flat-topped teeth on a round body, as one closed polygon."""
    points = []
    step = 2 * math.pi / teeth
    for i in range(teeth):
        a = i * step - math.pi / 2
        for offset, radius in ((-0.30, inner), (-0.18, outer), (0.18, outer), (0.30, inner)):
            angle = a + offset * step * 1.2
            points.append((cx + math.cos(angle) * radius, cy + math.sin(angle) * radius))
    return polygon(points)


def icon_settings():
    svg = Svg(128, 128)
    svg.line = UI_LINE
    svg.fill(gear_outline(64, 70, 56, 44, 8), P.darker(GEAR, 0.22))
    svg.shaded(gear_outline(64, 64, 56, 44, 8), GEAR, anchor=(0.3, 0.25))
    svg.flat(ellipse(64, 64, 20), P.PAPER, line_colour=P.line(GEAR))
    svg.flat(sparkle(112, 16, 11), "#ffffff", line=False)
    return svg


def icon_sound():
    svg = Svg(128, 128)
    svg.line = UI_LINE
    # The speaker: a box and its cone, then two waves in front of it.
    svg.shaded(polygon([(18, 48), (40, 48), (70, 22), (70, 106), (40, 80), (18, 80)]), SPEAKER,
               anchor=(0.3, 0.3))
    svg.stroke("M84 48Q94 64 84 80", P.line(SPEAKER), 9)
    svg.stroke("M96 34Q116 64 96 94", P.line(SPEAKER), 9)
    return svg


def icon_music():
    svg = Svg(128, 128)
    svg.line = UI_LINE
    # Two eighth notes joined by a beam.
    svg.stroke("M46 92V30L102 18V80", P.line(NOTE), 10)
    svg.fill(polygon([(46, 26), (102, 14), (102, 32), (46, 44)]), P.line(NOTE))
    svg.shaded(ellipse(34, 94, 18, 14), NOTE, anchor=(0.3, 0.3))
    svg.shaded(ellipse(90, 82, 18, 14), NOTE, anchor=(0.3, 0.3))
    return svg


def icon_save():
    svg = Svg(128, 128)
    svg.line = UI_LINE
    # A little disk: the body, its label and the shutter.
    svg.shaded(rounded_rect(14, 14, 100, 100, 14), DISK, anchor=(0.3, 0.2))
    svg.flat(rounded_rect(34, 14, 56, 34, 4), "#e9f3ff", line_colour=P.line(DISK), line_width=5)
    svg.fill(rounded_rect(72, 20, 10, 22, 3), P.line(DISK))
    svg.flat(rounded_rect(28, 66, 72, 40, 6), P.PAPER, line_colour=P.line(DISK), line_width=5)
    svg.stroke("M40 80H88M40 92H76", P.darker(P.PAPER, 0.2), 4)
    return svg


def icon_clock():
    svg = Svg(128, 128)
    svg.line = UI_LINE
    # Two bells on top, the face, the hands at ten past two.
    svg.flat(ellipse(30, 24, 16, 14), P.darker(CLOCK, 0.1))
    svg.flat(ellipse(98, 24, 16, 14), P.darker(CLOCK, 0.1))
    svg.fill(ellipse(64, 72, 52), P.darker(CLOCK, 0.22))
    svg.shaded(ellipse(64, 66, 52), CLOCK, anchor=(0.3, 0.25))
    svg.flat(ellipse(64, 66, 38), P.PAPER, line_colour=P.line(CLOCK), line_width=5)
    for i in range(12):
        a = math.radians(i * 30)
        x0, y0 = 64 + math.sin(a) * 30, 66 - math.cos(a) * 30
        x1, y1 = 64 + math.sin(a) * 34, 66 - math.cos(a) * 34
        svg.stroke(f"M{x0:.1f} {y0:.1f}L{x1:.1f} {y1:.1f}", P.line(CLOCK), 4)
    svg.stroke("M64 66L64 42", P.INK, 7)
    svg.stroke("M64 66L84 74", P.INK, 7)
    svg.flat(ellipse(64, 66, 5), P.INK, line=False)
    svg.flat(sparkle(114, 70, 10), "#ffffff", line=False)
    return svg


def switch(on):
    svg = Svg(300, 130)
    svg.line = UI_LINE
    colour = MINT if on else OFF
    svg.fill(rounded_rect(8, 16, 284, 106, 53), P.darker(colour, 0.22))
    svg.fill(rounded_rect(8, 8, 284, 106, 53), colour)
    svg.outline(rounded_rect(8, 8, 284, 114, 57), P.line(colour))
    knob_x = 237 if on else 63
    svg.fill(ellipse(knob_x, 68, 44), P.SHADOW, opacity=0.15)
    svg.shaded(ellipse(knob_x, 61, 44), "#ffffff", anchor=(0.3, 0.25), line_colour=P.line(colour))
    return svg


def generate(write):
    write("ui/icon_settings", icon_settings())
    write("ui/icon_sound", icon_sound())
    write("ui/icon_music", icon_music())
    write("ui/icon_save", icon_save())
    write("ui/icon_clock", icon_clock())
    write("ui/switch_on", switch(True))
    write("ui/switch_off", switch(False))
