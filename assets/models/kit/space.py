"""Vectors and affine maps. x is right, y up and z forward; angles are in degrees."""

import math

# A map is the images of the three axes and of the origin.
IDENTITY = ((1, 0, 0), (0, 1, 0), (0, 0, 1), (0, 0, 0))


def sin(degrees):
    return math.sin(math.radians(degrees))


def cos(degrees):
    return math.cos(math.radians(degrees))


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def times(a, k):
    return (a[0] * k, a[1] * k, a[2] * k)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def unit(a):
    return times(a, 1 / (math.hypot(*a) or 1))


def triple(size):
    return size if isinstance(size, tuple) else (size, size, size)


def direction(matrix, v):
    (a, b, c), (d, e, f), (g, h, i), _ = matrix
    x, y, z = v
    return (a * x + d * y + g * z, b * x + e * y + h * z, c * x + f * y + i * z)


def compose(outer, inner):
    x, y, z, origin = (direction(outer, column) for column in inner)
    return (x, y, z, add(origin, outer[3]))


def translation(x, y, z):
    return IDENTITY[:3] + ((x, y, z),)


def scaling(x, y, z):
    return ((x, 0, 0), (0, y, 0), (0, 0, z), (0, 0, 0))


def rotation(x, y, z):
    """Turns about z (right side up), then x (top forward), then y (face to the right), as the engine does."""
    sx, cx, sy, cy, sz, cz = sin(x), cos(x), sin(y), cos(y), sin(z), cos(z)
    return ((cy * cz + sy * sx * sz, cx * sz, cy * sx * sz - sy * cz),
            (sy * sx * cz - cy * sz, cx * cz, sy * sz + cy * sx * cz),
            (sy * cx, -sx, cy * cx), (0, 0, 0))


def quaternion(x, y, z):
    """The turn of `rotation` as (x, y, z, w)."""
    sx, cx, sy, cy, sz, cz = sin(x / 2), cos(x / 2), sin(y / 2), cos(y / 2), sin(z / 2), cos(z / 2)
    return (cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
            cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz)
