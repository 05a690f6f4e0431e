"""Monsters that walk on two legs and carry things."""

from kit.features import bat_wing, crown, feather_wing, fierce_face, horn, skull
from kit.figure import Figure
from kit.gaits import BRAWLER, SWORDSMAN
from kit.paint import (BLUSH, BONE, GOLD, ICE, INK, IRON, LEATHER, NIGHT, RED, STEEL, WOOD, YELLOW, dark, light, mix,
                       shaded)
from kit.shape import NOTHING, group
from kit.solids import ball, blade, box, cone, dome, hoop, jewel, lathe, leaf, relief, rod, slab, spot, symmetric, tube

HAND = (0.28, -0.48, 0.2)


def _gripped(weapon):
    return weapon.turn(32, 0, -28).at(*HAND)


def _biped(torso, head, arm, leg, weapon=NOTHING, off_hand=NOTHING, clips=SWORDSMAN):
    figure = Figure(clips=clips).bone("Body", (0, 0.6, 0), torso)
    figure.bone("Head", (0, 1.45, 0), head.turn(x=-13).at(0, 2.05, 0.05), "Body")
    figure.limbs("Arm", (0.45, 1.3, 0), arm, "Body", _gripped(weapon), off_hand)
    return figure.limbs("Leg", (0.26, 0.6, 0), leg)


def _arm(paint, hand, width=0.14):
    return tube(paint, (0, 0, 0, width), (*HAND, width), n=5) + ball(hand, 0.19, 5).at(*HAND)


def _leg(paint, foot, width=0.15):
    return (tube(paint, (0, 0.1, 0, width), (0, -0.45, 0, width), n=5) +
            dome(foot, (0.23, 0.26, 0.35), 6).at(0, -0.6, 0.1))


def _belly(paint):
    return ball(shaded(paint), (0.55, 0.58, 0.48)).at(y=1.02)


def _sword(metal, hilt, length, width=0.2):
    edge = blade(shaded(metal), ((0.25, width), (length - 0.35, width * 1.1), (length, 0)))
    return edge + box(hilt, width * 3.6, 0.14, 0.2).at(y=0.25) + rod(LEATHER, 0.07, 0.5, 4).at(y=-0.3)


def goblin(skin):
    radii = (0.88, 0.72, 0.75)
    ear = leaf(skin, 0.6, 1.05, 0.24) + leaf(mix(skin, BLUSH, 0.7), 0.32, 0.7, 0.1).at(0, 0.15, 0.1)
    head = ball(shaded(skin), radii, 12) + fierce_face(radii, 0.2, YELLOW, 27) + ear.turn(z=-68).at(0.68, 0.02).pair()
    head += cone(dark(skin, 0.1), 0.14, 0.36, 5).turn(x=90).at(0, 0.02, 0.68)
    head += group(cone(0x8A2F28, 0.17, 0.5, 4).at(y=0.62).turn(x=tilt) for tilt in (18, -8, -34))
    torso = _belly(skin) + lathe(LEATHER, ((0.64, 0.45), (0.53, 0.92)), 7, flat=True).scale(1, 1, 0.9)
    club = lathe(shaded(WOOD), ((0.09, -0.25), (0.12, 0.4), (0.32, 1.15), (0.2, 1.42)), 6, flat=True)
    club += cone(BONE, 0.09, 0.3, 3).turn(x=90).at(0, 1.08, 0.24).around(4, 45)
    return _biped(torso, head, _arm(skin, skin), _leg(skin, LEATHER), club)


def mummy(linen):
    radii, worn = (0.82, 0.76, 0.76), dark(linen, 0.18)

    def wrap(paint, radius, height, tilt, width=0.3):
        return lathe(paint, ((radius - 0.04, -width / 2), (radius, 0), (radius - 0.06, width / 2)), 9,
                     capped=False).turn(z=tilt).at(y=height)

    head = ball(NIGHT, radii) + dome(linen, (0.8, 0.62, 0.8), 9, 15).turn(z=12).at(y=0.22)
    head += wrap(worn, 0.87, 0.36, 12, 0.24) + wrap(linen, 0.86, -0.28, 5) + wrap(worn, 0.72, -0.52, -7)
    head += box(linen, 0.3, 0.75, 0.08).turn(z=-24).on(radii, -26, 3, 0.07)
    head += (spot(YELLOW, 0.2).glowing() + spot(RED, 0.08, n=6).at(z=0.04).glowing()).on(radii, 22, 7, 0.03)
    head += blade(linen, ((0, 0.12), (0.4, 0.14, -0.2), (0.85, 0.12, -0.15)), 0.05).turn(z=195).at(0.72, 0.45, -0.2)
    torso = rod(worn, 0.45, 0.95, 7).at(y=0.55) + group(wrap(paint, 0.56, y, tilt) for paint, y, tilt in (
        (linen, 0.7, 8), (worn, 0.98, -10), (linen, 1.25, 9)))
    arm = tube(linen, (0, 0, 0, 0.18), (0.1, 0, 0.8, 0.17), n=5) + ball(worn, 0.21, 5).at(0.1, -0.03, 0.88)
    arm += box(worn, 0.04, 0.55, 0.2).at(0.22, -0.28, 0.5)
    return _biped(torso, head, arm, _leg(linen, worn, 0.19), clips=BRAWLER)


def skeleton(bone):
    ribs = group(hoop(bone, radius, 0.08, 7, 3).scale(1, 1, 0.8).at(y=y) for radius, y in ((0.42, 1.28), (0.36, 1.03)))
    torso = ribs + rod(bone, 0.1, 0.9, 4).at(y=0.6) + lathe(0x7A3A58, ((0.5, 0.45), (0.36, 0.8)), 6, flat=True)
    head = skull(0.84, 0x6FF0FF, 10, bone).at(y=0.1)
    buckler = relief(WOOD, symmetric((0, 0.48), (0.34, 0.34), (0.48, 0), (0.34, -0.34), (0, -0.48)), 0.07, 0.8)
    buckler += jewel(IRON, 0.17).at(z=0.07).glowing(0)
    return _biped(torso, head, _arm(bone, bone, 0.08), _leg(bone, bone, 0.08),
                  _sword(0xCDB8A8, 0xA8603C, 1.65), buckler.turn(-10, 30).at(0.38, -0.4, 0.4))


def imp(skin):
    radii = (0.84, 0.74, 0.74)
    head = ball(shaded(skin), radii, 12) + fierce_face(radii, 0.21, YELLOW, 27)
    head += (horn(0.72).turn(z=22).at(0.42, 0.48, 0.1) + leaf(skin, 0.36, 0.55, 0.2).turn(z=-72).at(0.72, -0.05)).pair()
    prong = tube(GOLD, (0, 1.15, 0, 0.06), (0.3, 1.3, 0, 0.07), (0.3, 1.85, 0, 0), n=4)
    fork = rod(NIGHT, 0.06, 1.8, 4).at(y=-0.55) + prong.pair() + cone(GOLD, 0.1, 0.85, 4).at(y=1.15)
    figure = _biped(_belly(skin), head, _arm(skin, skin, 0.12), _leg(skin, INK), fork)
    tail = tube(skin, (0, 0, 0, 0.09), (0, -0.1, -0.55, 0.07), (0, 0.4, -0.9, 0.05), n=4)
    figure.joint("Tail", (0, 0.75, -0.35), tail + leaf(dark(skin), 0.4, 0.45).at(0, 0.33, -0.9), "Body")
    return figure.limbs("Wing", (0.25, 1.35, -0.4), bat_wing(1.1, dark(skin), INK).turn(-20, 20, 8), "Body")


def knight(metal, trim, plume, rank):
    """Empty armour. From rank 2 on it gains, in turn, a shield, a cape, horns, spikes, wings and a crown."""
    helm = lathe(shaded(metal), ((0.66, -0.62), (0.76, -0.2), (0.74, 0.25), (0.5, 0.62), (0, 0.78)), 10)
    radii = (0.77, 1.2, 0.77)
    slit = slab(INK, ((-0.27, -0.17), (0.24, -0.08), (0.24, 0.16), (-0.27, 0.1)))
    helm += (slit + spot(light(plume, 0.55), 0.12, 0.09, 6).at(z=0.02).glowing()).on(radii, 20, 1, 0.02).pair()
    helm += hoop(trim, 0.74, 0.07, 10, 3).at(y=0.26) + box(trim, 0.12, 0.9, 0.1).at(0, -0.12, 0.78)
    helm += tube(shaded(plume), (0, 0.7, 0.1, 0.1), (0, 1.12, -0.1, 0.3), (0, 1.05, -0.65, 0.3),
                 (0, 0.45, -1.05, 0), n=5)
    torso = lathe(shaded(metal), ((0.58, 0.5), (0.42, 0.85), (0.58, 1.2), (0.36, 1.5)), 8).scale(1, 1, 0.85)
    torso += jewel(plume, 0.16).at(0, 1.15, 0.47)
    arm = _arm(NIGHT, metal) + dome(shaded(trim), (0.36, 0.32, 0.36), 6).turn(z=-28).at(0.12, -0.03)
    shield = NOTHING
    if rank >= 2:
        outline = symmetric((0, 0.55), (0.45, 0.42), (0.4, -0.2), (0, -0.62))
        shield = relief(trim, outline, 0.06, 0.9) + relief(plume, outline, 0.18).scale(0.75).at(z=0.05)
    if rank >= 3:
        torso += slab(shaded(plume), symmetric((0.42, 0), (0.8, -1.2), (0, -1.1))).turn(x=22).at(0, 1.5, -0.38)
    if rank >= 4:
        helm += horn(0.6 + 0.07 * rank, shaded(trim), 4).at(0.6, 0.25).pair()
    if rank >= 5:
        arm += cone(light(metal, 0.5), 0.13, 0.55, 4).turn(z=-45).at(0.25, 0.15)
    if rank >= 6:
        torso += feather_wing(1.55, (plume, light(trim, 0.5))).turn(-15, 18).at(0.25, 1.3, -0.5).pair()
    if rank >= 7:
        helm += crown(0.56, trim, ICE).at(y=0.52)
    sword = _sword(STEEL if rank < 5 else light(plume, 0.5), trim, 1.7 + 0.07 * rank, 0.19 + 0.015 * rank)
    return _biped(torso, helm, arm, _leg(NIGHT, metal), sword, shield.turn(-10, 30).at(0.4, -0.42, 0.42))
