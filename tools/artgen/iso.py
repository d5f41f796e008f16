"""Isometric helpers on the field lattice's own angle.

The lattice steps are A = (0.958, -0.606) and B = (-0.915, -0.652) world units (y up). In a
picture (y down) they become A = (0.958, 0.606) and B = (-0.915, 0.652), scaled by the picture's
units per world unit. A box stands on its front (lowest) ground corner G; its left wall runs from
G back along -A, its right wall back along -B.
"""

import math

from svgkit import polygon

A = (0.958, 0.606)
B = (-0.915, 0.652)


class Box:
    def __init__(self, gx, gy, la, lb, h, k):
        """Front ground corner (gx, gy), lengths along A and B in world units, height h in
        picture units, k picture units per world unit."""
        self.g = (gx, gy)
        self.a = (A[0] * la * k, A[1] * la * k)
        self.b = (B[0] * lb * k, B[1] * lb * k)
        self.h = h

    def left(self, u, v):
        """A point on the left wall: u from the front edge (0) to the back (1), v from the
        ground (0) to the top of the wall (1)."""
        return (self.g[0] - self.a[0] * u, self.g[1] - self.a[1] * u - self.h * v)

    def right(self, u, v):
        return (self.g[0] - self.b[0] * u, self.g[1] - self.b[1] * u - self.h * v)

    def top(self, u, w):
        """A point on the top face: u along the left wall, w along the right wall."""
        return (self.g[0] - self.a[0] * u - self.b[0] * w, self.g[1] - self.a[1] * u - self.b[1] * w - self.h)

    def ground(self, u, w):
        return (self.g[0] - self.a[0] * u - self.b[0] * w, self.g[1] - self.a[1] * u - self.b[1] * w)

    def left_wall(self):
        return polygon([self.left(0, 0), self.left(1, 0), self.left(1, 1), self.left(0, 1)])

    def right_wall(self):
        return polygon([self.right(0, 0), self.right(1, 0), self.right(1, 1), self.right(0, 1)])

    def top_face(self):
        return polygon([self.top(0, 0), self.top(1, 0), self.top(1, 1), self.top(0, 1)])

    def footprint(self, grow=0.0):
        return polygon([self.ground(-grow, -grow), self.ground(1 + grow, -grow), self.ground(1 + grow, 1 + grow),
                        self.ground(-grow, 1 + grow)])


def face_rect(face, u0, v0, u1, v1, r=0.0, steps=5):
    """A rectangle (rounded by r, in face units) drawn flat on a wall."""
    pts = []
    if r <= 0:
        corners = [(u0, v0), (u1, v0), (u1, v1), (u0, v1)]
        return polygon([face(u, v) for u, v in corners])
    rv = r * 1.6  # walls are taller in v than wide in u; keep the rounding looking even
    centres = [(u1 - r, v1 - rv, 0), (u0 + r, v1 - rv, 90), (u0 + r, v0 + rv, 180), (u1 - r, v0 + rv, 270)]
    for cu, cv, start in centres:
        for i in range(steps + 1):
            a = math.radians(start + 90 * i / steps)
            pts.append(face(cu + r * math.cos(a), cv + rv * math.sin(a)))
    return polygon(pts)


def face_arch(face, u0, v0, u1, v1, steps=8):
    """A door shape: straight sides, round top."""
    pts = [face(u0, v0), face(u1, v0)]
    mid, rad = (u0 + u1) / 2, (u1 - u0) / 2
    top = v1 - rad * 1.4
    for i in range(steps + 1):
        a = math.radians(180 * i / steps)
        pts.append(face(mid + rad * math.cos(a), top + rad * 1.4 * math.sin(a)))
    return polygon(pts)
