"""Rock, ice, bone and what else lies about."""

from functools import lru_cache

from flats import star
from ground import Prop
from kit.paint import BONE, INK, ORANGE, RED, WHITE, dark, light, shaded
from kit.shape import group
from kit.solids import ball, cone, crystal, dome, hoop, lathe, rod, spot, tube


def _boulder(colour, top=None):
    return lathe((dark(colour, 0.15), top or light(colour, 0.2)), ((1, 0), (1.15, 0.5), (0.8, 1.15), (0.3, 1.35)), 6,
                 flat=True)


@lru_cache(None)
def rock(colour, top=None, size=1):
    shape = _boulder(colour, top).scale(1.1, 1, 0.9).turn(z=6) + _boulder(colour, top).scale(0.5).turn(y=25).at(1.25, 0,
                                                                                                                -0.5)
    return Prop(shape.at(y=-0.1).scale(size), 1.4 * size)


def pebbles(colour):
    pebble = lathe(shaded(colour), ((0.3, 0), (0.16, 0.2)), 5, flat=True)
    return pebble + pebble.scale(0.55).at(0.5, 0, -0.2)


@lru_cache(None)
def spires(colour, tip=None):
    spire = lathe((dark(colour, 0.2), tip or light(colour, 0.25)), ((1.3, 0), (0.85, 1.4), (0.55, 3.2), (0, 5.2)), 6,
                  flat=True)
    return Prop(spire + spire.scale(0.6).at(1.3, 0, -0.5) + spire.scale(0.4).at(-1.2, 0, -0.6), 1.9)


@lru_cache(None)
def basalt(colour, top):
    def column(x, z, height):
        return (rod((dark(colour), colour), 0.95, height, 6, flat=True) + rod(top, 0.8, 0.05, 6).at(y=height)).at(x, 0,
                                                                                                                  z)

    return Prop(column(0, 0.6, 4.2) + column(1.5, 0, 2.8) + column(-1.4, -0.2, 2) + column(0.1, -1.1, 1.2), 2.2)


def _cluster(colour):
    shard = crystal((dark(colour, 0.2), light(colour, 0.55)), 0.62, 3.4).glowing(0.45)
    return shard + group(shard.scale(size).turn(x=lean).at(z=0.4).turn(y=yaw)
                         for size, lean, yaw in ((0.65, 28, 70), (0.5, 38, 170), (0.72, 24, 280)))


@lru_cache(None)
def crystals(colour, lamp=None, size=1):
    return Prop(_cluster(colour).scale(size), 1.4 * size, ((lamp, 0, 1.4 * size),) if lamp else (), shadow=not lamp)


def shards(colour):
    shard = cone((colour, light(colour, 0.6)), 0.17, 0.7, 4, flat=True).glowing(0.7)
    return shard.turn(z=12) + shard.scale(0.65).turn(z=-35).at(0.15)


@lru_cache(None)
def cloud(size=1):
    paint = (0xBCC8F4, WHITE)
    puffs = ((0, 0, 1.9), (2, -0.3, 1.35), (-2, -0.2, 1.45), (0.7, -1.4, 1.1))
    return Prop(group(dome(paint, (r, r * 0.85, r), 9).at(x, 0, z) for x, z, r in puffs).glowing(0.55).scale(size),
                2.3 * size, turns=False, shadow=False)


@lru_cache(None)
def snowman():
    snow = (0xC4D8F4, WHITE)
    face = spot(INK, 0.09).on(0.7, 20, 22, 0.01).pair() + cone(ORANGE, 0.13, 0.7, 5).turn(x=90).at(z=0.6)
    hat = rod(INK, 0.62, 0.08) + rod(INK, 0.4, 0.6)
    shape = ball(snow, 1.05).at(y=0.85) + hoop(RED, 0.55, 0.16, 8).at(y=1.8) + (ball(snow, 0.7) + face
                                                                                + hat.at(y=0.55)).turn(x=-15).at(y=2.3)
    return Prop(shape.turn(y=180), 1.2, turns=False)


@lru_cache(None)
def ribs(size=1):
    rib = tube((dark(BONE, 0.25), BONE), (1.7, 0, 0, 0.3), (2.1, 1.4, 0, 0.28), (1.6, 2.8, 0, 0.22), (0.4, 3.6, 0, 0),
               n=5).pair()
    return Prop(group(rib.scale(share).at(z=z) for share, z in ((0.8, -1.4), (1, 0), (0.9, 1.4))).scale(size),
                2.2 * size, shadow=False)


def bone():
    knob = ball(BONE, 0.15, 4).at(0.45, 0.1, 0.1)
    return tube(BONE, (-0.45, 0.1, 0, 0.09), (0.45, 0.1, 0, 0.09), n=4) + knob.both_faces().pair()


@lru_cache(None)
def nest(colour):
    radii = (0.62, 0.85, 0.62)
    egg = ball(shaded(colour), radii) + spot(light(colour, 0.6), 0.16, n=5).on(radii, 0, 35).around(3)
    return Prop(hoop((0x4A2C20, 0x8A5A30), 1.35, 0.42, 9).at(y=0.25) + egg.turn(x=14).at(0, 0.85, 0.6).around(3), 1.8)


def starfish(colour):
    return star(colour, 0.5, 0.2, 5).at(y=0.03) + star(light(colour), 0.22, 0.09, 5).at(y=0.05)


def shell(colour):
    return dome(shaded(colour), (0.36, 0.2, 0.32), 7, flat=True) + dome(light(colour), (0.16, 0.1, 0.12), 4).at(z=-0.32)
