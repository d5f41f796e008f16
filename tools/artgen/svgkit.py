"""A tiny SVG writer for the game's art.

SDL2_image draws our pictures with a small built-in SVG renderer: paths, basic shapes, strokes,
groups, transforms and opacity work; text, filters, CSS and clipping do not, and gradients only
in user-space units. So everything here is written as plain attributes, and the soft shading of
the house style is built from stacked fills instead of gradients.
"""

import math

import palette


def num(value):
    """Short, stable number text: at most two decimals, no trailing zeros."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def _attrs(attrs):
    parts = []
    for key, value in attrs.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = num(value)
        parts.append(f'{name}="{value}"')
    return (" " + " ".join(parts)) if parts else ""


class Shape:
    """A closed outline as path data plus its bounding box (x0, y0, x1, y1)."""

    def __init__(self, d, bbox):
        self.d = d
        self.bbox = bbox

    @property
    def width(self):
        return self.bbox[2] - self.bbox[0]

    @property
    def height(self):
        return self.bbox[3] - self.bbox[1]

    def point(self, fx, fy):
        """A point inside the box, as fractions of its width and height."""
        x0, y0, x1, y1 = self.bbox
        return (x0 + (x1 - x0) * fx, y0 + (y1 - y0) * fy)


def ellipse(cx, cy, rx, ry=None):
    ry = rx if ry is None else ry
    d = (f"M{num(cx - rx)} {num(cy)}A{num(rx)} {num(ry)} 0 1 0 {num(cx + rx)} {num(cy)}"
         f"A{num(rx)} {num(ry)} 0 1 0 {num(cx - rx)} {num(cy)}Z")
    return Shape(d, (cx - rx, cy - ry, cx + rx, cy + ry))


def rounded_rect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    d = (f"M{num(x + r)} {num(y)}H{num(x + w - r)}A{num(r)} {num(r)} 0 0 1 {num(x + w)} {num(y + r)}"
         f"V{num(y + h - r)}A{num(r)} {num(r)} 0 0 1 {num(x + w - r)} {num(y + h)}"
         f"H{num(x + r)}A{num(r)} {num(r)} 0 0 1 {num(x)} {num(y + h - r)}"
         f"V{num(y + r)}A{num(r)} {num(r)} 0 0 1 {num(x + r)} {num(y)}Z")
    return Shape(d, (x, y, x + w, y + h))


def polygon(points):
    d = "M" + "L".join(f"{num(x)} {num(y)}" for x, y in points) + "Z"
    return Shape(d, _bbox(points))


def blob(points, tension=1.0):
    """A smooth closed curve through the points (Catmull-Rom turned into cubic Beziers)."""
    n = len(points)
    d = f"M{num(points[0][0])} {num(points[0][1])}"
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        d += f"C{num(c1[0])} {num(c1[1])} {num(c2[0])} {num(c2[1])} {num(p2[0])} {num(p2[1])}"
    return Shape(d + "Z", _bbox(points))


def star(cx, cy, outer, inner, points=5, rotation=-90.0, round_=True):
    pts = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(rotation + i * 180.0 / points)
        pts.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return blob(pts, 0.35) if round_ else polygon(pts)


def heart(cx, cy, size):
    s = size
    d = (f"M{num(cx)} {num(cy + s * 0.9)}"
         f"C{num(cx - s * 1.25)} {num(cy + s * 0.1)} {num(cx - s * 0.95)} {num(cy - s * 0.95)} {num(cx)} {num(cy - s * 0.35)}"
         f"C{num(cx + s * 0.95)} {num(cy - s * 0.95)} {num(cx + s * 1.25)} {num(cy + s * 0.1)} {num(cx)} {num(cy + s * 0.9)}Z")
    return Shape(d, (cx - s, cy - s * 0.8, cx + s, cy + s * 0.9))


def _bbox(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return (min(xs), min(ys), max(xs), max(ys))


def scale_about(x, y, sx, sy=None):
    sy = sx if sy is None else sy
    return f"translate({num(x)} {num(y)}) scale({num(sx)} {num(sy)}) translate({num(-x)} {num(-y)})"


def rotate_about(angle, x, y):
    return f"rotate({num(angle)} {num(x)} {num(y)})"


class Svg:
    """Collects elements and writes one SVG document."""

    def __init__(self, width, height, view=None):
        self.width = width
        self.height = height
        self.view = view or (0, 0, width, height)
        self.defs = []
        self.body = []
        self._depth = 0
        self.line = palette.LINE_ICON

    # -- raw elements -------------------------------------------------------------------------
    def element(self, tag, **attrs):
        self.body.append("  " * (self._depth + 1) + f"<{tag}{_attrs(attrs)}/>")

    def path(self, d, **attrs):
        self.element("path", d=d, **attrs)

    def circle(self, cx, cy, r, **attrs):
        self.element("circle", cx=float(cx), cy=float(cy), r=float(r), **attrs)

    def fill(self, shape, colour, **attrs):
        self.path(shape.d, fill=colour, **attrs)

    def stroke(self, d, colour, width=None, **attrs):
        """An open line in the house style: round caps and joins."""
        self.path(d, fill="none", stroke=colour, stroke_width=float(width or self.line),
                  stroke_linecap="round", stroke_linejoin="round", **attrs)

    def outline(self, shape, colour, width=None, **attrs):
        self.path(shape.d, fill="none", stroke=colour, stroke_width=float(width or self.line),
                  stroke_linejoin="round", **attrs)

    def begin(self, transform=None, opacity=None):
        self.body.append("  " * (self._depth + 1) + f"<g{_attrs({'transform': transform, 'opacity': opacity})}>")
        self._depth += 1

    def end(self):
        self._depth -= 1
        self.body.append("  " * (self._depth + 1) + "</g>")

    def user_gradient(self, ident, x1, y1, x2, y2, stops):
        """A linear gradient in user space (the only kind the game's renderer draws)."""
        lines = [f'    <linearGradient id="{ident}" gradientUnits="userSpaceOnUse" '
                 f'x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}">']
        for offset, colour in stops:
            lines.append(f'      <stop offset="{num(offset)}" stop-color="{colour}"/>')
        lines.append("    </linearGradient>")
        self.defs.extend(lines)
        return f"url(#{ident})"

    # -- house style ----------------------------------------------------------------------------
    def shaded(self, shape, colour, *, light=True, shade=True, line=True, anchor=(0.3, 0.25),
               depth=0.9, glint=None, line_colour=None, line_width=None):
        """A filled shape lit from the top left: shade towards the lower right, a soft highlight
        up left, then the darker outline on top so every piece keeps the same line weight."""
        ax, ay = shape.point(*anchor)
        if shade:
            self.fill(shape, palette.shade(colour))
            self.fill(shape, colour, transform=scale_about(ax, ay, depth))
        else:
            self.fill(shape, colour)
        if light:
            gx, gy = glint or shape.point(0.32, 0.26)
            rx = max(2.0, shape.width * 0.16)
            ry = max(1.5, shape.height * 0.1)
            self.path(ellipse(gx, gy, rx, ry).d, fill=palette.light(colour), opacity=0.8,
                      transform=rotate_about(-28, gx, gy))
        if line:
            self.outline(shape, line_colour or palette.line(colour), line_width)

    def flat(self, shape, colour, line=True, line_colour=None, line_width=None, **attrs):
        """A filled shape with the house outline and no lighting (small details)."""
        self.fill(shape, colour, **attrs)
        if line:
            self.outline(shape, line_colour or palette.line(colour), line_width, **attrs)

    def render(self):
        x, y, w, h = self.view
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(self.width)}" '
                f'height="{num(self.height)}" viewBox="{num(x)} {num(y)} {num(w)} {num(h)}">')
        out = [head]
        if self.defs:
            out.append("  <defs>")
            out.extend(self.defs)
            out.append("  </defs>")
        out.extend(self.body)
        out.append("</svg>")
        return "\n".join(out) + "\n"


def cloud(cx, cy, w, h):
    """A puffy cloud: a flat-ish base and three bumps of different sizes."""
    left, right, base = cx - w / 2, cx + w / 2, cy + h / 2
    r1, r2, r3 = h * 0.42, h * 0.56, h * 0.4
    x1, x2, x3 = left + w * 0.24, cx + w * 0.02, right - w * 0.22
    d = (f"M{num(left + h * 0.28)} {num(base)}"
         f"A{num(h * 0.3)} {num(h * 0.3)} 0 0 1 {num(x1 - r1 * 0.6)} {num(cy - h * 0.02)}"
         f"A{num(r1)} {num(r1)} 0 0 1 {num(x2 - r2 * 0.8)} {num(cy - h * 0.18)}"
         f"A{num(r2)} {num(r2)} 0 0 1 {num(x3 - r3 * 0.2)} {num(cy - h * 0.12)}"
         f"A{num(r3)} {num(r3)} 0 0 1 {num(right - h * 0.1)} {num(cy + h * 0.2)}"
         f"A{num(h * 0.3)} {num(h * 0.3)} 0 0 1 {num(right - h * 0.3)} {num(base)}Z")
    return Shape(d, (left, cy - h / 2, right, base))


def sparkle(cx, cy, size):
    """A four-point twinkle."""
    s, t = size, size * 0.28
    d = (f"M{num(cx)} {num(cy - s)}Q{num(cx + t)} {num(cy - t)} {num(cx + s)} {num(cy)}"
         f"Q{num(cx + t)} {num(cy + t)} {num(cx)} {num(cy + s)}"
         f"Q{num(cx - t)} {num(cy + t)} {num(cx - s)} {num(cy)}"
         f"Q{num(cx - t)} {num(cy - t)} {num(cx)} {num(cy - s)}Z")
    return Shape(d, (cx - s, cy - s, cx + s, cy + s))


def translate(shape, dx, dy):
    """The same closed outline moved; only works on shapes built from absolute commands."""
    import re
    tokens = re.findall(r"[A-Za-z]|-?\d+(?:\.\d+)?", shape.d)
    out, i, cmd, arg = [], 0, "", 0
    arity = {"M": 2, "L": 2, "C": 6, "Q": 4, "A": 7, "H": 1, "V": 1, "Z": 0}
    for tok in tokens:
        if tok.isalpha():
            cmd, arg = tok, 0
            out.append(tok)
            continue
        value = float(tok)
        if cmd == "H":
            value += dx
        elif cmd == "V":
            value += dy
        elif cmd == "A":
            if arg % 7 == 5:
                value += dx
            elif arg % 7 == 6:
                value += dy
        else:
            value += dx if arg % 2 == 0 else dy
        arg += 1
        out.append(num(value))
    d = ""
    for tok in out:
        d += tok if tok.isalpha() else ((" " if d and not d[-1].isalpha() else "") + tok)
    x0, y0, x1, y1 = shape.bbox
    return Shape(d, (x0 + dx, y0 + dy, x1 + dx, y1 + dy))
