"""Costumes worn on the back. They touch it at the origin and reach towards -z."""

from hero.outfits import DEMON_RED, FUR
from items.supplies import book
from items.treasure import chest
from kit.features import bat_wing, eye, feather_wing, star
from kit.figure import Figure
from kit.motion import bend, mirrored, wave
from kit.paint import (BONE, GOLD, GREEN, ICE, INK, IRON, LEATHER, NIGHT, ORANGE, PURPLE, RED, STEEL, WHITE, WOOD,
                       light, shaded)
from kit.shape import NOTHING, group
from kit.solids import ball, cone, dome, hoop, lathe, leaf, rod, tube

_FLUTTER = {"Idle": lambda time: mirrored(Wing=bend(ry=12 * wave(time), rz=5 * wave(time)))}
_BILLOW = {"Idle": lambda time: {"Root": bend(5 + 5 * wave(time))}}


def _carried(shape, depth, height=-0.25):
    """Turns a thing that faces forward to face away from the hero."""
    return shape.turn(y=180).at(0, height, -depth)


def _wings(wing):
    return Figure(clips=_FLUTTER).limbs("Wing", (0.12, 0, -0.12), wing.turn(-12, 22))


def _cape(cloth, trim, extras=NOTHING):
    folds = group(tube(shaded(cloth), (x * 0.18, 0.25, -0.04, 0.13), (x * 0.28, -0.35, -0.24, 0.2),
                       (x * 0.38, -1.0, -0.42 + 0.05 * x * x, 0.26)) for x in (-2, -1, 0, 1, 2))
    hem = group(ball(trim, (0.3, 0.16, 0.28), 6).at(x * 0.38, -1.02, -0.42 + 0.05 * x * x) for x in (-2, -1, 0, 1, 2))
    ruff = group(ball(trim, 0.22, 6).at(x * 0.25, 0.22, -0.12 + 0.04 * x * x) for x in (-2, -1, 0, 1, 2))
    return Figure(folds + hem + ruff + extras, _BILLOW)


def sleepy():
    plush, pale = 0xC8884A, 0xF5D8A8
    head = ball(shaded(plush), (0.44, 0.38, 0.36), 12) + ball(pale, (0.17, 0.13, 0.12)).at(0, -0.09, 0.3)
    head += ball(INK, 0.05, 6).at(0, -0.04, 0.41)
    head += (eye(0.07).on(0.38, 26, 10) + ball(plush, 0.15).at(0.33, 0.3)).pair()
    limbs = ball(plush, (0.26, 0.14, 0.14)).turn(z=25).at(0.44, 0.1)
    limbs += ball(plush, (0.16, 0.22, 0.18)).at(0.26, -0.45, 0.1)
    body = ball(plush, (0.38, 0.42, 0.3), 10).at(y=-0.1)
    body += ball(pale, (0.24, 0.27, 0.14)).at(0, -0.12, 0.2) + limbs.pair()
    return _carried(body + head.at(0, 0.5, 0.2) + hoop(RED, 0.24, 0.07, 8).at(0, 0.2, 0.1), 0.35, -0.35)


def farmer():
    basket = lathe(shaded(0xD8A558), ((0.4, -0.55), (0.58, 0.25)), 12)
    basket += group(hoop(WOOD, radius, 0.05, 12).at(y=y) for radius, y in ((0.58, 0.25), (0.53, 0), (0.47, -0.27)))
    carrot = lathe(ORANGE, ((0.08, 0), (0.17, 0.5), (0.1, 0.58)), 7)
    carrot += leaf(GREEN, 0.16, 0.42).fan(-28, 0, 28).at(y=0.55)
    return _carried(basket + carrot.turn(x=22).fan(-28, 0, 28).at(0, 0.05, 0.12), 0.55, -0.35)


def chef():
    pot = lathe(shaded(STEEL), ((0.42, -0.45), (0.58, -0.3), (0.58, 0.25)), 14) + hoop(IRON, 0.58, 0.05, 14).at(y=0.25)
    pot += dome(RED, (0.56, 0.22, 0.56), 14).at(y=0.27) + ball(INK, 0.1, 6).at(y=0.54)
    pot += hoop(INK, 0.16, 0.05, 8).at(0.66, 0.08).pair()
    ladle = rod(WOOD, 0.04, 0.9, 5) + ball(WOOD, (0.15, 0.2, 0.06)).at(y=1)
    return _carried(pot + ladle.turn(z=-32).at(0.25, 0, 0.1), 0.58, -0.35)


def pirate():
    return _carried(chest(WOOD, GOLD).scale(0.58), 0.46, -0.75)


def ninja():
    scroll = rod(BONE, 0.33, 1.6, 12).at(y=-0.8) + rod(shaded(0x2E9A5C), 0.35, 1.2, 12).at(y=-0.6)
    ends = rod(LEATHER, 0.12, 0.2).at(y=0.8) + ball(GOLD, 0.15).at(y=1.03) + hoop(GOLD, 0.35, 0.04, 12).at(y=0.6)
    return _carried((scroll + ends + ends.turn(z=180) + hoop(RED, 0.36, 0.07, 12)).turn(z=62), 0.4, -0.3)


def wizard():
    return _carried(book(PURPLE, star(ICE, 0.5).glowing(0.6)).scale(0.62).turn(z=10), 0.25, -0.35)


def viking():
    return _cape(0x8A6244, FUR)


def royal():
    return _cape(RED, WHITE, star(GOLD, 0.26).turn(x=18).at(0, -0.35, -0.48))


def pumpkin():
    return _wings(bat_wing(1.45, PURPLE, NIGHT))


def angel():
    return _wings(feather_wing(2.0, (light(ICE, 0.5), WHITE), 6).glowing(0.3) +
                  feather_wing(1.1, WHITE, 5).scale(1, 1, 3))


def demon():
    return _wings((bat_wing(1.95, DEMON_RED, NIGHT) + cone(BONE, 0.1, 0.4).at(0.82, 1.1)).turn(z=14))
