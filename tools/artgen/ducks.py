"""The twenty duck kinds, each as a chick and a grown duck, in every pose the animator uses.

Front poses face down-right (flip for down-left); back poses face up-right (flip for up-left).
Every picture is a 256 x 256 box with the feet on the same ground line, so the animator can swap
pictures of one duck without the duck jumping.
"""

import math

import palette as P
from svgkit import Svg, blob, ellipse, heart, polygon, rotate_about, rounded_rect, scale_about, sparkle, star

POSES = ["", "_walk1", "_walk2", "_back", "_back_walk1", "_back_walk2", "_greet", "_happy", "_hungry"]
AGES = ["chick", "grown"]


class Kind:
    def __init__(self, code, colour, accessory, beak=P.BEAK):
        self.code = code
        self.colour = colour
        self.accessory = accessory
        self.beak = beak

    def body_colour(self, age):
        # Chicks are fluffier and paler than the grown duck of the same kind.
        return P.mix(self.colour, "#ffffff", 0.28) if age == "chick" else self.colour

    def is_dark(self, age):
        r, g, b = (int(self.body_colour(age)[i:i + 2], 16) for i in (1, 3, 5))
        return 0.299 * r + 0.587 * g + 0.114 * b < 130


class Geo:
    """Where the parts of one duck sit for an age and a pose."""

    def __init__(self, age, pose):
        self.age = age
        self.back = "back" in pose
        self.hungry = pose == "_hungry"
        chick = age == "chick"
        if self.hungry:
            self.body = (124, 204, 66, 32) if chick else (122, 200, 86, 38)
            self.head = (160, 170, 42) if chick else (170, 154, 44)
        elif chick:
            self.body = (122, 190, 60, 45)
            self.head = (146, 126, 46) if not self.back else (140, 128, 46)
        else:
            self.body = (118, 172, 76, 52)
            self.head = (154, 94, 47) if not self.back else (148, 96, 47)
        self.s = self.head[2] / 48.0
        self.ground = 236 if not self.hungry else 238

    @property
    def hx(self):
        return self.head[0]

    @property
    def hy(self):
        return self.head[1]

    @property
    def hr(self):
        return self.head[2]


# ---------------------------------------------------------------------------------------------
# Body parts


def draw_shadow(svg, g):
    bx, _, brx, _ = g.body
    svg.fill(ellipse(bx + 6, g.ground - 2, brx * 0.95, 10), P.SHADOW, opacity=0.14)


def foot_shape(fx, fy, s, lift=0):
    fy -= lift
    pts = [(fx - 15 * s, fy + 3 * s), (fx - 5 * s, fy - 8 * s), (fx + 8 * s, fy - 6 * s),
           (fx + 18 * s, fy + 2 * s), (fx + 10 * s, fy + 7 * s), (fx - 6 * s, fy + 8 * s)]
    return blob(pts, 0.8)


def draw_feet(svg, g, kind, step):
    if g.hungry:
        return
    s = 0.75 if g.age == "chick" else 1.0
    bx = g.body[0]
    near, far = (bx - 22 * s, g.ground - 8), (bx + 28 * s, g.ground - 6)
    lift_near, lift_far = (0, 0)
    if step == 1:
        lift_far = 9
        near = (near[0] - 6, near[1] + 1)
    elif step == 2:
        lift_near = 9
        far = (far[0] + 6, far[1] + 1)
    svg.flat(foot_shape(*far, s, lift_far), P.darker(kind.beak, 0.06))
    svg.flat(foot_shape(*near, s, lift_near), kind.beak)


def tail_shape(g):
    bx, by, brx, bry = g.body
    if g.hungry:
        x, y = bx - brx + 12, by - 6
        return blob([(x + 14, y + 16), (x - 22, y - 4), (x - 26, y - 24), (x - 4, y - 18), (x + 22, y - 6)], 0.9)
    if g.age == "chick":
        x, y = bx - brx + 8, by - 8
        if g.back:
            x, y = bx - brx + 20, by + 14
        return blob([(x + 8, y + 12), (x - 14, y - 10), (x - 8, y - 20), (x + 18, y - 4)], 0.8)
    if g.back:
        # Seen from behind the tail is the rear end, lower left, tipped up towards us.
        x, y = bx - brx + 30, by + 16
        return blob([(x + 18, y + 14), (x - 12, y + 4), (x - 22, y - 22), (x - 2, y - 14), (x + 24, y - 4)], 0.9)
    x, y = bx - brx + 12, by - 6
    return blob([(x + 14, y + 14), (x - 20, y - 22), (x - 22, y - 46), (x + 2, y - 34),
                 (x + 28, y - 12)], 0.9)


def _turned(points, cx, cy, angle):
    a = math.radians(angle)
    ca, sa = math.cos(a), math.sin(a)
    return [(cx + x * ca - y * sa, cy + x * sa + y * ca) for x, y in points]


def wing_shape(g, side="near"):
    bx, by, brx, bry = g.body
    s = 0.72 if g.age == "chick" else 1.0
    if g.hungry:
        cx, cy = bx - 8, by - 2
        return blob([(cx - 44 * s, cy + 2), (cx - 10 * s, cy - 14 * s), (cx + 30 * s, cy - 10 * s),
                     (cx + 36 * s, cy + 6 * s), (cx + 6 * s, cy + 16 * s), (cx - 30 * s, cy + 12 * s)], 0.9)
    if g.back:
        # Two folded wings on the back, tips pointing down to the tail.
        teardrop = [(-26 * s, 0), (-8 * s, -13 * s), (16 * s, -12 * s), (26 * s, 0), (14 * s, 13 * s), (-10 * s, 11 * s)]
        if side == "near":
            return blob(_turned(teardrop, bx - 22 * s, by - 2, -28), 0.9)
        return blob(_turned(teardrop, bx + 26 * s, by - 8, -40), 0.9)
    cx, cy = bx - 14 * s, by + 2
    return blob([(cx - 50 * s, cy - 2 * s), (cx - 22 * s, cy - 22 * s), (cx + 18 * s, cy - 24 * s),
                 (cx + 36 * s, cy - 6 * s), (cx + 24 * s, cy + 18 * s), (cx - 12 * s, cy + 22 * s),
                 (cx - 40 * s, cy + 12 * s)], 0.9)


def raised_wing(svg, g, colour):
    bx, by, brx, bry = g.body
    pivot = (bx + 6, by - bry * 0.55)
    svg.begin(transform=rotate_about(62, *pivot))
    svg.shaded(wing_shape(g), P.darker(colour, 0.07))
    svg.end()


def draw_body(svg, g, colour):
    bx, by, brx, bry = g.body
    body = ellipse(bx, by, brx, bry)
    neck = None
    if g.age == "grown" and not g.hungry:
        neck = ellipse(g.hx - 8, (g.hy + by) / 2 + 4, 30, 34)
        svg.flat(neck, colour)
    svg.shaded(body, colour, anchor=(0.3, 0.2), depth=0.9, glint=(bx - brx * 0.45, by - bry * 0.45))
    if neck is not None:
        # Fill over the join so body and neck read as one outline.
        svg.fill(ellipse(g.hx - 8, (g.hy + by) / 2 + 4, 26, 30), colour)


def draw_chick_tuft(svg, g, colour):
    hx, hy, hr = g.head
    top = hy - hr + 4
    tuft = P.darker(colour, 0.04)
    for dx, angle, length in ((-8, -28, 20), (2, -4, 26), (12, 22, 18)):
        x0, y0 = hx + dx, top + 4
        a = math.radians(angle - 90)
        tip = (x0 + length * math.cos(a), y0 + length * math.sin(a))
        side = (math.cos(a + math.pi / 2) * 6, math.sin(a + math.pi / 2) * 6)
        svg.flat(blob([(x0 - side[0], y0 - side[1]), tip, (x0 + side[0], y0 + side[1])], 0.9), tuft)


def draw_head(svg, g, colour):
    hx, hy, hr = g.head
    svg.shaded(ellipse(hx, hy, hr), colour, anchor=(0.32, 0.24), depth=0.9,
               glint=(hx - hr * 0.42, hy - hr * 0.5))


def beak_shape(g):
    hx, hy, hr = g.head
    s = g.s
    x, y = hx + 14 * s, hy + 18 * s
    return blob([(x - 14 * s, y - 2 * s), (x + 4 * s, y - 12 * s), (x + 30 * s, y - 8 * s),
                 (x + 38 * s, y + 2 * s), (x + 22 * s, y + 12 * s), (x - 6 * s, y + 10 * s)], 0.9)


def draw_beak(svg, g, kind, open_=False, droop=False):
    shape = beak_shape(g)
    if droop:
        svg.begin(transform=rotate_about(14, g.hx + 6 * g.s, g.hy + 16 * g.s))
    if open_:
        hx, hy, s = g.hx, g.hy, g.s
        svg.flat(blob([(hx + 4 * s, hy + 24 * s), (hx + 40 * s, hy + 26 * s), (hx + 44 * s, hy + 34 * s),
                       (hx + 14 * s, hy + 40 * s)], 0.9), P.darker(kind.beak, 0.1))
        svg.fill(ellipse(hx + 24 * s, hy + 33 * s, 8 * s, 4 * s), "#ff7f8e")
    svg.shaded(shape, kind.beak, anchor=(0.3, 0.2), depth=0.88, glint=shape.point(0.45, 0.3))
    svg.stroke(f"M{g.hx + 4 * g.s:.1f} {g.hy + 20 * g.s:.1f}Q{g.hx + 26 * g.s:.1f} {g.hy + 24 * g.s:.1f} "
               f"{g.hx + 48 * g.s:.1f} {g.hy + 20 * g.s:.1f}", P.line(kind.beak), P.LINE_DETAIL * 0.8)
    if droop:
        svg.end()


def draw_back_beak(svg, g, kind):
    hx, hy, hr = g.head
    s = g.s
    x, y = hx + hr - 6 * s, hy + 10 * s
    svg.flat(blob([(x - 6 * s, y - 8 * s), (x + 14 * s, y - 6 * s), (x + 20 * s, y + 2 * s),
                   (x + 8 * s, y + 10 * s), (x - 6 * s, y + 8 * s)], 0.9), kind.beak)


def eye_positions(g):
    hx, hy, s = g.hx, g.hy, g.s
    return (hx - 12 * s, hy - 4 * s), (hx + 22 * s, hy - 6 * s)


def draw_open_eyes(svg, g, kind):
    s = g.s
    for i, (x, y) in enumerate(eye_positions(g)):
        rx, ry = (7.5 * s, 10.5 * s) if i == 0 else (6.5 * s, 10 * s)
        if kind.is_dark(g.age):
            svg.fill(ellipse(x, y, rx + 3.5 * s, ry + 3.5 * s), P.CREAM)
        svg.fill(ellipse(x, y, rx, ry), P.INK)
        svg.fill(ellipse(x - 2.5 * s, y - 4 * s, 3 * s), "#ffffff")
        svg.fill(ellipse(x + 2 * s, y + 4 * s, 1.4 * s), "#ffffff", opacity=0.8)


def draw_closed_eyes(svg, g, kind):
    s = g.s
    colour = P.CREAM if kind.is_dark(g.age) else P.INK
    for x, y in eye_positions(g):
        svg.stroke(f"M{x - 8 * s:.1f} {y + 3 * s:.1f}Q{x:.1f} {y - 9 * s:.1f} {x + 8 * s:.1f} {y + 3 * s:.1f}",
                   colour, 5 * s)


def draw_tired_eyes(svg, g, kind):
    s = g.s
    colour = P.CREAM if kind.is_dark(g.age) else P.INK
    for i, (x, y) in enumerate(eye_positions(g)):
        # Half-open, heavy-lidded eyes: the lower half of the eye under a flat lid.
        if kind.is_dark(g.age):
            svg.fill(ellipse(x, y + 2 * s, 9 * s, 7 * s), P.CREAM)
        svg.path(f"M{x - 7 * s:.1f} {y:.1f}A{7 * s:.1f} {7 * s:.1f} 0 0 0 {x + 7 * s:.1f} {y:.1f}Z", fill=P.INK)
        svg.stroke(f"M{x - 9 * s:.1f} {y:.1f}H{x + 9 * s:.1f}", colour if not kind.is_dark(g.age) else P.INK, 4 * s)
        inner = 1 if i == 0 else -1  # the brow end nearer the other eye sits higher: a sad face
        svg.stroke(f"M{x - 7 * s:.1f} {y - 11 * s + inner * 3 * s:.1f}L{x + 7 * s:.1f} {y - 11 * s - inner * 3 * s:.1f}",
                   colour, 3.5 * s)


def draw_blush(svg, g, strong=False):
    s = g.s
    (x1, y1), (x2, y2) = eye_positions(g)
    op = 0.65 if strong else 0.45
    svg.fill(ellipse(x1 - 8 * s, y1 + 16 * s, 10 * s, 6 * s), P.BLUSH, opacity=op)
    svg.fill(ellipse(x2 + 12 * s, y2 + 16 * s, 7 * s, 5 * s), P.BLUSH, opacity=op)


# ---------------------------------------------------------------------------------------------
# Accessories: each draws on the body (after it) and/or on the head (after it).


def acc_leaf(svg, g, kind, layer):
    if layer != "head":
        return
    s, hx, top = g.s, g.hx, g.hy - g.hr
    x, y = hx + 2 * s, top + 4 * s
    svg.stroke(f"M{x:.1f} {y:.1f}Q{x + 2 * s:.1f} {y - 8 * s:.1f} {x + 6 * s:.1f} {y - 12 * s:.1f}", P.LEAF_DARK, 5 * s)
    leaf = blob([(x + 4 * s, y - 10 * s), (x + 16 * s, y - 30 * s), (x + 40 * s, y - 32 * s),
                 (x + 30 * s, y - 12 * s)], 0.9)
    svg.shaded(leaf, P.LEAF, anchor=(0.2, 0.3))
    svg.stroke(f"M{x + 8 * s:.1f} {y - 14 * s:.1f}Q{x + 20 * s:.1f} {y - 24 * s:.1f} {x + 34 * s:.1f} {y - 28 * s:.1f}",
               P.line(P.LEAF), 3.5 * s)


def acc_bow(svg, g, kind, layer):
    if layer != "head":
        return
    s = g.s
    x, y = g.hx - 24 * s, g.hy - g.hr + 8 * s
    red = "#ff6b6b"
    left = blob([(x, y), (x - 26 * s, y - 18 * s), (x - 30 * s, y + 6 * s), (x - 8 * s, y + 8 * s)], 0.9)
    right = blob([(x, y), (x + 22 * s, y - 22 * s), (x + 30 * s, y), (x + 10 * s, y + 10 * s)], 0.9)
    svg.flat(blob([(x - 4 * s, y + 4 * s), (x - 14 * s, y + 26 * s), (x - 6 * s, y + 26 * s), (x + 2 * s, y + 8 * s)], 0.6), P.darker(red, 0.08))
    svg.flat(blob([(x + 4 * s, y + 4 * s), (x + 10 * s, y + 26 * s), (x + 18 * s, y + 22 * s), (x + 8 * s, y + 4 * s)], 0.6), P.darker(red, 0.08))
    svg.shaded(left, red, anchor=(0.5, 0.3))
    svg.shaded(right, red, anchor=(0.3, 0.3))
    svg.shaded(ellipse(x, y + 2 * s, 8 * s), P.darker(red, 0.05), light=False)


def acc_daisy(svg, g, kind, layer):
    if layer != "head":
        return
    s = g.s
    x, y = g.hx - 36 * g.s, g.hy - 30 * g.s
    petal_line = P.line("#ffd0dc")
    for i in range(8):
        svg.begin(transform=rotate_about(i * 45 + 10, x, y))
        svg.flat(ellipse(x, y - 13 * s, 6.5 * s, 11 * s), "#ffffff", line_colour=petal_line, line_width=4 * s)
        svg.end()
    svg.shaded(ellipse(x, y, 8.5 * s), "#ffcc3f", light=False, line_width=4 * s)


def acc_cloudpin(svg, g, kind, layer):
    if layer != "head":
        return
    from svgkit import cloud
    s = g.s
    x, y = g.hx - 30 * s, g.hy - 40 * s
    svg.shaded(cloud(x, y, 52 * s, 32 * s), "#ffffff", anchor=(0.3, 0.3), line_colour=P.line("#9fc3e6"))
    svg.flat(ellipse(x + 20 * s, y + 12 * s, 5 * s), "#ffd45a", line_width=3.5 * s)


def acc_sprout(svg, g, kind, layer):
    if layer != "head":
        return
    s, x, top = g.s, g.hx + 2 * g.s, g.hy - g.hr + 4 * g.s
    svg.stroke(f"M{x:.1f} {top:.1f}L{x:.1f} {top - 16 * s:.1f}", P.LEAF_DARK, 6 * s)
    left = blob([(x, top - 16 * s), (x - 14 * s, top - 30 * s), (x - 32 * s, top - 26 * s), (x - 16 * s, top - 14 * s)], 0.9)
    right = blob([(x, top - 16 * s), (x + 12 * s, top - 34 * s), (x + 32 * s, top - 32 * s), (x + 18 * s, top - 16 * s)], 0.9)
    svg.shaded(left, P.LEAF, anchor=(0.4, 0.3))
    svg.shaded(right, P.mix(P.LEAF, "#d8f59a", 0.3), anchor=(0.3, 0.3))


def acc_scarf(svg, g, kind, layer):
    if layer != "neck":
        return
    s = g.s
    colour = "#7cc6c4"
    hx, hy, hr = g.head
    y = hy + hr * 0.8
    band = blob([(hx - 44 * s, y - 8 * s), (hx, y + 2 * s), (hx + 40 * s, y - 10 * s), (hx + 44 * s, y + 6 * s),
                 (hx, y + 20 * s), (hx - 42 * s, y + 10 * s)], 0.8)
    tail = rounded_rect(hx - 30 * s, y + 6 * s, 18 * s, 40 * s, 7 * s)
    svg.begin(transform=rotate_about(12, hx - 21 * s, y + 6 * s))
    svg.shaded(tail, P.darker(colour, 0.05), anchor=(0.3, 0.1))
    for k in range(1, 3):
        svg.stroke(f"M{hx - 29 * s:.1f} {y + 6 * s + k * 13 * s:.1f}H{hx - 13 * s:.1f}", P.WHITE, 4 * s)
    svg.end()
    svg.shaded(band, colour, anchor=(0.3, 0.2))
    for k in (-26, -10, 6, 22):
        svg.stroke(f"M{hx + k * s:.1f} {y - 2 * s:.1f}Q{hx + (k + 3) * s:.1f} {y + 6 * s:.1f} {hx + k * s:.1f} {y + 14 * s:.1f}",
                   P.WHITE, 3.5 * s)


def acc_starpin(svg, g, kind, layer):
    if layer != "head":
        return
    s = g.s
    svg.shaded(star(g.hx - 32 * s, g.hy - 34 * s, 21 * s, 10 * s, rotation=-80), "#ffe066", anchor=(0.35, 0.3))


def acc_headphones(svg, g, kind, layer):
    if layer != "head":
        return
    s = g.s
    hx, hy, hr = g.head
    colour = "#ff8f8f"
    arc = f"M{hx - hr * 0.92:.1f} {hy - 2 * s:.1f}C{hx - hr * 0.9:.1f} {hy - hr * 1.45:.1f} {hx + hr * 0.9:.1f} {hy - hr * 1.45:.1f} {hx + hr * 0.92:.1f} {hy - 2 * s:.1f}"
    svg.stroke(arc, P.line(colour), 14 * s)
    svg.stroke(arc, "#b8b1c9", 6 * s)
    far_x = hx + hr * 0.86 if not g.back else hx - hr * 0.86
    near_x = hx - hr * 0.9 if not g.back else hx + hr * 0.9
    svg.shaded(rounded_rect(far_x - 9 * s, hy - 16 * s, 18 * s, 30 * s, 8 * s), P.darker(colour, 0.08), light=False)
    svg.shaded(rounded_rect(near_x - 13 * s, hy - 20 * s, 26 * s, 38 * s, 12 * s), colour, anchor=(0.3, 0.2))


def acc_strawhat(svg, g, kind, layer):
    if layer != "head":
        return
    s = g.s
    hx, hy, hr = g.head
    straw = "#f4d27a"
    y = hy - hr * 0.62
    svg.shaded(ellipse(hx, y, 64 * s, 16 * s), straw, anchor=(0.3, 0.3))
    crown = blob([(hx - 30 * s, y + 2 * s), (hx - 28 * s, y - 26 * s), (hx, y - 36 * s),
                  (hx + 28 * s, y - 26 * s), (hx + 30 * s, y + 2 * s), (hx, y + 6 * s)], 0.9)
    svg.shaded(crown, straw, anchor=(0.3, 0.2))
    svg.stroke(f"M{hx - 29 * s:.1f} {y - 6 * s:.1f}Q{hx:.1f} {y + 2 * s:.1f} {hx + 29 * s:.1f} {y - 6 * s:.1f}", "#e2574c", 8 * s)
    svg.stroke(f"M{hx - 46 * s:.1f} {y + 4 * s:.1f}Q{hx:.1f} {y + 14 * s:.1f} {hx + 46 * s:.1f} {y + 4 * s:.1f}",
               P.line(straw), 3 * s, opacity=0.6)


def acc_beanie(svg, g, kind, layer):
    if layer != "head":
        return
    s = g.s
    hx, hy, hr = g.head
    colour = "#ff9d8a"
    dome = blob([(hx - hr * 1.0, hy - 6 * s), (hx - hr * 0.8, hy - hr * 0.85), (hx, hy - hr * 1.22),
                 (hx + hr * 0.8, hy - hr * 0.85), (hx + hr * 1.0, hy - 6 * s), (hx, hy - 14 * s)], 0.9)
    svg.fill(ellipse(hx, hy - hr * 1.28, 13 * s), P.CREAM)
    svg.shaded(ellipse(hx, hy - hr * 1.28, 13 * s), P.CREAM, anchor=(0.3, 0.3))
    svg.shaded(dome, colour, anchor=(0.3, 0.2))
    for k in (-0.5, -0.17, 0.17, 0.5):
        svg.stroke(f"M{hx + k * hr:.1f} {hy - hr * 1.0:.1f}L{hx + k * hr * 1.3:.1f} {hy - hr * 0.5:.1f}",
                   P.darker(colour, 0.16), 3.5 * s)
    brim = rounded_rect(hx - hr * 1.04, hy - hr * 0.42, hr * 2.08, 18 * s, 9 * s)
    svg.begin(transform=rotate_about(3, hx, hy))
    svg.shaded(brim, P.darker(colour, 0.06), anchor=(0.3, 0.2))
    svg.end()


def acc_bandana(svg, g, kind, layer):
    if layer != "neck":
        return
    s = g.s
    hx, hy, hr = g.head
    blue = "#5b86dc"
    y = hy + hr * 0.78
    if g.back:
        cloth = blob([(hx - 40 * s, y), (hx + 36 * s, y - 4 * s), (hx + 30 * s, y + 12 * s), (hx - 34 * s, y + 14 * s)], 0.8)
        svg.shaded(cloth, blue)
        svg.shaded(ellipse(hx - 4 * s, y + 6 * s, 9 * s, 7 * s), P.darker(blue, 0.08), light=False)
        return
    cloth = polygon([(hx - 40 * s, y - 4 * s), (hx + 40 * s, y - 8 * s), (hx + 6 * s, y + 40 * s)])
    cloth = blob([(hx - 40 * s, y - 4 * s), (hx, y + 2 * s), (hx + 40 * s, y - 8 * s), (hx + 8 * s, y + 40 * s)], 0.55)
    svg.shaded(cloth, blue, anchor=(0.3, 0.1))
    for dx, dy in ((-22, 4), (0, 10), (20, 4), (-6, 24), (10, 24), (4, 0)):
        svg.fill(ellipse(hx + dx * s, y + dy * s, 3.6 * s), P.WHITE)


def acc_sailor(svg, g, kind, layer):
    if layer != "head":
        return
    s = g.s
    hx, hy, hr = g.head
    x, y = hx - 6 * s, hy - hr + 2 * s
    svg.begin(transform=rotate_about(-8, x, y))
    cap = blob([(x - 36 * s, y + 4 * s), (x - 34 * s, y - 16 * s), (x, y - 24 * s), (x + 34 * s, y - 16 * s),
                (x + 36 * s, y + 4 * s), (x, y + 8 * s)], 0.9)
    svg.shaded(cap, P.WHITE, anchor=(0.3, 0.2), line_colour=P.line("#b8c4dc"))
    svg.shaded(rounded_rect(x - 36 * s, y - 4 * s, 72 * s, 12 * s, 5 * s), "#3f4f8f", light=False)
    svg.shaded(ellipse(x + 20 * s, y - 16 * s, 5 * s), "#ff6b6b", light=False)
    svg.end()


def acc_crown(svg, g, kind, layer):
    if layer == "head":
        s = g.s
        x, y = g.hx - 2 * s, g.hy - g.hr + 6 * s
        gold = "#ffcf3a"
        crown = polygon([(x - 30 * s, y), (x - 34 * s, y - 32 * s), (x - 16 * s, y - 16 * s), (x, y - 40 * s),
                         (x + 16 * s, y - 16 * s), (x + 34 * s, y - 32 * s), (x + 30 * s, y)])
        svg.shaded(crown, gold, anchor=(0.3, 0.3), depth=0.88)
        for cx, cy, col in ((x, y - 10 * s, "#ff6b8a"), (x - 18 * s, y - 6 * s, "#7ad0ff"), (x + 18 * s, y - 6 * s, "#8ee07a")):
            svg.flat(ellipse(cx, cy, 5 * s), col, line_width=3 * s)
        for cx, cy in ((x - 34 * s, y - 34 * s), (x, y - 42 * s), (x + 34 * s, y - 34 * s)):
            svg.flat(ellipse(cx, cy, 5 * s), gold, line_width=3 * s)
    elif layer == "front":
        bx, by, brx, bry = g.body
        # The gold duck shines: glints on the body and twinkles around it.
        svg.fill(ellipse(bx - brx * 0.3, by - bry * 0.2, brx * 0.28, bry * 0.14), "#ffffff", opacity=0.55,
                 transform=rotate_about(-20, bx - brx * 0.3, by - bry * 0.2))
        for cx, cy, size in ((34, 60, 15), (222, 52, 12), (226, 150, 10), (30, 150, 9)):
            if g.hungry and cy < 100:
                cy += 40
            svg.flat(sparkle(cx, cy, size), "#fff2a8", line_colour=P.line("#ffd34d"), line_width=3.5)


def acc_coffeecup(svg, g, kind, layer):
    if layer != "head":
        return
    s = g.s
    x, y = g.hx + 2 * s, g.hy - g.hr + 6 * s
    svg.stroke(f"M{x + 20 * s:.1f} {y - 26 * s:.1f}C{x + 38 * s:.1f} {y - 28 * s:.1f} {x + 38 * s:.1f} {y - 6 * s:.1f} {x + 18 * s:.1f} {y - 8 * s:.1f}",
               P.line(P.WHITE), 12 * s)
    svg.stroke(f"M{x + 20 * s:.1f} {y - 26 * s:.1f}C{x + 38 * s:.1f} {y - 28 * s:.1f} {x + 38 * s:.1f} {y - 6 * s:.1f} {x + 18 * s:.1f} {y - 8 * s:.1f}",
               P.WHITE, 5 * s)
    cup = blob([(x - 26 * s, y - 32 * s), (x + 26 * s, y - 32 * s), (x + 20 * s, y), (x, y + 4 * s), (x - 20 * s, y)], 0.45)
    svg.shaded(cup, P.WHITE, anchor=(0.3, 0.2), line_colour=P.line("#d6c2ad"))
    svg.flat(ellipse(x, y - 31 * s, 24 * s, 6 * s), "#8a5a3c", line_colour=P.line("#d6c2ad"))
    svg.stroke(f"M{x - 20 * s:.1f} {y - 18 * s:.1f}Q{x:.1f} {y - 14 * s:.1f} {x + 20 * s:.1f} {y - 18 * s:.1f}", "#c8a27a", 5 * s)
    for dx in (-10, 8):
        sx = x + dx * s
        svg.stroke(f"M{sx:.1f} {y - 42 * s:.1f}C{sx - 8 * s:.1f} {y - 50 * s:.1f} {sx + 8 * s:.1f} {y - 56 * s:.1f} {sx:.1f} {y - 66 * s:.1f}",
                   "#ffffff", 5 * s, opacity=0.9)


def acc_apron(svg, g, kind, layer):
    bx, by, brx, bry = g.body
    green = "#5f9e8f"
    if layer == "body" and not g.hungry:
        if g.back:
            # Apron strings tied in a bow on the back.
            x, y = bx + 6, by + 6
            svg.stroke(f"M{bx - brx * 0.8:.1f} {y:.1f}Q{bx:.1f} {y + 8:.1f} {bx + brx * 0.8:.1f} {y - 4:.1f}", P.line(green), 10)
            svg.stroke(f"M{bx - brx * 0.8:.1f} {y:.1f}Q{bx:.1f} {y + 8:.1f} {bx + brx * 0.8:.1f} {y - 4:.1f}", green, 4)
            svg.shaded(blob([(x, y), (x - 20, y - 12), (x - 22, y + 8)], 0.9), green)
            svg.shaded(blob([(x, y), (x + 20, y - 12), (x + 22, y + 8)], 0.9), green)
            return
        x, y = bx + brx * 0.32, by - bry * 0.25
        s = 0.75 if g.age == "chick" else 1.0
        apron = blob([(x - 28 * s, y - 24 * s), (x + 26 * s, y - 26 * s), (x + 36 * s, y + 30 * s),
                      (x + 6 * s, y + 50 * s), (x - 30 * s, y + 34 * s)], 0.7)
        svg.shaded(apron, green, anchor=(0.3, 0.1))
        svg.shaded(ellipse(x + 2 * s, y + 2 * s, 15 * s, 13 * s), "#a8734a", light=False)
        svg.flat(heart(x + 2 * s, y + 2 * s, 10 * s), P.CREAM, line=False)
        svg.stroke(f"M{x - 22 * s:.1f} {y + 28 * s:.1f}Q{x + 4 * s:.1f} {y + 34 * s:.1f} {x + 30 * s:.1f} {y + 24 * s:.1f}", P.line(green), 4 * s)
    elif layer == "neck" and not g.back and not g.hungry:
        hx, hy, hr = g.head
        svg.stroke(f"M{hx - 26 * g.s:.1f} {hy + hr * 0.7:.1f}Q{hx:.1f} {hy + hr * 1.05:.1f} {hx + 24 * g.s:.1f} {hy + hr * 0.72:.1f}",
                   P.line(green), 9 * g.s)
        svg.stroke(f"M{hx - 26 * g.s:.1f} {hy + hr * 0.7:.1f}Q{hx:.1f} {hy + hr * 1.05:.1f} {hx + 24 * g.s:.1f} {hy + hr * 0.72:.1f}",
                   green, 3.5 * g.s)


def tea_leaf(svg, x, y, s, angle=-30):
    leaf = blob([(x, y + 18 * s), (x - 12 * s, y), (x, y - 22 * s), (x + 12 * s, y)], 0.9)
    svg.begin(transform=rotate_about(angle, x, y))
    svg.shaded(leaf, "#6fae4f", anchor=(0.3, 0.3))
    svg.stroke(f"M{x:.1f} {y + 16 * s:.1f}L{x:.1f} {y - 18 * s:.1f}", P.line("#6fae4f"), 3 * s)
    svg.end()


def held_cup(svg, g, body, top, rim_line, handle=True):
    """A small cup held at the lower right of a standing duck."""
    if g.back or g.hungry:
        return
    s = 0.8 if g.age == "chick" else 1.0
    x, y = 206, 196 if g.age == "grown" else 204
    if handle:
        svg.stroke(f"M{x + 14 * s:.1f} {y - 10 * s:.1f}C{x + 30 * s:.1f} {y - 12 * s:.1f} {x + 30 * s:.1f} {y + 10 * s:.1f} {x + 12 * s:.1f} {y + 8 * s:.1f}",
                   P.line(body), 12 * s)
        svg.stroke(f"M{x + 14 * s:.1f} {y - 10 * s:.1f}C{x + 30 * s:.1f} {y - 12 * s:.1f} {x + 30 * s:.1f} {y + 10 * s:.1f} {x + 12 * s:.1f} {y + 8 * s:.1f}",
                   body, 5 * s)
    cup = blob([(x - 20 * s, y - 18 * s), (x + 20 * s, y - 18 * s), (x + 16 * s, y + 14 * s), (x, y + 18 * s),
                (x - 16 * s, y + 14 * s)], 0.45)
    svg.shaded(cup, body, anchor=(0.3, 0.2), line_colour=rim_line)
    svg.flat(ellipse(x, y - 17 * s, 18 * s, 5 * s), top, line_colour=rim_line)
    return x, y, s


def acc_matcha(svg, g, kind, layer):
    if layer == "head":
        tea_leaf(svg, g.hx + 4 * g.s, g.hy - g.hr - 12 * g.s, g.s, 24)
    elif layer == "front":
        held_cup(svg, g, P.CREAM, "#8cc46a", P.line("#c9b89a"), handle=False)


def acc_strawberry(svg, g, kind, layer):
    if layer != "head":
        return
    s = g.s
    x, y = g.hx - 2 * s, g.hy - g.hr - 4 * s
    berry = blob([(x - 28 * s, y + 4 * s), (x - 20 * s, y - 26 * s), (x, y - 38 * s), (x + 20 * s, y - 26 * s),
                  (x + 28 * s, y + 4 * s), (x, y + 10 * s)], 0.9)
    svg.shaded(berry, "#ff6f84", anchor=(0.3, 0.2))
    for dx, dy in ((-12, -18), (4, -26), (14, -12), (-2, -8), (-18, -4), (16, 0)):
        svg.fill(ellipse(x + dx * s, y + dy * s, 2.2 * s, 3.2 * s), "#fff1a8")
    calyx = star(x, y + 4 * s, 22 * s, 9 * s, 5, 90)
    svg.shaded(calyx, P.LEAF, light=False)


def acc_choco(svg, g, kind, layer):
    bx, by, brx, bry = g.body
    chip = "#4a2c20"
    if layer == "body":
        spots = [(-0.5, -0.3), (0.1, -0.55), (0.45, 0.1), (-0.2, 0.3), (0.55, -0.35), (-0.7, 0.15)]
        for fx, fy in spots:
            x, y = bx + fx * brx, by + fy * bry
            svg.fill(blob([(x - 5, y + 4), (x, y - 7), (x + 5, y + 4)], 0.9), chip, opacity=0.85)
    elif layer == "head":
        hx, hy, hr = g.head
        for fx, fy in ((-0.5, -0.55), (0.3, -0.7), (-0.75, 0.1)):
            x, y = hx + fx * hr, hy + fy * hr
            svg.fill(blob([(x - 4.5, y + 3.5), (x, y - 6), (x + 4.5, y + 3.5)], 0.9), chip, opacity=0.85)
    elif layer == "front":
        held = held_cup(svg, g, "#ffb3c1", "#7a4a34", P.line("#ffb3c1"))
        if held:
            x, y, s = held
            svg.flat(rounded_rect(x - 8 * s, y - 26 * s, 14 * s, 12 * s, 4 * s), P.WHITE, line_colour=P.line("#e6dccc"), line_width=3.5 * s)


def acc_macarons(svg, g, kind, layer):
    if layer != "head":
        return
    s = g.s
    x, y = g.hx, g.hy - g.hr + 4 * s
    for i, (colour, w, dx) in enumerate((("#ffb3c8", 30, 0), ("#a8e6cf", 26, 4), ("#ffe08a", 22, -2))):
        cy = y - i * 22 * s
        cx = x + dx * s
        svg.shaded(ellipse(cx, cy, w * s, 9 * s), colour, light=False, line_width=5 * s)
        svg.flat(rounded_rect(cx - (w - 3) * s, cy - 9 * s, 2 * (w - 3) * s, 7 * s, 3.5 * s), P.CREAM, line_width=4 * s)
        svg.shaded(ellipse(cx, cy - 13 * s, w * s, 10 * s), colour, anchor=(0.3, 0.3), line_width=5 * s)


def acc_pudding(svg, g, kind, layer):
    if layer != "head":
        return
    s = g.s
    hx, hy, hr = g.head
    caramel = "#c98a3d"
    pts = []
    # A caramel cap over the crown of the head, dripping down in soft waves.
    for i in range(13):
        a = math.radians(200 + i * (140 / 12))
        pts.append((hx + hr * 1.03 * math.cos(a), hy + hr * 1.03 * math.sin(a)))
    drips = [(hx + hr * 0.98, hy - hr * 0.12), (hx + hr * 0.62, hy - hr * 0.05), (hx + hr * 0.4, hy - hr * 0.38),
             (hx + hr * 0.1, hy - hr * 0.2), (hx - hr * 0.18, hy - hr * 0.42), (hx - hr * 0.5, hy - hr * 0.08),
             (hx - hr * 0.72, hy - hr * 0.36), (hx - hr * 0.98, hy - hr * 0.18)]
    cap = blob(pts + drips, 0.6)
    svg.shaded(cap, caramel, anchor=(0.3, 0.2), depth=0.9)
    cx, cy = hx + 2 * s, hy - hr - 10 * s
    svg.stroke(f"M{cx:.1f} {cy:.1f}Q{cx + 4 * s:.1f} {cy - 16 * s:.1f} {cx + 14 * s:.1f} {cy - 22 * s:.1f}", P.LEAF_DARK, 4.5 * s)
    svg.shaded(ellipse(cx, cy + 2 * s, 11 * s), "#ff4f6a", anchor=(0.3, 0.3))


KINDS = [
    Kind(1, "#ffe27a", acc_leaf),
    Kind(2, "#fff6e6", acc_bow),
    Kind(3, "#ffc6d9", acc_daisy),
    Kind(4, "#a9d8ff", acc_cloudpin),
    Kind(5, "#bde98e", acc_sprout),
    Kind(6, "#ffae66", acc_scarf),
    Kind(7, "#c9b6f2", acc_starpin),
    Kind(8, "#a6ebd5", acc_headphones),
    Kind(9, "#c58e63", acc_strawhat),
    Kind(10, "#c0c4ca", acc_beanie),
    Kind(11, "#f47c7c", acc_bandana),
    Kind(12, "#55659f", acc_sailor),
    Kind(13, "#ffd23f", acc_crown),
    Kind(14, "#6a4733", acc_coffeecup),
    Kind(15, "#ebd0ab", acc_apron),
    Kind(16, "#a2c97c", acc_matcha),
    Kind(17, "#ffa8c0", acc_strawberry),
    Kind(18, "#9a6442", acc_choco),
    Kind(19, "#e6cbf6", acc_macarons),
    Kind(20, "#ffe79e", acc_pudding),
]


# ---------------------------------------------------------------------------------------------


def draw_duck(kind, age, pose):
    svg = Svg(256, 256)
    g = Geo(age, pose)
    colour = kind.body_colour(age)
    step = 1 if pose.endswith("walk1") else 2 if pose.endswith("walk2") else 0
    draw_shadow(svg, g)
    sway = {1: 4, 2: -4}.get(step, 0)
    if sway:
        svg.begin(transform=rotate_about(sway, 128, g.ground))
    if pose == "_happy":
        svg.begin(transform=scale_about(128, g.ground, 1.03, 0.97))
    draw_feet(svg, g, kind, step)
    tail = tail_shape(g)
    if not g.back:
        svg.shaded(tail, colour, anchor=(0.6, 0.2), glint=tail.point(0.45, 0.35))
    if g.back:
        draw_back_beak(svg, g, kind)
    draw_body(svg, g, colour)
    if g.back:
        svg.shaded(tail, colour, anchor=(0.3, 0.2), glint=tail.point(0.4, 0.4))
        svg.shaded(wing_shape(g, "near"), P.darker(colour, 0.07))
        svg.shaded(wing_shape(g, "far"), P.darker(colour, 0.07))
    elif pose != "_greet":
        svg.shaded(wing_shape(g), P.darker(colour, 0.07), anchor=(0.4, 0.2))
    kind.accessory(svg, g, kind, "body")
    if pose == "_greet":
        raised_wing(svg, g, colour)
    if age == "chick":
        draw_chick_tuft(svg, g, colour)
    draw_head(svg, g, colour)
    if not g.back:
        if pose == "_happy":
            draw_closed_eyes(svg, g, kind)
        elif g.hungry:
            draw_tired_eyes(svg, g, kind)
        else:
            draw_open_eyes(svg, g, kind)
        draw_blush(svg, g, strong=pose == "_happy")
        draw_beak(svg, g, kind, open_=pose in ("_greet", "_happy"), droop=g.hungry)
    kind.accessory(svg, g, kind, "neck")
    kind.accessory(svg, g, kind, "head")
    kind.accessory(svg, g, kind, "front")
    if pose == "_happy":
        svg.end()
        for x, y, size in ((44, 70, 14), (214, 56, 11), (226, 104, 8)):
            svg.shaded(heart(x, y, size), "#ff8fab", light=False, line_width=4)
    if g.hungry:
        x, y = g.hx + g.hr * 0.9, g.hy - g.hr * 0.7
        drop = blob([(x, y - 14), (x + 8, y + 2), (x, y + 8), (x - 8, y + 2)], 0.8)
        svg.shaded(drop, "#a8dcff", anchor=(0.3, 0.3), line_width=4)
        for i, (px, py) in enumerate(((40, 150), (28, 126), (40, 104))):
            svg.fill(ellipse(px + (0 if age == "grown" else 14), py + (0 if age == "grown" else 24), 5 + i * 1.5),
                     "#d8d2da", opacity=0.9)
    if sway:
        svg.end()
    return svg


def generate(write):
    for kind in KINDS:
        for age in AGES:
            for pose in POSES:
                write(f"ducks/duck{kind.code:02d}_{age}{pose}", draw_duck(kind, age, pose))
