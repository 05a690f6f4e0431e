"""Fences, walls, pillars and lights. A piece of fence or wall runs along x."""

from functools import lru_cache

from ground import Prop
from kit.paint import GOLD, IRON, NIGHT, STONE, WHITE, WOOD, YELLOW, dark, light, shaded
from kit.shape import NOTHING, group
from kit.solids import ball, box, cone, lathe, relief, rod, slab, starburst, symmetric


def block(paint, width, height, depth, bevel=0):
    """A box that stands on the ground."""
    return box(paint, width, height, depth, bevel).at(y=height / 2)


@lru_cache(None)
def fence(colour=WOOD):
    post = block(shaded(colour), 0.36, 1.5, 0.36).at(0.8).pair()
    rail = box(light(colour, 0.2), 3.1, 0.24, 0.14)
    return Prop(post + rail.turn(z=2).at(y=1.15) + rail.turn(z=-2).at(y=0.6), 1.2, shadow=False)


@lru_cache(None)
def iron_fence():
    bar = block(NIGHT, 0.1, 1.6, 0.1) + cone(IRON, 0.15, 0.35, 4).at(y=1.6)
    post = block(shaded(0x77739A), 0.55, 1.9, 0.55) + cone(0x9A96BC, 0.5, 0.45, 4, flat=True).turn(y=45).at(y=1.9)
    return Prop(group(bar.at(x) for x in (-0.7, 0, 0.7)) + box(NIGHT, 3, 0.12, 0.1).at(y=1.2) + post.at(1.5), 1.2,
                shadow=False)


@lru_cache(None)
def wall(colour, trim=None):
    cap = block(trim or light(colour, 0.25), 1.5, 0.5, 1.3, 0.1).at(y=1.1)
    return Prop(block(shaded(colour), 3.2, 1.1, 1.1, 0.1) + cap, 1.4, shadow=False)


@lru_cache(None)
def pillar(colour, trim=None, height=5, whole=True):
    trim = trim or light(colour, 0.15)
    shape = block(shaded(colour), 2, 0.5, 2) + rod(trim, 0.88, 0.8, 8) + rod(shaded(colour), 0.7, height, 8, flat=True)
    if whole:
        shape += (lathe(trim, ((0.7, -0.5), (1, 0)), 8) + block(light(colour, 0.1), 2, 0.4, 2)).at(y=height)
        shape += ball(shaded(trim), 0.55).at(y=height + 0.85)
    else:
        shape += rod(shaded(colour), 0.66, 1.3, 8, flat=True).turn(0, 30, 90).at(2.4, 0.6, -1)
    return Prop(shape, 1.5, turns=False)


@lru_cache(None)
def brazier(colour=STONE, metal=GOLD):
    foot = lathe(shaded(colour), ((0.85, 0), (0.8, 0.35), (0.42, 0.6), (0.4, 1.7)), 6, flat=True)
    bowl = lathe(shaded(metal), ((0.4, 1.6), (0.95, 2.1), (1, 2.4)), 8) + rod(0xFF7020, 0.8, 0.05).glowing().at(y=2.4)
    return Prop(foot + bowl, 1, (("Torch", 2.4, 1),), turns=False)


@lru_cache(None)
def banner(colour):
    cloth = slab(shaded(colour), symmetric((0.95, 5), (0.95, 1.9), (0, 2.6)), 0.06)
    crest = relief(GOLD, starburst(0.55, 0.26), 0.1).at(0, 3.8, -0.05)
    pole = rod(dark(WOOD), 0.13, 5.4, 5) + box(GOLD, 2.3, 0.16, 0.16).at(0, 5, -0.1) + cone(GOLD, 0.24, 0.6,
                                                                                            4).at(y=5.4)
    return Prop(pole + (cloth + crest).at(z=-0.2), 0.8, turns=False)


@lru_cache(None)
def lantern():
    light_box = lathe(YELLOW, ((0.36, 0), (0.5, 0.95)), 6, flat=True).glowing() + cone(NIGHT, 0.52, 0.4,
                                                                                       flat=True).at(y=0.95)
    post = lathe(NIGHT, ((0.4, 0), (0.12, 0.4), (0.1, 2.1), (0.34, 2.2)), 4, flat=True)
    return Prop(post + light_box.at(y=2.2), 0.7, (("WarmLight", 0, 2.3),), turns=False, shadow=False)


@lru_cache(None)
def tombstone(colour, cross=False):
    paint = shaded(colour)
    if cross:
        stone = block(paint, 0.5, 2.5, 0.4) + box(light(colour, 0.08), 1.6, 0.5, 0.38).at(y=1.7)
    else:
        stone = slab(paint, symmetric((0, 2.1), (0.5, 1.95), (0.8, 1.5), (0.8, 0)), 0.45)
        stone += group(box(dark(colour, 0.45), width, 0.1, 0.48).at(y=y) for width,
                       y in ((0.7, 1.45), (0.95, 1.1), (0.8, 0.8)))
    return Prop(stone.turn(x=6, z=4) + block(dark(colour, 0.2), 1.9, 0.25, 0.9), 1.2, turns=False)


@lru_cache(None)
def tent(colour):
    canvas = slab(shaded(colour), ((-2.3, 0), (2.3, 0), (0, 3.2)), 3.8)
    door = slab(dark(colour, 0.7), ((-0.9, 0), (0.9, 0), (0, 2.3)), 3.86)
    return Prop(canvas + door + box(dark(WOOD), 0.2, 0.2, 4.5).at(y=3.2), 2.8, turns=False)


@lru_cache(None)
def parasol(colour):
    gore = NOTHING
    for paint, turn in ((colour, 0), (WHITE, 36)):
        gore += slab(paint, ((0, 0), (-0.66, -2.2), (0.66, -2.2))).turn(x=-68).around(5, turn)
    towel = block(colour, 1.4, 0.05, 2.4) + block(WHITE, 1.42, 0.06, 0.4).at(z=0.7).both_faces()
    return Prop((rod(WHITE, 0.08, 3.6, 4) + gore.at(y=3.5)).turn(z=10) + towel.at(1, 0, -1), 2, turns=False)


@lru_cache(None)
def mine_frame():
    beam = block(shaded(WOOD), 0.6, 4.4, 0.6).at(2).pair() + box(light(WOOD, 0.1), 5.4, 0.6, 0.7).at(y=4.4)
    return Prop(beam + box(dark(WOOD), 1.6, 0.3, 0.3).turn(z=-45).at(1.4, 3.7).pair(), 2.4, turns=False, shadow=False)
