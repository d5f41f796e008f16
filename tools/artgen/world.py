"""Field pieces: ground tiles, the coin house at three levels, windmill, shop, storage box,
clouds, the island at its five sizes and the title scenery."""

import math
import random

import palette as P
from iso import A, B, Box, face_arch, face_rect
from svgkit import Svg, blob, cloud, ellipse, num, polygon, rotate_about, rounded_rect, scale_about, sparkle, star

BUILDING_LINE = 7.0   # 512 boxes drawn about 3 world units wide: the same 0.04 units as a duck


# ---------------------------------------------------------------------------------------------
# Ground tiles: one lattice cell, 200 picture units per world unit.

TILE_K = 200.0
TILE_W = (A[0] - B[0]) * TILE_K      # 374.6
TILE_H = (A[1] + B[1]) * TILE_K      # 251.6


def tile_corners(inset=0.0):
    cx, cy = TILE_W / 2, TILE_H / 2
    half_sum = ((A[0] + B[0]) / 2 * TILE_K, (A[1] + B[1]) / 2 * TILE_K)
    half_diff = ((A[0] - B[0]) / 2 * TILE_K, (A[1] - B[1]) / 2 * TILE_K)
    f = 1 - inset
    return [(cx - half_sum[0] * f, cy - half_sum[1] * f), (cx + half_diff[0] * f, cy + half_diff[1] * f),
            (cx + half_sum[0] * f, cy + half_sum[1] * f), (cx - half_diff[0] * f, cy - half_diff[1] * f)]


def tile():
    svg = Svg(TILE_W, TILE_H)
    svg.flat(polygon(tile_corners()), P.GRASS, line_colour=P.GRASS_DARK, line_width=5)
    svg.fill(polygon(tile_corners(0.14)), P.lighter(P.GRASS, 0.12))
    rnd = random.Random(7)
    for _ in range(7):
        x, y = rnd.uniform(110, 270), rnd.uniform(70, 180)
        svg.stroke(f"M{x - 8:.1f} {y:.1f}L{x - 12:.1f} {y - 12:.1f}M{x:.1f} {y:.1f}L{x:.1f} {y - 16:.1f}M{x + 8:.1f} {y:.1f}L{x + 12:.1f} {y - 12:.1f}",
                   P.GRASS_DARK, 4)
    return svg


def tile_watered():
    svg = Svg(TILE_W, TILE_H)
    soil = "#a97a55"
    svg.flat(polygon(tile_corners(0.06)), soil, line_colour=P.line(soil), line_width=6)
    svg.fill(polygon(tile_corners(0.2)), P.darker(soil, 0.08))
    # Furrows along the lattice's A direction, wet and dark.
    c = tile_corners(0.2)
    for t in (0.2, 0.4, 0.6, 0.8):
        x0 = c[0][0] + (c[3][0] - c[0][0]) * t
        y0 = c[0][1] + (c[3][1] - c[0][1]) * t
        x1 = c[1][0] + (c[2][0] - c[1][0]) * t
        y1 = c[1][1] + (c[2][1] - c[1][1]) * t
        svg.stroke(f"M{x0:.1f} {y0:.1f}L{x1:.1f} {y1:.1f}", P.darker(soil, 0.3), 9)
        svg.stroke(f"M{x0 + 4:.1f} {y0 - 5:.1f}L{x1 + 4:.1f} {y1 - 5:.1f}", P.lighter(soil, 0.2), 4)
    for x, y in ((150, 100), (230, 150), (190, 80)):
        svg.fill(ellipse(x, y, 16, 6), "#bfe6ff", opacity=0.7)
    return svg


# ---------------------------------------------------------------------------------------------
# Buildings


def gable(svg, box, wall, roof, rise, overhang=0.08, trim=P.WHITE):
    """Walls and a gable roof whose ridge runs back along the right wall."""
    svg.line = BUILDING_LINE
    svg.flat(box.right_wall(), P.shade(wall))
    apex = (box.left(0.5, 1)[0], box.left(0.5, 1)[1] - rise)
    gable_wall = polygon([box.left(0, 0), box.left(1, 0), box.left(1, 1), apex, box.left(0, 1)])
    svg.flat(gable_wall, wall)
    back = (box.right(1, 1)[0] - box.right(0, 1)[0], box.right(1, 1)[1] - box.right(0, 1)[1])

    def out(p, q, f):  # push p away from q a little for the roof overhang
        return (p[0] + (p[0] - q[0]) * f, p[1] + (p[1] - q[1]) * f)

    front_eave = out(box.left(0, 1), apex, overhang * 2)
    front_apex = out(apex, box.left(1, 1), 0.0)
    roof_face = polygon([front_eave, front_apex, (front_apex[0] + back[0] * 1.06, front_apex[1] + back[1] * 1.06),
                         (front_eave[0] + back[0] * 1.06, front_eave[1] + back[1] * 1.06)])
    svg.shaded(roof_face, roof, anchor=(0.1, 0.1), depth=0.94, light=False)
    ridge_end = (apex[0] + back[0] * 1.06, apex[1] + back[1] * 1.06)
    svg.stroke(f"M{num(apex[0] + 14)} {num(apex[1] + 16)}L{num(ridge_end[0] + 8)} {num(ridge_end[1] + 20)}",
               P.light(roof), BUILDING_LINE * 1.4, opacity=0.8)
    rear_eave = out(box.left(1, 1), apex, overhang * 2)
    svg.stroke(f"M{num(front_eave[0])} {num(front_eave[1])}L{num(apex[0])} {num(apex[1])}L{num(rear_eave[0])} {num(rear_eave[1])}",
               P.line(roof), BUILDING_LINE * 2.4)
    svg.stroke(f"M{num(front_eave[0])} {num(front_eave[1])}L{num(apex[0])} {num(apex[1])}L{num(rear_eave[0])} {num(rear_eave[1])}",
               trim, BUILDING_LINE)
    return apex, back


def window(svg, face, u0, v0, u1, v1, frame=P.WHITE, glass="#bfe6ff", lit=False):
    svg.flat(face_rect(face, u0, v0, u1, v1, 0.02), frame)
    g = face_rect(face, u0 + 0.025, v0 + 0.05, u1 - 0.025, v1 - 0.05, 0.01)
    svg.flat(g, "#ffe9a8" if lit else glass, line_width=BUILDING_LINE * 0.6)
    mu, mv = (u0 + u1) / 2, (v0 + v1) / 2
    p0, p1 = face(mu, v0 + 0.05), face(mu, v1 - 0.05)
    q0, q1 = face(u0 + 0.025, mv), face(u1 - 0.025, mv)
    svg.stroke(f"M{num(p0[0])} {num(p0[1])}L{num(p1[0])} {num(p1[1])}M{num(q0[0])} {num(q0[1])}L{num(q1[0])} {num(q1[1])}",
               frame, BUILDING_LINE * 0.8)


def door(svg, face, u0, u1, v1, colour=P.WOOD):
    shape = face_arch(face, u0, 0, u1, v1)
    svg.shaded(shape, colour, anchor=(0.3, 0.2))
    knob = face(u1 - (u1 - u0) * 0.22, v1 * 0.45)
    svg.flat(ellipse(knob[0], knob[1], 6), P.GOLD, line_width=3)


def coin_badge(svg, x, y, r):
    svg.shaded(ellipse(x, y, r), P.GOLD, anchor=(0.3, 0.3))
    svg.fill(ellipse(x, y, r * 0.62), P.darker(P.GOLD, 0.12), opacity=0.7)
    svg.stroke(f"M{num(x)} {num(y - r * 0.38)}L{num(x)} {num(y + r * 0.38)}", P.lighter(P.GOLD, 0.5), r * 0.22)


def ground_shadow(svg, box, grow=0.12):
    svg.fill(box.footprint(grow), P.SHADOW, opacity=0.14)


def chimney(svg, x, y, w, h, colour="#d98f7a"):
    svg.shaded(rounded_rect(x, y, w, h, 4), colour, anchor=(0.2, 0.2))
    svg.flat(rounded_rect(x - 5, y - 8, w + 10, 14, 5), P.darker(colour, 0.08))


def house(level):
    svg = Svg(512, 512)
    svg.line = BUILDING_LINE
    fit = {1: 0.98, 2: 0.84, 3: 0.74}[level]
    svg.begin(transform=scale_about(256, 500, fit))
    if level == 1:
        box = Box(262, 470, 1.25, 1.45, 120, 150)
        ground_shadow(svg, box)
        chimney(svg, 318, 180, 30, 70)
        apex, back = gable(svg, box, "#fff1d6", "#f08a7e", 120)
        door(svg, box.left, 0.36, 0.64, 0.78)
        window(svg, box.right, 0.25, 0.35, 0.55, 0.8)
        window(svg, box.right, 0.66, 0.35, 0.9, 0.8)
        coin_badge(svg, apex[0], apex[1] + 52, 22)
    elif level == 2:
        base = Box(262, 480, 1.55, 1.7, 46, 150)
        ground_shadow(svg, base)
        svg.flat(base.right_wall(), P.shade("#d9d2c6"))
        svg.flat(base.left_wall(), "#e6dfd2")
        for u in (0.2, 0.5, 0.8):
            p = base.left(u, 0.5)
            svg.fill(ellipse(p[0], p[1], 14, 9), "#cfc6b6")
        box = Box(262, 434, 1.55, 1.7, 150, 150)
        chimney(svg, 336, 118, 32, 80, "#c9a27a")
        apex, back = gable(svg, box, "#fff6e6", "#7fb2e5", 130)
        door(svg, box.left, 0.38, 0.62, 0.62, "#e08a6a")
        window(svg, box.left, 0.1, 0.3, 0.3, 0.62)
        window(svg, box.left, 0.7, 0.3, 0.9, 0.62)
        window(svg, box.right, 0.18, 0.3, 0.44, 0.75, lit=True)
        window(svg, box.right, 0.58, 0.3, 0.84, 0.75)
        for u0 in (0.18, 0.58):
            svg.flat(face_rect(box.right, u0 - 0.02, 0.18, u0 + 0.28, 0.28, 0.02), P.WOOD)
            for k in range(3):
                p = box.right(u0 + 0.04 + k * 0.09, 0.3)
                svg.flat(ellipse(p[0], p[1] - 6, 9), ("#ff8fab", "#ffd45a", "#ffb3c8")[k], line_width=3)
        coin_badge(svg, apex[0], apex[1] + 56, 26)
    else:
        box = Box(250, 486, 1.7, 1.75, 230, 148)
        ground_shadow(svg, box)
        tower = Box(box.left(0.82, 0)[0] + 4, box.left(0.82, 0)[1], 0.5, 0.5, 330, 148)
        apex, back = gable(svg, box, "#fff3e4", "#b79ae6", 120)
        # A round tower at the back left with a pointed roof and a gold flag.
        svg.flat(tower.right_wall(), P.shade("#ffe7d1"))
        svg.flat(tower.left_wall(), "#ffe7d1")
        top_l, top_r = tower.left(1, 1), tower.right(1, 1)
        front = tower.left(0, 1)
        peak = ((top_l[0] + top_r[0]) / 2, front[1] - 130)
        svg.shaded(polygon([top_l, front, peak]), "#b79ae6", anchor=(0.2, 0.2))
        svg.flat(polygon([front, top_r, peak]), P.shade("#b79ae6"))
        svg.stroke(f"M{num(peak[0])} {num(peak[1])}L{num(peak[0])} {num(peak[1] - 50)}", P.WOOD_DARK, 6)
        svg.flat(polygon([(peak[0], peak[1] - 50), (peak[0] + 40, peak[1] - 40), (peak[0], peak[1] - 28)]), P.GOLD)
        window(svg, tower.left, 0.3, 0.6, 0.7, 0.8, lit=True)
        # The main house: a second storey line, big door with steps, many windows.
        for u0 in (0.08, 0.7):
            window(svg, box.left, u0, 0.58, u0 + 0.2, 0.86)
        door(svg, box.left, 0.36, 0.64, 0.5, "#e08a6a")
        for v in (0.52,):
            a, b = box.right(0, v), box.right(1, v)
            svg.stroke(f"M{num(a[0])} {num(a[1])}L{num(b[0])} {num(b[1])}", P.line("#fff3e4"), BUILDING_LINE)
        for u0 in (0.1, 0.4, 0.7):
            window(svg, box.right, u0, 0.1, u0 + 0.2, 0.42, lit=u0 == 0.4)
            window(svg, box.right, u0, 0.6, u0 + 0.2, 0.9)
        steps = [box.ground(u, -0.08) for u in (0.3, 0.7)]
        svg.flat(polygon([box.left(0.3, 0), box.left(0.7, 0), (steps[1][0] - 10, steps[1][1] + 18), (steps[0][0] - 10, steps[0][1] + 18)]), "#e6dfd2")
        coin_badge(svg, apex[0], apex[1] + 60, 30)
        for x, y, s in ((60, 150, 22), (470, 120, 18), (480, 260, 14)):
            svg.flat(sparkle(x, y, s), "#fff2a8", line_colour=P.line(P.GOLD), line_width=4)
    svg.end()
    return svg


def windmill(blades=True):
    svg = Svg(512, 512)
    svg.line = BUILDING_LINE
    svg.fill(ellipse(256, 470, 130, 26), P.SHADOW, opacity=0.14)
    wall = "#fff1dc"
    left = polygon([(166, 462), (256, 482), (238, 176), (196, 168)])
    right = polygon([(256, 482), (340, 456), (306, 168), (238, 176)])
    svg.flat(right, P.shade(wall))
    svg.shaded(left, wall, anchor=(0.2, 0.2), depth=0.96)
    cap = blob([(182, 178), (196, 120), (252, 84), (312, 118), (324, 176), (252, 190)], 0.8)
    svg.shaded(cap, "#f08a7e", anchor=(0.3, 0.2))
    door(svg, lambda u, v: (200 + u * 50, 470 - v * 110 + u * 12), 0.1, 0.9, 0.9)
    window(svg, lambda u, v: (262 + u * 40, 330 - v * 60 - u * 8), 0.0, 0.0, 1.0, 1.0)
    if blades:
        draw_blades(svg, 256, 168, 150)
    return svg


def draw_blades(svg, cx, cy, length):
    sail = "#fffaf0"
    for i in range(4):
        svg.begin(transform=rotate_about(20 + i * 90, cx, cy))
        svg.flat(rounded_rect(cx - 6, cy - length, 12, length, 6), P.WOOD_DARK)
        svg.flat(rounded_rect(cx + 4, cy - length + 6, 34, length - 40, 6), sail, line_colour=P.line("#e8d8c0"))
        for k in range(1, 4):
            y = cy - length + 6 + k * (length - 40) / 4
            svg.stroke(f"M{cx + 6} {num(y)}H{cx + 36}", P.line("#e8d8c0"), 3.5)
        svg.end()
    svg.shaded(ellipse(cx, cy, 16), P.WOOD, anchor=(0.3, 0.3))


def windmill_blades():
    svg = Svg(512, 512)
    svg.line = BUILDING_LINE
    draw_blades(svg, 256, 256, 230)
    return svg


def shop():
    svg = Svg(512, 512)
    svg.line = BUILDING_LINE
    svg.begin(transform=scale_about(256, 500, 0.88))
    box = Box(250, 476, 1.5, 1.6, 170, 150)
    ground_shadow(svg, box)
    apex, back = gable(svg, box, "#fff6e6", "#8fd0a8", 110)
    # Striped awning over the counter on the right wall.
    for i in range(6):
        u0, u1 = 0.08 + i * 0.14, 0.08 + (i + 1) * 0.14
        colour = "#ff8fa3" if i % 2 == 0 else P.WHITE
        pts = [box.right(u0, 0.78), box.right(u1, 0.78), (box.right(u1, 0.52)[0] - 8, box.right(u1, 0.52)[1] + 26),
               (box.right(u0, 0.52)[0] - 8, box.right(u0, 0.52)[1] + 26)]
        svg.flat(polygon(pts), colour, line_colour=P.line("#ff8fa3"), line_width=4)
    svg.flat(face_rect(box.right, 0.08, 0.0, 0.92, 0.34, 0.01), P.WOOD)
    for k, col in enumerate(("#ff9e5e", "#ff6f84", "#ffd45a", "#8fd46a")):
        p = box.right(0.18 + k * 0.2, 0.42)
        svg.flat(ellipse(p[0], p[1], 16, 12), col, line_width=4)
    door(svg, box.left, 0.34, 0.66, 0.72, "#8fd0a8")
    # Sign board with a coin.
    sx, sy = apex[0] + 4, apex[1] + 70
    svg.flat(rounded_rect(sx - 36, sy - 26, 72, 52, 12), P.CREAM)
    coin_badge(svg, sx, sy, 18)
    svg.end()
    return svg


def storagebox():
    svg = Svg(256, 256)
    box = Box(134, 228, 0.86, 0.62, 78, 120)
    svg.fill(box.footprint(0.1), P.SHADOW, opacity=0.14)
    wood = "#d9a06a"
    svg.flat(box.right_wall(), P.shade(wood))
    svg.shaded(box.left_wall(), wood, anchor=(0.2, 0.2), depth=0.95)
    lid = Box(box.g[0], box.g[1] - 78, 0.86, 0.62, 26, 120)
    svg.flat(lid.right_wall(), P.shade(P.darker(wood, 0.06)))
    svg.flat(lid.left_wall(), P.darker(wood, 0.06))
    svg.shaded(lid.top_face(), P.lighter(wood, 0.12), anchor=(0.2, 0.2), depth=0.95)
    for face in (box.left, box.right):
        for u in (0.04, 0.96):
            a, b = face(u, 0), face(u, 1)
            svg.stroke(f"M{num(a[0])} {num(a[1])}L{num(b[0])} {num(b[1])}", "#b8b1c9", 9)
        a, b = face(0, 0.5), face(1, 0.5)
        svg.stroke(f"M{num(a[0])} {num(a[1])}L{num(b[0])} {num(b[1])}", P.line(wood), 4)
    lock = box.left(0.5, 0.95)
    svg.flat(rounded_rect(lock[0] - 11, lock[1] - 6, 22, 24, 5), P.GOLD, line_width=4)
    svg.fill(ellipse(lock[0], lock[1] + 5, 3.5), P.INK)
    return svg


def cloud_picture(variant):
    svg = Svg(512, 256)
    cw, ch = [(420, 170), (360, 150), (460, 130)][variant - 1]
    shape = cloud(256, 132, cw, ch)
    svg.fill(shape, "#dfe9f5", transform=f"translate(10 10)")
    svg.shaded(shape, "#ffffff", anchor=(0.3, 0.2), depth=0.93, glint=(200, 100), line_colour="#c9d8ea", line_width=6)
    return svg


# ---------------------------------------------------------------------------------------------
# Islands. One picture per island level, in world units; the rect each covers is ISLAND_RECTS.

ISLAND_K = 20.0      # picture units per world unit
ISLAND_MARGIN = 7.0  # world units of grass, sand and shallow water around the lattice


def lattice_corners(level):
    n = 8 + 2 * level
    a, b = (0.958, -0.606), (-0.915, -0.652)
    hs = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
    hd = ((a[0] - b[0]) / 2, (a[1] - b[1]) / 2)

    def centre(r, c):
        return (a[0] * (c + 1) + b[0] * r, a[1] * (c + 1) + b[1] * r)

    top = centre(0, 0)
    right = centre(0, n - 1)
    left = centre(n - 1, 0)
    bottom = centre(n - 1, n - 1)
    return [(top[0] - hs[0], top[1] - hs[1]), (right[0] + hd[0], right[1] + hd[1]),
            (bottom[0] + hs[0], bottom[1] + hs[1]), (left[0] - hd[0], left[1] - hd[1])]


def island_rect(level):
    pts = lattice_corners(level)
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    x0, x1 = min(xs) - ISLAND_MARGIN, max(xs) + ISLAND_MARGIN
    y0, y1 = min(ys) - ISLAND_MARGIN, max(ys) + ISLAND_MARGIN
    return ((x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0)


def _expanded(pts, cx, cy, grow):
    out = []
    for x, y in pts:
        dx, dy = x - cx, y - cy
        d = math.hypot(dx, dy)
        out.append((x + dx / d * grow, y + dy / d * grow))
    return out


def _rounded_outline(pts, grow, wobble, seed, steps=10):
    """A soft island outline around the lattice diamond: edge points pushed out with a wobble."""
    rnd = random.Random(seed)
    cx = sum(p[0] for p in pts) / 4
    cy = sum(p[1] for p in pts) / 4
    ring = []
    for i in range(4):
        p, q = pts[i], pts[(i + 1) % 4]
        for k in range(steps):
            t = k / steps
            ring.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
    out = []
    for x, y in ring:
        dx, dy = x - cx, y - cy
        d = math.hypot(dx, dy)
        g = grow + rnd.uniform(-wobble, wobble)
        out.append((x + dx / d * g, y + dy / d * g))
    return out


def round_tree(svg, x, y, s, colour=P.LEAF):
    svg.fill(ellipse(x + 6 * s, y + 2 * s, 34 * s, 10 * s), P.SHADOW, opacity=0.15)
    svg.flat(rounded_rect(x - 7 * s, y - 34 * s, 14 * s, 36 * s, 5 * s), P.WOOD)
    crown = blob([(x - 38 * s, y - 46 * s), (x - 30 * s, y - 84 * s), (x, y - 104 * s), (x + 32 * s, y - 86 * s),
                  (x + 40 * s, y - 48 * s), (x, y - 30 * s)], 0.9)
    svg.shaded(crown, colour, anchor=(0.3, 0.2), depth=0.9)


def palm(svg, x, y, s):
    svg.fill(ellipse(x + 10 * s, y + 2 * s, 30 * s, 8 * s), P.SHADOW, opacity=0.15)
    trunk = f"M{num(x)} {num(y)}Q{num(x - 6 * s)} {num(y - 50 * s)} {num(x + 14 * s)} {num(y - 96 * s)}"
    svg.stroke(trunk, P.line(P.WOOD), 20 * s)
    svg.stroke(trunk, P.WOOD, 12 * s)
    tx, ty = x + 14 * s, y - 96 * s
    for ang in (-160, -120, -60, -20, 30, 150):
        a = math.radians(ang)
        ex, ey = tx + math.cos(a) * 52 * s, ty + math.sin(a) * 34 * s + 10 * s
        leaf = blob([(tx, ty), ((tx + ex) / 2 + 8 * s * math.sin(a), (ty + ey) / 2 - 12 * s), (ex, ey),
                     ((tx + ex) / 2, (ty + ey) / 2 + 4 * s)], 0.9)
        svg.shaded(leaf, "#7fcf6a", anchor=(0.3, 0.2), glint=((tx + ex) / 2, (ty + ey) / 2 - 4 * s))
    svg.flat(ellipse(tx, ty + 4 * s, 7 * s), P.WOOD_DARK, line_width=2.5 * s)


def bush(svg, x, y, s, colour="#94d477"):
    svg.shaded(blob([(x - 26 * s, y), (x - 24 * s, y - 20 * s), (x - 4 * s, y - 32 * s), (x + 20 * s, y - 26 * s),
                     (x + 28 * s, y - 4 * s), (x, y + 4 * s)], 0.9), colour, anchor=(0.3, 0.2))


def flower(svg, x, y, s, colour):
    for i in range(5):
        a = math.radians(i * 72)
        svg.fill(ellipse(x + math.cos(a) * 5 * s, y + math.sin(a) * 5 * s, 4.5 * s), colour)
    svg.fill(ellipse(x, y, 3.5 * s), "#ffd45a")


def rock(svg, x, y, s):
    svg.shaded(blob([(x - 20 * s, y), (x - 14 * s, y - 16 * s), (x + 6 * s, y - 20 * s), (x + 22 * s, y - 6 * s),
                     (x + 14 * s, y + 4 * s)], 0.9), "#c9c4cf", anchor=(0.3, 0.2))


def island(level):
    cx, cy, w, h = island_rect(level)
    k = ISLAND_K
    x0, y0 = cx - w / 2, cy + h / 2     # world top-left (y up)
    svg = Svg(w * k, h * k)
    line = 0.04 * k      # the house line weight in world units
    svg.line = line

    def to_pic(p):
        return ((p[0] - x0) * k, (y0 - p[1]) * k)

    corners = [to_pic(p) for p in lattice_corners(level)]
    svg.fill(rounded_rect(0, 0, w * k, h * k, 0), P.SKY)
    deep = _rounded_outline(corners, 5.6 * k, 0.5 * k, level * 11)
    shallow = _rounded_outline(corners, 4.4 * k, 0.45 * k, level * 13)
    sand = _rounded_outline(corners, 3.4 * k, 0.35 * k, level * 17)
    grass = _rounded_outline(corners, 2.2 * k, 0.25 * k, level * 19)
    svg.fill(blob(deep, 1.0), P.SEA)
    svg.fill(blob(shallow, 1.0), P.SEA_SHALLOW)
    svg.stroke(blob(shallow, 1.0).d, "#ffffff", line * 1.5, opacity=0.55)
    svg.flat(blob(sand, 1.0), P.SAND, line_colour=P.line(P.SAND), line_width=line)
    # The cliff-like lip of the grass: a darker band below the grass edge reads as height.
    svg.fill(blob(grass, 1.0), P.GRASS_DARK, transform=f"translate(0 {num(0.35 * k)})")
    svg.flat(blob(grass, 1.0), P.GRASS, line_colour=P.line(P.GRASS), line_width=line)
    svg.fill(polygon(corners), P.lighter(P.GRASS, 0.08))

    # Scenery on the grass and sand border, never on the lattice itself.
    rnd = random.Random(level * 101)
    ccx = sum(p[0] for p in corners) / 4
    ccy = sum(p[1] for p in corners) / 4
    ring_grass = _expanded(corners, ccx, ccy, 1.2 * k)
    ring_sand = _expanded(corners, ccx, ccy, 2.9 * k)
    items = []
    count = 10 + level * 6
    for i in range(count):
        side = i % 4
        p, q = ring_grass[side], ring_grass[(side + 1) % 4]
        t = (i // 4 + rnd.uniform(0.2, 0.8)) / (count / 4)
        x, y = p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t
        items.append((y, "tree" if rnd.random() < 0.55 else "bush", x))
    for i in range(4 + level * 2):
        side = i % 4
        p, q = ring_sand[side], ring_sand[(side + 1) % 4]
        t = rnd.uniform(0.15, 0.85)
        x, y = p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t
        items.append((y, "palm" if i % 2 == 0 else "rock", x))
    for y, kind, x in sorted(items):
        s = k / 55
        if kind == "tree":
            round_tree(svg, x, y, s * rnd.uniform(0.9, 1.15), rnd.choice(("#9ad877", "#8fd46a", "#b3e38a", "#ffc4d6")))
        elif kind == "bush":
            bush(svg, x, y, s)
            for j in range(3):
                flower(svg, x + rnd.uniform(-20, 20) * s, y - rnd.uniform(4, 20) * s, s,
                       rnd.choice(("#ff8fab", "#ffffff", "#ffd45a", "#b9a3e8")))
        elif kind == "palm":
            palm(svg, x, y, s * 1.1)
        else:
            rock(svg, x, y, s * 1.2)
    for i in range(3 + level):
        p = shallow[rnd.randrange(len(shallow))]
        svg.stroke(f"M{num(p[0] - 10)} {num(p[1])}q5 -4 10 0t10 0", "#ffffff", line * 1.2, opacity=0.8)
    return svg


def edit_outline():
    # One side of the placeable field's outline in edit mode: a bright rounded bar, stretched
    # along each edge of the lattice.
    svg = Svg(400, 24)
    svg.fill(rounded_rect(2, 2, 396, 20, 10), "#ffffff")
    svg.fill(rounded_rect(12, 9, 376, 6, 3), "#fff3c4")
    return svg


# ---------------------------------------------------------------------------------------------


def generate(write):
    write("world/tile", tile())
    write("world/edit_outline", edit_outline())
    write("world/tile_watered", tile_watered())
    for level in (1, 2, 3):
        write(f"world/house{level}", house(level))
    write("world/windmill", windmill())
    write("world/windmill_tower", windmill(blades=False))
    write("world/windmill_blades", windmill_blades())
    write("world/shop", shop())
    write("world/storagebox", storagebox())
    for variant in (1, 2, 3):
        write(f"world/cloud{variant}", cloud_picture(variant))
    for level in range(1, 6):
        write(f"world/island{level}", island(level))
