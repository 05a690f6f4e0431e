"""Level shapes that floors are painted with. Outlines are (x, z) points that run from the front to the right."""

import math
from functools import lru_cache

from kit.shape import Shape
from kit.space import cos, sin


class Sheet:
    """A mesh of level convex faces. A paint that fades follows `share(x, z)`."""

    def __init__(self, faces, share=lambda x, z: 0):
        numbers = {}
        self.indices = [numbers.setdefault(point, len(numbers))
                        for face in faces for i in range(1, len(face) - 1) for point in (face[0], face[i], face[i + 1])]
        self.vertices = [((x, 0, z), (0, 1, 0), share(x, z)) for x, z in numbers]


def mottle(x, z):
    """Smooth, irregular and between 0 and 1."""
    waves = math.sin(x * 0.31 + 2 * math.sin(z * 0.17)) + math.sin(z * 0.27 + 1.7 * math.sin(x * 0.21 + 1))
    return 0.5 + waves / 4


def flat(paint, *faces):
    return Shape.of(Sheet(faces, mottle), paint)


def rectangle(x, z, width, depth):
    left, right, near, far = x - width / 2, x + width / 2, z - depth / 2, z + depth / 2
    return ((left, far), (right, far), (right, near), (left, near))


def tile(x, z, width, depth, cut):
    """A rectangle without its corners."""
    a, b = width / 2, depth / 2
    half = ((a - cut, b), (a, b - cut), (a, cut - b), (a - cut, -b))
    return tuple((x + u, z + v) for u, v in half) + tuple((x - u, z - v) for u, v in half)


def contour(radius, n=24, square=2, wobble=0, phase=0):
    """A circle, which a `square` above 2 pushes toward a square."""
    points = []
    for i in range(n):
        angle = 360 * i / n
        reach = radius / (abs(sin(angle)) ** square + abs(cos(angle)) ** square) ** (1 / square)
        reach += wobble * (sin(angle * 3 + phase) + 0.6 * sin(angle * 5 + phase * 2)
                           + (0.5 * sin(angle * 13) if n > 40 else 0))
        points.append((reach * sin(angle), reach * cos(angle)))
    return tuple(points)


def scaled(outline, share):
    return tuple((x * share, z * share) for x, z in outline)


def between(inner, outer):
    return [(inner[i - 1], outer[i - 1], outer[i], inner[i]) for i in range(len(inner))]


def filled(paint, outline, rings=1):
    """Fills an outline round the origin. More rings give the mottle more points to show on."""
    levels = [scaled(outline, (ring + 1) / rings) for ring in range(rings)]
    faces = [((0, 0), levels[0][i - 1], levels[0][i]) for i in range(len(outline))]
    return flat(paint, *faces, *(face for pair in zip(levels, levels[1:]) for face in between(*pair)))


@lru_cache(None)
def blob(paint, phase=0, n=16):
    """A rounded patch of radius 1."""
    return filled(paint, contour(1, n, wobble=0.1, phase=phase * 67))


def ring(paint, radius, width, n=48, square=2):
    return flat(paint, *between(contour(radius - width, n, square), contour(radius, n, square)))


def star(paint, outer, inner, points):
    return filled(paint, tuple((x * (inner if i % 2 else outer), z * (inner if i % 2 else outer))
                               for i, (x, z) in enumerate(contour(1, points * 2))))


def stroke(paint, points, width, taper=True):
    """A line through (x, z) points, which comes to a point at both ends when it tapers."""
    sides, last = [], len(points) - 1
    for i, (x, z) in enumerate(points):
        (ax, az), (bx, bz) = points[max(i - 1, 0)], points[min(i + 1, last)]
        half = width / 2 * (sin(180 * i / last) ** 0.6 if taper and 0 < i < last else not taper) / math.hypot(bx - ax,
                                                                                                              bz - az)
        dx, dz = (bz - az) * half, (ax - bx) * half
        sides.append(((x - dx, z - dz), (x + dx, z + dz)))
    return flat(paint, *((a[0], b[0], b[1], a[1]) for a, b in zip(sides, sides[1:])))


def band(paint, line, start, depth):
    """The strip that lies from `start` to `start` + `depth` beyond a line of (x, z) points running to the right."""
    return flat(paint, *(((x, z + start + depth), (u, v + start + depth), (u, v + start), (x, z + start))
                         for (x, z), (u, v) in zip(line, line[1:])))
