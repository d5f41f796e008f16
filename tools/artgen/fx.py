"""Bursts for hatching, growing up and the house level-up; the coin and the sparkle particle."""

import math

import palette as P
from svgkit import Svg, blob, ellipse, heart, polygon, rotate_about, sparkle, star


def rays(svg, colours, count=12, inner=34, outer=118, width=16):
    for i in range(count):
        a = math.radians(i * 360 / count - 90)
        side = math.radians(i * 360 / count)
        length = outer if i % 2 == 0 else outer * 0.78
        tip = (128 + math.cos(a) * length, 128 + math.sin(a) * length)
        b1 = (128 + math.cos(a) * inner + math.cos(side) * width / 2, 128 + math.sin(a) * inner + math.sin(side) * width / 2)
        b2 = (128 + math.cos(a) * inner - math.cos(side) * width / 2, 128 + math.sin(a) * inner - math.sin(side) * width / 2)
        colour = colours[i % len(colours)]
        svg.flat(blob([b1, tip, b2], 0.5), colour, line_colour=P.line(colour), line_width=4)


def ring_of(svg, count, radius, draw, offset=0):
    for i in range(count):
        a = math.radians(offset + i * 360 / count)
        draw(svg, 128 + math.cos(a) * radius, 128 + math.sin(a) * radius, i)


def puff_core(svg, colour):
    svg.fill(ellipse(128, 128, 44), colour, opacity=0.55)
    svg.fill(ellipse(128, 128, 28), "#ffffff", opacity=0.85)


def twinkle(colour, size):
    return lambda svg, x, y, i: svg.flat(sparkle(x, y, size * (1 if i % 2 == 0 else 0.7)), colour,
                                         line_colour=P.line(colour), line_width=3.5)


def burst_plain():
    svg = Svg(256, 256)
    ring_of(svg, 8, 86, lambda s, x, y, i: s.flat(ellipse(x, y, 18 if i % 2 == 0 else 13), "#ffffff",
                                                   line_colour="#d8d0c8", line_width=4))
    puff_core(svg, "#f2ece4")
    return svg


def burst_success():
    svg = Svg(256, 256)
    rays(svg, ["#ffe066", "#ffb3c8"])
    puff_core(svg, "#fff2a8")
    ring_of(svg, 6, 100, lambda s, x, y, i: s.flat(star(x, y, 14, 6.5), "#fff3b0", line_colour=P.line(P.GOLD), line_width=3.5), 30)
    return svg


def burst_secret():
    svg = Svg(256, 256)
    rays(svg, ["#ffd34d", "#fff3b0"], count=16, outer=124, width=14)
    puff_core(svg, "#ffe066")
    rainbow = ["#ff8fa3", "#ffb36b", "#ffe066", "#8fd46a", "#7ad0ff", "#b9a3e8"]
    ring_of(svg, 6, 74, lambda s, x, y, i: s.flat(ellipse(x, y, 8), rainbow[i], line_width=3))
    ring_of(svg, 4, 108, twinkle("#ffffff", 16), 45)
    svg.flat(sparkle(128, 128, 30), "#ffffff", line_colour=P.line(P.GOLD), line_width=4)
    return svg


def burst_pudding():
    svg = Svg(256, 256)
    rays(svg, ["#c98a3d", "#ffe79e"], count=12)
    puff_core(svg, "#ffe79e")

    def cherry(s, x, y, i):
        if i % 2 == 0:
            s.stroke(f"M{x:.1f} {y - 4:.1f}Q{x + 2:.1f} {y - 16:.1f} {x + 10:.1f} {y - 20:.1f}", P.LEAF_DARK, 3.5)
            s.shaded(ellipse(x, y, 10), "#ff4f6a", anchor=(0.3, 0.3), line_width=4)
        else:
            s.flat(heart(x, y, 10), "#ffb3c8", line_width=3.5)
    ring_of(svg, 8, 96, cherry, 22)
    return svg


def burst_growth():
    svg = Svg(256, 256)
    puff_core(svg, "#d8f5b8")

    def leaf(s, x, y, i):
        a = i * 45 + 90
        s.begin(transform=rotate_about(a, x, y))
        s.shaded(blob([(x, y - 20), (x + 11, y), (x, y + 20), (x - 11, y)], 0.9), "#8fd46a" if i % 2 else "#b3e38a",
                 anchor=(0.3, 0.3), line_width=4)
        s.end()
    ring_of(svg, 8, 84, leaf)
    ring_of(svg, 4, 112, twinkle("#fff3b0", 12), 22)
    svg.flat(star(128, 128, 24, 11), "#fff3b0", line_colour=P.line(P.GOLD), line_width=4)
    return svg


def burst_houseup():
    svg = Svg(256, 256)
    rays(svg, ["#ffd34d", "#ff8fa3", "#7ad0ff"], count=12, outer=122)
    puff_core(svg, "#fff2a8")
    ring_of(svg, 5, 100, lambda s, x, y, i: coin(s, x, y, 14), 18)
    svg.shaded(star(128, 128, 40, 18), P.GOLD, anchor=(0.3, 0.3))
    return svg


def coin(svg, x, y, r):
    svg.shaded(ellipse(x, y, r), P.GOLD, anchor=(0.3, 0.25), line_width=max(3.5, r * 0.16))
    svg.fill(ellipse(x + r * 0.05, y + r * 0.05, r * 0.62), P.darker(P.GOLD, 0.1), opacity=0.55)
    svg.stroke(f"M{x:.1f} {y - r * 0.36:.1f}L{x:.1f} {y + r * 0.36:.1f}", "#fff6cf", r * 0.2)


def coin_picture():
    svg = Svg(256, 256)
    coin(svg, 128, 128, 100)
    svg.flat(sparkle(204, 54, 22), "#ffffff", line_colour=P.line(P.GOLD), line_width=4)
    return svg


def sparkle_picture():
    svg = Svg(256, 256)
    svg.fill(ellipse(128, 128, 70), "#fff6c8", opacity=0.45)
    svg.flat(sparkle(128, 128, 110), "#fffbe0", line_colour=P.line(P.GOLD), line_width=6)
    svg.fill(ellipse(128, 128, 16), "#ffffff")
    return svg


def burst_harvest():
    """Leaves and golden twinkles thrown out of a warm puff: something was just picked."""
    svg = Svg(256, 256)
    rays(svg, ["#ffe066", "#b3e38a"], count=10, inner=40, outer=112, width=14)
    puff_core(svg, "#fff2a8")

    def leaf(s, x, y, i):
        s.begin(transform=rotate_about(i * 60 + 30, x, y))
        s.shaded(blob([(x, y - 16), (x + 9, y), (x, y + 16), (x - 9, y)], 0.9),
                 "#8fd46a" if i % 2 else "#b3e38a", anchor=(0.3, 0.3), line_width=4)
        s.end()
    ring_of(svg, 6, 80, leaf, 0)
    berries = ["#ff6b6b", "#ffb38a", "#ffd85a"]
    ring_of(svg, 6, 104, lambda s, x, y, i: s.shaded(ellipse(x, y, 9), berries[i % 3], anchor=(0.3, 0.3),
                                                    line_width=3.5), 30)
    svg.flat(sparkle(128, 128, 26), "#ffffff", line_colour=P.line(P.GOLD), line_width=4)
    return svg


def generate(write):
    write("fx/burst_harvest", burst_harvest())
    write("fx/burst_plain", burst_plain())
    write("fx/burst_success", burst_success())
    write("fx/burst_secret", burst_secret())
    write("fx/burst_pudding", burst_pudding())
    write("fx/burst_growth", burst_growth())
    write("fx/burst_houseup", burst_houseup())
    write("fx/coin", coin_picture())
    write("fx/sparkle", sparkle_picture())
