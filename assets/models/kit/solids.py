"""The modelling vocabulary. Every solid takes its paint first; `n` is the number of sides."""

from contextlib import contextmanager
from functools import lru_cache

from kit.paint import dark, light
from kit.shape import Mesh, Shape, group
from kit.space import add, cos, cross, dot, sin, sub, times, triple, unit

SMOOTH = 62
FACETED = 0

_detail = [1.0]


@contextmanager
def coarser(share):
    """Round solids made meanwhile have that share of their sides, for figures seen from afar."""
    _detail.append(share)
    try:
        yield
    finally:
        _detail.pop()


def _sides(n, least=3):
    return max(min(n, least), round(n * _detail[-1]))


def _skin(rings, crease, capped=True):
    """Joins rings of equally many points, each running from the front to the right when the next is above it."""
    n = len(rings[0])
    faces = [(row * n + i, row * n + (i + 1) % n, (row + 1) * n + (i + 1) % n, (row + 1) * n + i)
             for row in range(len(rings) - 1) for i in range(n)]
    if capped:
        faces += [tuple(reversed(range(n))), tuple(range((len(rings) - 1) * n, len(rings) * n))]
    return Mesh([point for ring in rings for point in ring], faces, crease)


@lru_cache(None)
def _lathe(profile, n, crease, capped=True):
    return _skin([[(r * sin(360 * i / n), y, r * cos(360 * i / n)) for i in range(n)] for r, y in profile],
                 crease, capped)


def lathe(paint, profile, n=10, flat=False, capped=True):
    """Spins (radius, height) points, given from the foot upward, about the vertical axis."""
    return Shape.of(_lathe(tuple(profile), _sides(n), FACETED if flat else SMOOTH, capped), paint)


def _arc(start, steps):
    return tuple((cos(start + (90 - start) * i / steps), sin(start + (90 - start) * i / steps))
                 for i in range(steps + 1))


def ball(paint, radii, n=8, flat=False):
    # From afar it loses rings rather than sides, so that what lies over it keeps covering it.
    rings = _arc(-90, max(3, round(_sides(n) * 0.6)))
    return Shape.of(_lathe(rings, n, FACETED if flat else 89), paint).scale(*triple(radii))


def dome(paint, radii, n=10, start=0, flat=False):
    """The part of a ball above the latitude `start`."""
    return lathe(paint, _arc(start, max(2, round(n * (90 - start) / 320))), n, flat).scale(*triple(radii))


def cone(paint, radius, height, n=6, flat=False):
    return Shape.of(_lathe(((1, 0), (0, 4)), _sides(n), FACETED if flat else 91), paint).scale(radius, height / 4, radius)


def rod(paint, radius, height, n=8, flat=False):
    return lathe(paint, ((1, 0), (1, 1)), n, flat).scale(radius, height, radius)


def hoop(paint, radius, thickness, n=12, m=4):
    """A ring lying flat, with `m` sides to its wire."""
    wire = tuple((radius + thickness * cos(360 * i / m), thickness * sin(360 * i / m)) for i in range(m + 1))
    return Shape.of(_lathe(wire, _sides(n, 6), 100, False), paint)


def crystal(paint, radius, height, n=5):
    # Cut stones keep their facets from afar.
    return Shape.of(_lathe(((0.6, 0), (1, 0.68), (0, 1)), n, FACETED), paint).scale(radius, height, radius)


def jewel(paint, width, height=None, n=6):
    """A cut stone that faces forward."""
    facets = paint if isinstance(paint, tuple) else (dark(paint, 0.2), light(paint, 0.25))
    cut = Shape.of(_lathe(((1, 0), (0.55, 0.5)), n, FACETED), facets)
    return cut.turn(x=90).scale(width, height or width, width).glowing(0.15)


def spot(paint, width, height=None, n=8):
    """A thin oval that faces forward, for eyes and markings."""
    # Eyes keep their roundness from afar.
    cap = Shape.of(_lathe(((1, 0), (0, 0.12)), n, SMOOTH, False), paint)
    return cap.turn(x=90).scale(width, height or width, min(width, height or width))


@lru_cache(None)
def _box(x, y, z, bevel):
    def ring(inset, height):
        a, c, cut = x - inset, z - inset, bevel - inset
        corners = ((a - cut, c), (a, c - cut), (a, cut - c), (a - cut, -c))
        return [(u, height, v) for u, v in corners] + [(-u, height, -v) for u, v in corners]

    return _skin([ring(bevel, -y), ring(0, bevel - y), ring(0, y - bevel), ring(bevel, y)], FACETED)


def box(paint, width, height, depth, bevel=0):
    return Shape.of(_box(width / 2, height / 2, depth / 2, bevel), paint)


def _sweep(path, n):
    rings, side = [], None
    for i, (*centre, radius) in enumerate(path):
        ahead = unit(sub(path[min(i + 1, len(path) - 1)], path[max(i - 1, 0)]))
        side = side or ((0, 0, 1) if abs(ahead[2]) < 0.9 else (0, 1, 0))
        side = unit(sub(side, times(ahead, dot(side, ahead))))
        other = cross(ahead, side)
        rings.append([add(centre, add(times(side, radius * cos(360 * k / n)), times(other, radius * sin(360 * k / n))))
                      for k in range(n)])
    return rings


@lru_cache(None)
def _tube(path, n, crease):
    return _skin(_sweep(path, n), crease)


def tube(paint, *path, n=6, flat=False):
    """A limb, horn or tail through (x, y, z, radius) points."""
    return Shape.of(_tube(path, _sides(n, 4), FACETED if flat else 80), paint)


def striped_tube(paints, *path, n=6):
    """An open tube whose stretches take the paints in turn."""
    rings = _sweep(path, _sides(n, 4))
    return group(Shape.of(_skin(rings[i:i + 2], 80, capped=False), paints[i % len(paints)])
                 for i in range(len(rings) - 1))


@lru_cache(None)
def _blade(stations, thickness):
    rings = []
    for height, half, *shift in stations:
        x, z = sum(shift), thickness / 2 if half else 0
        rings.append([(x, height, z), (x + half, height, 0), (x, height, -z), (x - half, height, 0)])
    return _skin(rings, FACETED)


def blade(paint, stations, thickness=0.16):
    """A ridged blade, leaf or feather through (height, half width[, sideways shift]) stations."""
    return Shape.of(_blade(tuple(stations), thickness), paint)


def leaf(paint, width, height, thickness=0.12):
    return blade(paint, ((0, 0.15), (0.5, 0.5), (0.8, 0.36), (1, 0)), thickness).scale(width, height, 1)


def _turns(a, b, c):
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def _anticlockwise(outline):
    area = sum(_turns((0, 0), outline[i - 1], outline[i]) for i in range(len(outline)))
    return tuple(outline if area > 0 else reversed(outline))


def _ears(outline):
    left, triangles = list(range(len(outline))), []
    while len(left) > 2:
        for i in range(len(left)):
            ear = (left[i - 2], left[i - 1], left[i])
            a, b, c = (outline[k] for k in ear)
            others = (outline[k] for k in left if k not in ear)
            if _turns(a, b, c) >= 0 and not any(min(_turns(a, b, p), _turns(b, c, p), _turns(c, a, p)) > 0
                                                for p in others):
                triangles.append(ear)
                del left[i - 1]
                break
        else:
            raise ValueError(f"the outline crosses itself: {outline}")
    return triangles


@lru_cache(None)
def _slab(outline, depth):
    n, ears = len(outline), _ears(outline)
    points = [(x, y, z) for z in (depth / 2, -depth / 2) for x, y in outline]
    walls = [(i, i + n, (i + 1) % n + n, (i + 1) % n) for i in range(n)] if depth else []
    return Mesh(points, ears + [(c + n, b + n, a + n) for a, b, c in ears] + walls, FACETED)


def slab(paint, outline, depth=0):
    """An (x, y) outline that faces forward, `depth` thick; a sheet with two faces when that is 0."""
    return Shape.of(_slab(_anticlockwise(outline), depth), paint)


@lru_cache(None)
def _relief(outline, depth, plateau, crease):
    def ring(share, z):
        return [(x * share, y * share, z) for x, y in outline]

    rings = [ring(0, -depth), ring(plateau, -depth), ring(1, 0), ring(plateau, depth), ring(0, depth)]
    return _skin(rings, crease, capped=False)


def relief(paint, outline, depth, plateau=0, flat=True):
    """An outline round the origin that rises on both faces to a peak, or to a plateau of that share of its size."""
    return Shape.of(_relief(_anticlockwise(outline), depth, plateau, FACETED if flat else SMOOTH), paint)


def symmetric(*half):
    """A whole outline from its right half."""
    return tuple(half) + tuple((-x, y) for x, y in reversed(half) if x)


def circle(radius, n=12):
    n = _sides(n, 6)
    return tuple((radius * sin(360 * i / n), radius * cos(360 * i / n)) for i in range(n))


def starburst(outer, inner, points=5):
    # Keeps all its points from afar, or the spikes would no longer alternate.
    n = points * 2
    return tuple((sin(360 * i / n) * (inner if i % 2 else outer), cos(360 * i / n) * (inner if i % 2 else outer))
                 for i in range(n))
