"""Weapon and shield costumes, held like swords and shields."""

from gear.shields import OUTLINES, faced
from hero.outfits import DEMON_RED
from kit.features import CRESCENT, crown, eye, feather_wing, sparkle, star
from kit.paint import (BLUE, BONE, GOLD, GREEN, ICE, INK, IRON, LEATHER, NIGHT, ORANGE, PINK, PURPLE, RED, STEEL, WHITE,
                       WOOD, YELLOW, dark, light, shaded)
from kit.shape import group
from kit.solids import ball, blade, box, cone, dome, hoop, jewel, lathe, leaf, relief, rod, slab, spot, starburst, tube
from kit.space import cos, sin

SHIELD_SIZE = 0.68


def _shaft(paint, top, foot=-0.45, radius=0.085):
    return rod(paint, radius, top - foot, 7).at(y=foot)


def _disc(paint, radius, depth, n=18):
    return rod(paint, radius, depth, n).turn(x=90)


def _rim(paint, radius, thickness):
    return hoop(paint, radius, thickness, 18).turn(x=90)


def bolster():
    profile = ((0.2, -0.25), (0.09, 0), (0.1, 0.2), (0.42, 0.5), (0.46, 1.1), (0.42, 1.7), (0.1, 1.98), (0.24, 2.22))
    stripes = group(hoop(BLUE, 0.42, 0.05, 12).scale(1, 2, 1).at(y=y) for y in (0.65, 1.55))
    ties = group(hoop(PINK, 0.12, 0.06, 8).at(y=y) for y in (0.2, 1.98))
    return lathe(shaded(0xE6F0FF), profile, 12) + stripes + ties + star(YELLOW, 0.24).at(0, 1.1, 0.46).both_faces()


def pitchfork():
    tine = tube(STEEL, (0, 1.55, 0, 0.09), (0.4, 1.68, 0, 0.08), (0.44, 2.1, 0, 0.07), (0.42, 2.55, 0, 0))
    return _shaft(WOOD, 1.5) + _shaft(IRON, 1.62, 1.35, 0.11) + tine.pair() + cone(STEEL, 0.09, 1.0).at(y=1.6)


def frying_pan():
    egg = slab(WHITE, starburst(0.44, 0.38, 5), 0.04).at(z=0.1) + ball(GOLD, (0.19, 0.19, 0.1), 10).at(0.04, 0.03, 0.12)
    pan = _disc(NIGHT, 0.68, 0.12).at(z=-0.06) + _rim(IRON, 0.7, 0.1) + egg.both_faces()
    return _shaft(RED, 0.45, -0.3, 0.11) + _shaft(IRON, 0.85, 0.4, 0.07) + pan.at(y=1.45)


def cutlass():
    edge = blade(shaded(STEEL),
                 ((0.3, 0.15), (1.0, 0.19, 0.08), (1.65, 0.33, 0.03), (1.95, 0.22, -0.15), (2.25, 0, -0.5)))
    bow = tube(GOLD, (-0.3, 0.38, 0, 0.05), (0, 0.3, 0, 0.1), (0.4, 0.2, 0, 0.09),
               (0.42, -0.15, 0, 0.08), (0, -0.35, 0, 0.07))
    return edge + bow + _shaft(RED, 0.3, -0.3) + ball(GOLD, 0.13).at(y=-0.35)


def katana():
    stations = ((0.35, 0.12), (1.1, 0.13, 0.03), (1.8, 0.13, -0.06), (2.35, 0.12, -0.2), (2.62, 0, -0.38))
    wraps = group(hoop(RED, 0.085, 0.035, 6).at(y=y / 10) for y in (-3.5, -1.8, 0, 1.8))
    return blade(shaded(STEEL), stations, 0.12) + rod(GOLD, 0.26, 0.08).at(y=0.3) + _shaft(INK, 0.3) + wraps


def orb_staff():
    cradle = slab(GOLD, CRESCENT, 0.3).turn(z=50).scale(0.58).at(y=2.05)
    orb = ball((BLUE, WHITE), 0.32, 12).glowing(0.7).at(y=2.15) + sparkle(0.2, YELLOW).at(0.3, 2.6)
    return _shaft(WOOD, 1.55, -0.6) + hoop(GOLD, 0.1, 0.06, 8).at(y=1.4) + cradle + orb


def axe():
    bit = blade(shaded(STEEL), ((0, 0.2), (0.35, 0.22), (0.6, 0.55), (0.82, 0.4), (0.92, 0)), 0.2).turn(z=-90).at(y=1.5)
    socket = box(IRON, 0.3, 0.52, 0.28, 0.05).at(y=1.5) + jewel(BLUE, 0.1).at(0, 1.5, 0.14).both_faces()
    return (_shaft(WOOD, 1.9, radius=0.1) + bit.pair() + socket + cone(STEEL, 0.11, 0.35).at(y=1.9) +
            _shaft(LEATHER, 0.3, -0.3, 0.12))


def sceptre():
    top = crown(0.42, GOLD, BLUE).at(y=1.45) + ball(shaded(RED), 0.33, 12).at(y=1.85) + star(GOLD, 0.24).at(y=2.32)
    knops = group(ball(GOLD, 0.15).at(y=y) for y in (-0.45, 0.4))
    return _shaft(WHITE, 1.3) + lathe(GOLD, ((0.1, 1.1), (0.36, 1.47))) + knops + top


def scythe():
    stations = ((0, 0.22), (0.5, 0.27, 0.08), (1.0, 0.2, -0.08), (1.55, 0, -0.55))
    edge = blade((STEEL, light(PURPLE, 0.5)), stations).turn(z=90).flipped().at(y=2.05)
    gourd = ball(ORANGE, (0.15, 0.22, 0.15), 6).at(z=0.14).around(5) + cone(GREEN, 0.07, 0.2).at(y=0.18)
    return (tube(NIGHT, (0, -0.6, 0, 0.08), (0, 0.4, 0, 0.09), (0.15, 1.2, 0, 0.09), (0, 2.0, 0, 0.09)) + edge +
            gourd.at(y=2.1))


def lance():
    point = lathe((YELLOW, WHITE), ((0.3, 0.5), (0.2, 0.9), (0, 3.0)), 8, flat=True).glowing(0.6)
    rings = group(hoop(GOLD, radius, 0.04, 12).at(y=y) for radius, y in ((0.3, 1.2), (0.23, 1.7)))
    wings = feather_wing(0.8, (light(ICE), WHITE)).at(0.15, 0.4).pair()
    return _shaft(GOLD, 0.5) + lathe(GOLD, ((0.1, 0.25), (0.36, 0.5))) + point + rings.glowing(0.6) + wings


def trident():
    barb = blade((DEMON_RED, ORANGE), ((0, 0.05), (0.12, 0.2), (0.6, 0))).glowing(0.6)
    prong = tube(NIGHT, (0, 1.45, 0, 0.11), (0.48, 1.62, 0, 0.09), (0.45, 2.1, 0, 0.06)) + barb.at(0.45, 2.0)
    eye_stone = jewel(DEMON_RED, 0.16).at(0, 1.5, 0.08).both_faces().glowing(0.7)
    return (_shaft(NIGHT, 2.2, -0.6) + prong.pair() + barb.scale(1.25).at(y=2.1) + eye_stone +
            hoop(GOLD, 0.1, 0.05, 8).at(y=1.2))


def alarm_clock():
    hands = box(INK, 0.09, 0.55, 0.04).at(y=0.24).turn(z=55) + box(INK, 0.09, 0.4, 0.04).at(y=0.18).turn(z=-60)
    dial = _disc(WHITE, 0.85, 0.2)
    dial += (spot(INK, 0.05).at(y=0.68).fan(*range(0, 360, 30)) + hands + spot(RED, 0.1).at(z=0.03)).at(z=0.21)
    bell = (dome(shaded(GOLD), (0.4, 0.32, 0.3)) + ball(GOLD, 0.08, 6).at(y=0.35)).at(y=1.02).fan(34, -34)
    return (_disc(RED, 0.9, 0.2).at(z=-0.1) + _rim(RED, 0.9, 0.15).at(z=0.12) + dial + bell +
            cone(GOLD, 0.13, 0.4).at(y=0.9).fan(145, 215))


def barrel_lid():
    seams = group(box(dark(WOOD), 0.04, 2 * (0.92 - x * x) ** 0.5, 0.04).at(x, 0, 0.16)
                  for x in (-0.55, -0.18, 0.18, 0.55))
    batten = box(light(WOOD, 0.25), 1.5, 0.28, 0.12, 0.03) + jewel(IRON, 0.07).at(0.58, 0, 0.06).pair()
    return _disc(shaded(WOOD), 1, 0.16) + _rim(IRON, 1, 0.1).at(z=0.08) + seams + batten.at(z=0.22)


def pizza():
    toppings = _disc(RED, 0.17, 0.04, 10).at(y=0.55).fan(*range(10, 370, 60)) + _disc(RED, 0.17, 0.04, 10)
    toppings += leaf(GREEN, 0.16, 0.26).at(y=0.22).fan(40, 160, 280) + spot(INK, 0.06).at(y=0.68).fan(40, 100, 220, 340)
    return _disc(0xFFD65A, 0.95, 0.12) + _rim(0xE09A48, 0.98, 0.14).at(z=0.08) + toppings.at(z=0.12)


def ships_wheel():
    spoke = rod(WOOD, 0.07, 1.0, 6) + ball(light(WOOD, 0.15), (0.11, 0.2, 0.11), 6).at(y=1.1)
    spoke += jewel(GOLD, 0.07).at(0, 0.76, 0.13)
    return spoke.fan(*range(0, 360, 45)) + _rim(shaded(WOOD), 0.76, 0.15) + ball(GOLD, (0.26, 0.26, 0.2), 10)


def shuriken():
    point = blade(shaded(STEEL), ((0.1, 0.28), (0.55, 0.36, 0.16), (1.3, 0, -0.2)), 0.24)
    return point.fan(20, 110, 200, 290) + _rim(RED, 0.3, 0.14).at(z=0.05) + _disc(INK, 0.25, 0.15)


def rune_disc():
    runes = group(slab(ICE, starburst(0.13, 0.05, 3 + i % 2)).at(y=0.76).turn(z=45 * i) for i in range(8))
    sigil = (runes + _rim(ICE, 0.56, 0.03) + star(ICE, 0.48, 6)).at(z=0.13).glowing(0.85)
    return _disc(shaded(0x4A48C8), 1, 0.12) + _rim(GOLD, 1, 0.09).at(z=0.06) + sigil


def painted_round():
    wedge = ((0, 0), *((sin(a), cos(a)) for a in (0, 22.5, 45)))
    field = group(slab(BLUE if i % 2 else BONE, wedge, 0.16).turn(z=45 * i) for i in range(8))
    return (field + _rim(IRON, 1, 0.11) + dome(shaded(STEEL), 0.32).turn(x=90) +
            jewel(GOLD, 0.07).at(0, 1, 0.1).fan(*range(0, 360, 45)))


def lion_crest():
    face = ball(light(GOLD, 0.2), (0.36, 0.34, 0.16), 12) + ball(BONE, (0.17, 0.12, 0.1)).at(0, -0.12, 0.13)
    face += (eye(0.06).at(0.14, 0.07, 0.15) + ball(GOLD, 0.11, 6).at(0.27, 0.27)).pair()
    face += ball(INK, 0.05, 6).at(0, -0.06, 0.22)
    lion = relief(0xE08A1E, starburst(0.64, 0.46, 10), 0.08) + face.at(z=0.06)
    return faced(OUTLINES["steel"], GOLD, RED) + lion.at(0, 0.02, 0.24) + crown(0.42).scale(1, 1, 0.4).at(y=0.88)


def cobweb():
    thread = box(WHITE, 0.06, 1.15, 0.06).at(y=0.57)
    thread += group(tube(WHITE, (0, r, 0, 0.035), (0.33 * r, 0.8 * r, 0, 0.035), (0.707 * r, 0.707 * r, 0, 0.035), n=3)
                    for r in (0.5, 0.78, 1.08))
    legs = box(INK, 0.8, 0.05, 0.05).fan(-35, -10, 15, 40)
    spider = ball(PURPLE, (0.26, 0.26, 0.16)) + legs
    spider += (spot(WHITE, 0.09) + spot(INK, 0.05).at(z=0.02)).at(0.1, 0, 0.16).pair()
    return slab(0x5A4A80, starburst(1.06, 0.86, 8)) + thread.fan(*range(0, 360, 45)) + spider.at(0.2, -0.15, 0.1)


def dashed_outline():
    """Pictures the shield that cannot be seen."""
    corners = OUTLINES["steel"]
    dashes = []
    for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1]):
        count = max(1, round(((bx - ax) ** 2 + (by - ay) ** 2) ** 0.5 / 0.5))
        for i in range(count):
            ends = ((i + 0.22) / count, (i + 0.78) / count)
            dashes.append(tube(ICE, *((ax + (bx - ax) * t, ay + (by - ay) * t, 0, 0.06) for t in ends)))
    return (group(dashes) + sparkle(0.36) + sparkle(0.17).at(0.38, 0.42)).glowing(0.7)
