"""Materials, tickets and parcels, each about two units across. `n` is as in treasure.py."""

from items.treasure import coin
from kit.features import paw, star
from kit.paint import BONE, GOLD, GREEN, IRON, RED, STEEL, WHITE, WOOD, dark, light, shaded
from kit.shape import group
from kit.solids import ball, box, cone, crystal, hoop, jewel, lathe, rod, slab, symmetric, tube

UPGRADE_PINK = 0xFF6EC8
AWAKENING_VIOLET = 0x9A4CFF


def experience():
    return star((0x2EC84A, 0xC8FF6E), 1.1).scale(1, 1, 1.3).glowing(0.3)


def upgrade_stone():
    paint = (dark(UPGRADE_PINK, 0.2), light(UPGRADE_PINK, 0.5))
    shards = crystal(paint, 0.55, 2.1, 6) + crystal(paint, 0.36, 1.35).turn(10, 0, -36).at(0.22, 0, 0.1)
    return (shards + crystal(paint, 0.32, 1.15).turn(10, 0, 40).at(-0.2, 0, 0.1)).at(y=-1).glowing(0.15)


def awakening_stone(n):
    stone = lathe((dark(AWAKENING_VIOLET, 0.2), light(AWAKENING_VIOLET, 0.5)),
                  ((0, -1.2), (0.72, -0.3), (0.72, 0.3), (0, 1.2)), 6, flat=True)
    return stone.glowing(0.2) + hoop(GOLD, 0.98, 0.08, n, n // 4 + 1).turn(14, 0, -20).glowing(0.4)


def anvil(bevel):
    profile = symmetric((0, -0.75), (0.75, -0.75), (0.7, -0.5), (0.32, -0.35), (0.32, 0), (0.7, 0.25), (0, 0.25))
    top = box(shaded(STEEL), 1.6, 0.42, 0.85, bevel).at(-0.08, 0.44)
    beak = tube(light(IRON), (0.7, 0.42, 0, 0.24), (1.1, 0.48, 0, 0.16), (1.42, 0.6, 0, 0), n=6)
    return slab(shaded(0x5E6A88), profile, 0.72) + top + beak


def meat(n):
    roast = ball((0xF0A050, 0xC4502C), (0.74, 0.82, 0.74), n).at(y=0.42)
    roast += cone(0xF0A050, 0.5, 0.6, n).turn(x=180).at(y=-0.12)
    bone = rod(BONE, 0.14, 0.7, n // 2 + 1).at(y=-0.95) + ball(BONE, 0.21, n * 2 // 3).at(0.15, -1).pair()
    return (roast + bone).turn(z=-42)


def key(metal, stone):
    bow = hoop(metal, 0.42, 0.15, 8, 3).turn(x=90) + jewel(stone, 0.34).both_faces()
    bit = box(metal, 0.42, 0.16, 0.16).at(x=0.25)
    return (bow.at(y=0.62) + box(metal, 0.2, 1.35, 0.2).at(y=-0.42) + bit.at(y=-0.95) + bit.at(y=-0.65)).glowing(0.3)


def book(cover, emblem):
    boards = box(shaded(cover), 1.6, 2, 0.14, 0.04).at(z=0.26).both_faces()
    boards += box(dark(cover, 0.15), 0.22, 2, 0.64, 0.08).at(x=0.76)
    corner = slab(GOLD, ((0, 0), (0.42, 0), (0, -0.42)), 0.18).at(-0.82, 1.02, 0.27)
    fittings = corner + corner.scale(1, -1, 1) + group(box(GOLD, 0.28, 0.12, 0.7).at(0.76, y) for y in (-0.6, 0.6))
    ribbon = box(RED, 0.2, 0.5, 0.04).at(-0.2, -1.05)
    return boards + box(BONE, 1.45, 1.86, 0.42) + fittings + ribbon + emblem.at(-0.06, 0, 0.34)


def pet_soul():
    blaze = (0x2AB8E8, 0xB8FFF0)
    spirit = lathe(blaze, ((0, -0.9), (0.5, -0.76), (0.82, -0.35), (0.85, 0.1), (0.6, 0.6), (0.25, 1.0), (0, 1.5)), 20)
    licks = tube(blaze, (0.5, -0.1, 0, 0.35), (0.78, 0.45, 0, 0.2), (0.68, 0.95, 0, 0), n=10).pair()
    return (spirit + licks).scale(1, 1, 0.5).glowing(0.5) + paw(WHITE).scale(0.62).at(0, -0.22, 0.42).glowing(0.7)


def medal(ribbon):
    tail = slab(shaded(ribbon), ((-0.3, 0), (0.3, 0), (0.3, -1.5), (0, -1.25), (-0.3, -1.5)), 0.08).fan(22, -22)
    rosette = ball(ribbon, (0.24, 0.24, 0.1)).at(y=0.8).fan(*range(0, 360, 30))
    letter = slab(WHITE, symmetric((0, 0.02), (0.24, 0.38), (0.5, 0.38), (0.5, -0.38), (0.28, -0.38),
                                   (0.28, 0.04), (0, -0.32)), 0.3)
    return tail.at(z=-0.12) + rosette + coin(24, emblem=letter).scale(0.78).at(z=0.1)


def crossed_swords():
    sword = slab(WHITE, symmetric((0, 1), (0.16, 0.78), (0.16, -0.35), (0, -0.35)), 0.12)
    sword += box(GOLD, 0.62, 0.15, 0.2).at(y=-0.4)
    sword += box(WOOD, 0.15, 0.45, 0.14).at(y=-0.7)
    return sword.turn(z=40) + sword.turn(z=-40).at(z=0.08)


def ticket(paper, emblem):
    outline = symmetric((0, 0.78), (1.08, 0.78), (1.3, 0.56), (1.3, 0.24), (1.14, 0.17), (1.07, 0), (1.14, -0.17),
                        (1.3, -0.24), (1.3, -0.56), (1.08, -0.78), (0, -0.78))
    panel = box(light(paper, 0.6), 1.9, 1.3, 0.14) + box((dark(paper, 0.35), dark(paper, 0.1)), 1.76, 1.16, 0.16)
    return (slab(shaded(paper), outline, 0.12) + panel).scale(1, 1.12, 1) + emblem.scale(0.8, 0.8, 0.5).at(z=0.4)


def _bow(ribbon):
    loop = hoop(ribbon, 0.36, 0.11, 14, 6).scale(1.15, 2, 0.75).turn(x=90).at(x=0.4).turn(z=28)
    return loop.pair() + ball(ribbon, 0.2, 10)


def gift(paper, ribbon):
    parcel = box(shaded(paper), 1.7, 1.3, 1.7, 0.05).at(y=-0.35)
    parcel += box(light(paper, 0.12), 1.92, 0.42, 1.92, 0.06).at(y=0.42)
    strap = box(ribbon, 0.38, 1.32, 1.74).at(y=-0.35) + box(ribbon, 0.38, 0.46, 1.96).at(y=0.42)
    return parcel + strap + strap.turn(y=90) + _bow(ribbon).at(y=0.78)


def calendar():
    page = box(WHITE, 2, 2, 0.4, 0.08) + box(shaded(RED), 2.04, 0.6, 0.46, 0.08).at(y=0.74)
    rings = hoop(STEEL, 0.24, 0.07, 12, 6).turn(z=90).at(0.55, 1.02).pair()
    days = group(box(GREEN if row * 4 +
                     column < 6 else 0xC4CCE0, 0.3, 0.28, 0.06, 0.02).at(0.63 - column * 0.42, 0.14 - row * 0.42, 0.2)
                 for row in range(3) for column in range(4))
    return page + rings + days
