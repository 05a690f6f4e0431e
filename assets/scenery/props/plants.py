"""Things that grow. Props show their front to -z, where the camera is."""

from functools import lru_cache

from flats import star
from ground import Prop
from kit.paint import BONE, PINK, WHITE, WOOD, YELLOW, dark, light, shaded
from kit.shape import NOTHING, group
from kit.solids import ball, cone, dome, lathe, leaf, rod, slab, spot, tube

BARK = (0x6A4228, 0x93613A)


def _foliage(colour):
    return (dark(colour, 0.3), light(colour, 0.2))


@lru_cache(None)
def round_tree(colour, fruit=None):
    trunk = lathe(BARK, ((0.8, 0), (0.45, 0.7), (0.4, 2.6)), 6, capped=False)
    crown = ball(_foliage(colour), (2.1, 1.8, 2.1), 9).at(y=4.5)
    crown += ball(_foliage(dark(colour, 0.08)), (1.5, 1.25, 1.5), 7).at(0, 3.2, 1.3).around(3, 60)
    if fruit:
        crown += group(ball(fruit, 0.26, 5).on((2.1, 1.8, 2.1), yaw, pitch).at(y=4.5)
                       for yaw, pitch in ((180, 20), (120, 40), (240, 45), (20, 35), (300, 15), (70, 10)))
    return Prop(trunk + crown, 2.4)


@lru_cache(None)
def pine(colour, tip=None):
    paint = (colour, tip) if tip else _foliage(colour)
    tiers = group(lathe(paint, ((radius * 0.8, 0), (radius, 0.3), (0, height)), 7, flat=True,
                        capped=False).turn(y=y * 40).at(y=y)
                  for radius, y, height in ((2.3, 1, 2.9), (1.8, 2.6, 2.6), (1.25, 4.1, 2.5)))
    return Prop(rod(BARK, 0.45, 1.4, 5) + tiers, 2.1)


@lru_cache(None)
def palm():
    trunk = tube((0x9A6A3C, 0xD2A266), (0, 0, 0, 0.55), (0.3, 1.8, 0, 0.38), (0.9, 3.6, 0, 0.32), (1.2, 5.2, 0, 0.3))
    frond = tube((0x1F8C4A, 0x62D050), (0, 0, 0, 0.2), (0, 0.9, 1.2, 0.62), (0, 0.6, 2.4, 0.55), (0, -1.4, 3.3, 0), n=4,
                 flat=True)
    nuts = ball(0x6A4228, 0.34, 5).at(0, -0.3, 0.45).around(3)
    return Prop(trunk + (frond.scale(1, 0.5, 1).around(7) + nuts).at(1.2, 5.2), 2.2)


@lru_cache(None)
def dead_tree(colour):
    paint = shaded(colour)
    limbs = (((0, 0, 0, 0.85), (0.1, 0.8, 0, 0.5), (-0.3, 2.6, 0, 0.42), (0.3, 4.2, 0, 0.26), (0, 5.8, 0, 0)),
             ((-0.2, 2.2, 0, 0.3), (-1.5, 3, 0.2, 0.22), (-1.8, 4.6, 0.4, 0)),
             ((0, 3.1, 0, 0.28), (1.5, 3.6, -0.3, 0.2), (2.3, 4.9, -0.2, 0)),
             ((-1.4, 2.9, 0.2, 0.16), (-2.6, 3.1, -0.3, 0)))
    return Prop(group(tube(paint, *limb, n=5) for limb in limbs), 1.5, turns=False)


@lru_cache(None)
def bush(colour, berries=None):
    shape = dome(_foliage(colour), (1.1, 1.1, 1), 7, -25).at(y=0.4)
    shape += dome(_foliage(colour), 0.75, 6, -20).at(0.95, 0.2, -0.2).pair()
    if berries:
        shape += group(spot(berries, 0.17, n=5).on((1.1, 1.1, 1), yaw, pitch, 0.02).at(y=0.4)
                       for yaw, pitch in ((180, 30), (130, 50), (235, 45), (0, 60), (60, 35), (300, 30)))
    return Prop(shape, 1.5)


def _toadstool(colour, n):
    radii = (2.2, 1.5, 2.2)
    dots = group(spot(light(BONE), size, n=6).on(radii, yaw, pitch, 0.01)
                 for yaw, pitch, size in ((180, 30, 0.42), (110, 48, 0.34), (250, 52, 0.36), (20, 40, 0.42),
                                          (310, 22, 0.3), (70, 16, 0.3)))
    stem = lathe((dark(BONE, 0.2), BONE), ((0.85, 0), (0.7, 1), (0.5, 2.8)), 6, capped=False)
    return stem + (dome(shaded(colour), radii, n, -10) + (dots if n > 8 else NOTHING)).at(y=2.7)


@lru_cache(None)
def giant_mushroom(colour):
    return Prop(_toadstool(colour, 12) + _toadstool(colour, 7).scale(0.35).turn(z=-15).at(1.4, 0, -1), 2.1)


def small_mushrooms(colour, glow=0):
    cap = rod(BONE, 0.09, 0.3, 3) + cone(shaded(colour), 0.3, 0.24).glowing(glow).at(y=0.28)
    return cap + cap.scale(0.65).at(0.42, 0, -0.15)


@lru_cache(None)
def log():
    body = rod(BARK, 0.62, 3, 7, flat=True) + rod(0xE2B878, 0.48, 3.04, 7).at(y=-0.02)
    return Prop(body.turn(z=90).at(1.5, 0.55) + small_mushrooms(0xF0A030).at(0, 1.1), 1.5)


@lru_cache(None)
def stump():
    return Prop(lathe(BARK, ((1.1, 0), (0.75, 0.4), (0.72, 1)), 7, flat=True) + rod(0xE2B878, 0.58, 1.02, 7), 1.1)


@lru_cache(None)
def cactus():
    paint = (0x2E8A4A, 0x6CC85A)
    arm = tube(paint, (0, 0, 0, 0.36), (1.1, 0.1, 0, 0.4), (1.35, 0.7, 0, 0.4), (1.35, 1.5, 0, 0.36),
               (1.35, 1.75, 0, 0.1))
    stem = lathe(paint, ((0.55, 0), (0.68, 2), (0.62, 4), (0.4, 4.5), (0, 4.7)), 8, flat=True)
    return Prop(stem + arm.at(y=1.5) + arm.flipped().at(y=2.2) + star(PINK, 0.45, 0.22, 5).at(y=4.72), 1.3, turns=False)


@lru_cache(None)
def barrel_cactus():
    body = dome((0x2E8A4A, 0x7CD060), (0.8, 0.9, 0.8), 8, -35, flat=True).at(y=0.5)
    return Prop(body + star(YELLOW, 0.36, 0.18, 5).at(y=1.42) + body.scale(0.55).at(0.95, 0, -0.3), 1.1)


@lru_cache(None)
def reeds():
    reed = tube(0x7C9A3A, (0, 0, 0, 0.06), (0, 2, 0, 0.04), n=3) + rod(dark(WOOD), 0.14, 0.6, 4).at(y=1.7)
    blades = leaf((0x3C6A2C, 0x9CC048), 0.4, 1.8).turn(x=22).at(z=0.2).around(5)
    return Prop(reed.fan(-14, 3, 17) + blades, 0.9)


@lru_cache(None)
def fern(colour):
    return Prop(leaf(_foliage(colour), 0.8, 1.8).turn(x=52).around(6), 1.1)


def tuft(colour):
    sprig = slab((colour, light(colour, 0.3)), ((-0.11, 0), (0.11, 0), (0, 0.62)))
    return sprig.fan(-34, 0, 34).turn(x=25).glowing(0.6)


def flowers(colour):
    head = (star(colour, 0.3, 0.2, 5) + star(YELLOW if colour == WHITE else WHITE, 0.1, 0.1,
                                             3).at(y=0.02)).turn(x=-20).at(y=0.25)
    return head + head.scale(0.7).at(0.55, 0, 0.3)
