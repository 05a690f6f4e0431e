"""Parts that many models share. Facial features face forward from the origin, ready for Shape.on."""

from kit.paint import BLUSH, BONE, FLAME, GOLD, INK, RED, TONGUE, WHITE, YELLOW, dark, light, shaded
from kit.shape import NOTHING, group
from kit.solids import (ball, blade, box, cone, hoop, jewel, lathe, leaf, relief, slab, spot, starburst, striped_tube,
                        symmetric, tube)

HEART = symmetric((0, 0.5), (0.25, 0.85), (0.6, 0.92), (0.92, 0.68), (1, 0.28), (0.75, -0.25), (0, -0.95))
BOLT = ((0.1, 1), (0.55, 1), (0.2, 0.25), (0.6, 0.25), (-0.35, -1), (-0.08, -0.15), (-0.5, -0.15))
CRESCENT = ((0.3, 0.95), (-0.35, 0.92), (-0.85, 0.5), (-1, 0), (-0.85, -0.5), (-0.35, -0.92), (0.3, -0.95),
            (0.85, -0.5), (0.3, -0.58), (-0.15, -0.38), (-0.35, 0.05), (-0.2, 0.55))


def eye(size, iris=None, n=8):
    """A big dark eye with a glint."""
    shape = spot(INK, size * 0.78, size, n)
    if iris is not None:
        shape += spot(iris, size * 0.52, size * 0.38, n).at(0, -size * 0.46, size * 0.09).glowing(0.5)
    return shape + spot(WHITE, size * 0.3, n=6).at(-size * 0.16, size * 0.38, size * 0.18).glowing()


def glare(size, colour=WHITE, pupil=True):
    """A slanted right eye with an angry brow."""
    outline = ((-1, 0.15), (1, 0.85), (1.05, -0.1), (0.55, -0.75), (-0.3, -0.8), (-0.9, -0.4))
    shape = slab(INK, outline).scale(size * 1.22) + slab(colour, outline).scale(size).at(z=0.02).glowing(0.8)
    return shape + (spot(INK, size * 0.38, size * 0.5, 6).at(-size * 0.1, -size * 0.12, 0.04) if pupil else NOTHING)


def brow(width, slant=20, colour=INK):
    return slab(colour, ((-0.5, -0.12), (0.5, -0.08), (0.5, 0.08), (-0.5, 0.14))).scale(width).turn(z=slant)


def smile(width):
    return slab(INK, symmetric((0, -0.12), (0.6, 0), (1, 0.35), (0.7, -0.25), (0, -0.45))).scale(width)


def grin(width, fangs=False):
    """An open mouth."""
    shape = slab(0x5A1630, symmetric((0, 0.2), (1, 0.35), (0.75, -0.35), (0, -0.7)))
    shape += spot(TONGUE, 0.45, 0.24, 6).at(0, -0.38, 0.04)
    if fangs:
        shape += slab(WHITE, ((0.3, 0.26), (0.8, 0.33), (0.55, -0.3))).at(z=0.08).pair().glowing(0.5)
    return shape.scale(width)


def sweet_face(radii, size, iris=None, spread=26, pitch=4, mouth=None):
    """Round eyes, rosy cheeks and a mouth on a ball of `radii`."""
    eyes = group(eye(size, iris, 10).on(radii, yaw, pitch, 0.01) for yaw in (spread, -spread))
    cheeks = spot(BLUSH, size * 0.62, size * 0.36).on(radii, spread + 17, pitch - 16, 0.005).pair()
    return eyes + cheeks + (mouth or smile(size * 0.55)).on(radii, 0, pitch - 17, 0.02)


def fierce_face(radii, size, colour=WHITE, spread=25, pitch=12, mouth=None, pupil=True):
    eyes = glare(size, colour, pupil).on(radii, spread, pitch, 0.02).pair()
    return eyes + (mouth or grin(size * 1.15, fangs=True)).on(radii, 0, pitch - 26, 0.03)


def ear(paint, inner, width, height):
    stations = ((0, 0.4), (0.35, 0.5), (0.7, 0.3), (1, 0))
    shape = blade(paint, stations, 0.3) + blade(inner, stations, 0.1).scale(0.55, 0.66, 1).at(0, 0.14, 0.125)
    return shape.scale(width, height, 1)


def star(paint, size, points=5):
    return relief(paint, starburst(1, 0.48, points), 0.3).scale(size)


def sparkle(size, colour=WHITE):
    return relief(colour, starburst(1, 0.26, 4), 0.1).scale(size).glowing()


def horn(length, paint=(dark(BONE, 0.15), BONE), n=5):
    """A right horn that grows outward and curves up."""
    return tube(paint, (0, 0, 0, 0.24), (0.42, 0.18, 0, 0.21), (0.64, 0.56, 0, 0.13), (0.58, 1, 0, 0),
                n=n).scale(length)


def flame(size, paint=FLAME, n=6):
    tongue = tube(paint, (0, -0.1, 0, 0.1), (0, 0.2, 0, 0.36), (0.04, 0.55, 0, 0.25), (-0.08, 1.1, 0, 0), n=n)
    lick = cone(paint, 0.17, 0.55, 4).turn(z=-28).at(0.16, 0.22)
    return (tongue + lick.pair()).scale(size).glowing(0.85)


def bat_wing(span, skin, bone):
    """A right wing that spreads from the origin."""
    web = ((0, 0.05), (0.42, 0.55), (1, 0.3), (1.0, -0.22), (0.78, -0.04), (0.62, -0.34), (0.44, -0.12),
           (0.24, -0.34), (0, -0.18))
    spar = tube(bone, (0, 0.05, 0, 0.055), (0.42, 0.55, 0, 0.05), (1, 0.3, 0, 0.03), (1, -0.24, 0, 0), n=4)
    ribs = group(tube(bone, (0.42, 0.55, 0, 0.028), (x, -0.34, 0, 0), n=3) for x in (0.62, 0.24))
    return (slab((light(skin, 0.2), dark(skin, 0.15)), web) + spar + ribs).scale(span)


def feather_wing(span, paint, feathers=4):
    """A right wing that spreads from the origin."""
    return group(leaf(paint, 0.3, 1.05 - 0.6 * i / feathers, 0.09).turn(z=-50 - 80 * i / feathers).at(z=-0.012 * i)
                 for i in range(feathers)).scale(span)


def crown(radius, metal=GOLD, stone=RED, points=5):
    band = lathe(shaded(metal), ((0.88, 0), (1, 0.42)), points * 2)
    tine = slab(light(metal, 0.15), ((-0.5, 0), (0.5, 0), (0, 0.62)), 0.1).turn(x=14).at(0, 0.38, 0.84)
    pearl = ball(light(metal, 0.5), 0.13, 4).at(0, 1.02, 1)
    return (band + (tine + pearl).around(points) + jewel(stone, 0.22).at(0, 0.3, 0.97)).scale(radius)


def nightcap(cloth, stripe, n=8):
    """A floppy cap with a brim of radius 1 at the origin."""
    path = ((0, 0, 0, 0.96), (0, 0.4, 0, 0.82), (0.12, 0.8, 0, 0.6), (0.45, 1.1, 0, 0.42), (0.9, 1.12, 0, 0.28),
            (1.25, 0.8, 0, 0.16), (1.36, 0.45, 0, 0.06))
    return (striped_tube((cloth, stripe), *path, n=n) + hoop(WHITE, 0.95, 0.16, n + 2) +
            ball(WHITE, 0.25, 6).at(1.38, 0.3))


def skull(size, glow=None, n=8, bone=BONE):
    radii = (1, 0.88, 0.9)
    socket = spot(INK, 0.3, 0.33, 7)
    if glow is not None:
        socket += spot(glow, 0.13, n=5).at(z=0.05).glowing()
    nose = slab(INK, ((0, 0.1), (0.1, -0.08), (-0.1, -0.08))).on(radii, 0, -18, 0.02)
    gaps = group(slab(INK, ((x - 0.025, -0.98), (x + 0.025, -0.98), (x + 0.025, -0.68), (x - 0.025, -0.68)))
                 for x in (-0.24, 0, 0.24)).at(z=0.765)
    jaw = box(bone, 1, 0.5, 0.8).at(0, -0.73, 0.35)
    return (ball(shaded(bone), radii, n) + socket.on(radii, 27, 2, 0.01).pair() + nose + jaw + gaps).scale(size)


def paw(colour):
    toes = group(ball(colour, (0.2, 0.26, 0.1), 10).at(x, y) for x, y in ((0.24, 0.55), (0.64, 0.2))).pair()
    return toes + ball(colour, (0.48, 0.4, 0.1), 12).at(y=-0.22)


def bolt(size, colour=YELLOW):
    return slab(shaded(colour), BOLT, 0.2).scale(size).glowing(0.6)
