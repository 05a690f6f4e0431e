"""Coins, gems and what holds them. `n` is low for things on the field and high for pictures."""

from kit.features import star
from kit.paint import GOLD, INK, dark, light, shaded
from kit.shape import NOTHING, group
from kit.solids import box, circle, hoop, lathe, relief, slab, spot, starburst, tube
from kit.space import cos, sin

DIAMOND = 0x38D6FF
PIPS = {0: (), 1: ((0, 0),), 2: ((-1, -1), (1, 1)), 3: ((-1, -1), (0, 0), (1, 1)),
        4: ((-1, -1), (-1, 1), (1, -1), (1, 1)), 5: ((-1, -1), (-1, 1), (0, 0), (1, -1), (1, 1)),
        6: ((-1, -1), (-1, 0), (-1, 1), (1, -1), (1, 0), (1, 1))}


def coin(n, metal=GOLD, emblem=None):
    """Radius 1, facing forward. A coin of few sides lies on the field, and is stamped toward the camera."""
    if n <= 10:
        stamp = slab(light(metal, 0.75), starburst(0.58, 0.26, 4), 0).at(z=-0.21)
        field = slab(dark(metal, 0.16), circle(0.72, n), 0).at(z=-0.19)
        return (relief(shaded(metal), circle(1, n), 0.18, 0.75) + field + stamp).glowing(0.3)
    rim = lathe(light(metal, 0.1), ((0.9, -0.18), (1, -0.1), (1, 0.1), (0.92, 0.18), (0.8, 0.18), (0.74, 0.08)), n,
                capped=False, flat=True)
    field = lathe(dark(metal, 0.14), ((0.9, -0.18), (0.76, 0.09)), n)
    return ((rim + field).turn(x=90) + (emblem or star(light(metal, 0.7), 0.6)).at(z=0.1)).glowing(0.25)


def diamond(n=8, colour=DIAMOND):
    """Two cuts, one turned half a facet and paler, so that bright and deep facets alternate."""

    def cut(paint):
        pavilion = lathe((dark(paint, 0.15), paint), ((0, -1.05), (1, 0.15)), n, flat=True, capped=False)
        return pavilion + lathe((paint, light(paint, 0.6)), ((1, 0.15), (0.6, 0.65)), n, flat=True)

    return (cut(colour).turn(y=180 / n) + cut(light(colour, 0.55)).scale(0.965, 0.99, 0.965)).glowing(0.25)


def die(ivory, pips, front=5, n=7):
    """Two units across."""

    def face(count):
        return group(spot(pips, 0.32 if count == 1 else 0.19, n=n).at(x * 0.45, y * 0.45, 1.005)
                     for x, y in PIPS[count])

    sides = group(face(count).turn(y=yaw) for count, yaw in ((front, 0), (3, 90), (2, 180), (4, -90)))
    return box(ivory, 2, 2, 2, 0.22) + sides + face(1).turn(x=-90)


def chest_base(wood, metal, inside=INK):
    """Stands on the ground, 2.1 wide, 1 high and 1.44 deep."""
    straps = box(metal, 0.24, 1, 1.5).at(0.8, 0.5).pair() + box(metal, 2.16, 0.18, 1.52).at(y=0.9)
    lock = box(light(metal, 0.2), 0.42, 0.46, 0.14).at(0, 0.66, 0.76) + spot(INK, 0.07, 0.11, 6).at(0, 0.64, 0.84)
    return box(shaded(wood), 2.1, 0.96, 1.44).at(y=0.48) + straps + lock + box(inside, 1.85, 0.04, 1.2).at(y=0.99)


def chest_lid(wood, metal, inside=INK):
    """Its hinge is the origin."""
    arch = tuple((cos(angle) * 0.72, sin(angle) * 0.68) for angle in range(0, 181, 30))
    strap = slab(metal, arch, 0.24).scale(1.06, 1.08, 1).at(0, -0.01, 0.8).both_faces()
    return ((slab(shaded(wood), arch, 2.1) + strap).turn(y=90) + box(inside, 1.3, 0.04, 1.2)).at(z=0.72)


def chest(wood, metal, contents=NOTHING):
    lid = chest_lid(wood, metal, dark(wood, 0.5)).turn(x=-72 if contents.pieces else 0)
    return chest_base(wood, metal) + lid.at(0, 1, -0.72) + contents.at(y=1)


def sack(cloth, contents):
    """An open bag about 2 across."""
    profile = ((0.6, 0), (0.98, 0.25), (1.08, 0.7), (0.9, 1.15), (0.62, 1.42), (0.86, 1.72), (0.6, 1.62))
    cord = hoop(GOLD, 0.64, 0.08, 16, 6).at(y=1.42)
    cord += tube(GOLD, (0.1, 1.42, 0.7, 0.07), (0.3, 1.15, 0.92, 0.06), (0.32, 0.85, 1.06, 0.1)).pair()
    return lathe(shaded(cloth), profile, 18) + cord + contents.at(y=1.6)


def heap(thing, layers):
    """Tumbled copies of a thing of radius 1. `layers` gives how many lie in each ring, from the ground up."""
    pieces = []
    for level, count in enumerate(layers):
        radius = 0 if count == 1 else 0.55 + count * 0.2
        for i in range(count):
            yaw, jitter = 360 * i / count + 40 * level, (i * 7 + level * 3) % 5 - 2
            pieces.append(thing.turn(12 + 9 * jitter, 20 * i, 16 * jitter if count > 1 else -8)
                          .at(radius * sin(yaw), 0.6 + level * 0.85, radius * cos(yaw) * 0.8))
    return group(pieces)
