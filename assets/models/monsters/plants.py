"""Monsters that grew in a field or a wood."""

from kit.features import brow, eye, glare, grin
from kit.figure import Figure
from kit.gaits import BRAWLER, HOPPER, WADDLER
from kit.paint import BLUSH, BONE, GREEN, INK, LEATHER, PINK, RED, WHITE, WOOD, YELLOW, dark, light, shaded
from kit.shape import group
from kit.solids import ball, box, cone, dome, hoop, lathe, leaf, rod, slab, spot, symmetric, tube

STRAW = 0xF2CF66
LANTERN = 0xFFEB70


def _foot(paint, size=1):
    return dome(paint, (0.3 * size, 0.42, 0.42 * size), 6).at(0, -0.4, 0.12)


def mushroom(cap_colour):
    stem, cap_radii = (0.8, 0.85, 0.75), (1.3, 0.95, 1.2)
    face = (eye(0.18) + brow(0.32, 22).at(y=0.2)).on(stem, 25, 6, 0.02) + spot(BLUSH, 0.13, 0.08).on(stem, 44, -8, 0.01)
    body = (ball(shaded(BONE), stem, 10) + face.pair() + grin(0.15, True).on(stem, 0, -13, 0.03)).at(y=1.0)
    dots = ((0, 28, 0.28), (52, 20, 0.2), (-55, 24, 0.24), (35, 60, 0.2), (-70, 62, 0.2), (110, 28, 0.28),
            (180, 45, 0.3), (-120, 22, 0.24))
    cap = dome(shaded(cap_colour), cap_radii, 14)
    cap += lathe(dark(BONE, 0.2), ((0.5, -0.2), (1.28, 0)), 14).scale(1, 1, 0.92)
    cap += group(spot(WHITE, size).on(cap_radii, yaw, pitch, 0.005) for yaw, pitch, size in dots)
    figure = Figure(clips=WADDLER).bone("Body", (0, 0.4, 0), body + cap.turn(x=-24).at(0, 1.8, -0.2))
    figure.limbs("Arm", (0.72, 0.95, 0.1), ball(BONE, (0.28, 0.16, 0.16), 6).at(x=0.15).turn(z=-35), "Body")
    return figure.limbs("Leg", (0.38, 0.4, 0), _foot(WOOD))


def treant(leaves):
    radii = (0.84, 2.5, 0.84)
    trunk = lathe(shaded(WOOD), ((1.0, 0.3), (0.82, 0.7), (0.8, 1.6), (0.86, 2.2)), 9, flat=True)
    face = glare(0.22, LANTERN, False).on(radii, 25, 7, 0.02).pair()
    face += slab(INK, symmetric((0, 0.02), (0.15, 0.14), (0.28, 0), (0.42, 0.12), (0.32, -0.2), (0, -0.26))).on(radii,
        0, -7)
    face += tube(light(WOOD, 0.2), (0, 0.08, 0.7, 0.13), (0, 0.14, 1.15, 0.07), n=4)
    puffs = ((0, 2.75, -0.25, 0.85), (0.8, 2.4, -0.15, 0.62), (-0.8, 2.42, -0.1, 0.66), (0, 2.3, -0.85, 0.65),
             (0.3, 2.42, 0.42, 0.45), (-0.35, 2.45, 0.42, 0.42))
    top = group(ball((dark(leaves, 0.2), light(leaves, 0.25)), (r, r * 0.8, r), 7, flat=True).at(x, y, z)
                for x, y, z, r in puffs)
    top += group(ball(RED, 0.14, 5).at(*spot_at)
                 for spot_at in ((0.55, 2.85, 0.35), (-0.9, 2.7, 0.35), (-0.2, 3.25, 0.2)))
    figure = Figure(clips=BRAWLER).bone("Body", (0, 0.4, 0), trunk + face.at(y=1.3) + top)
    arm = tube(WOOD, (0, 0, 0, 0.22), (0.55, -0.15, 0.1, 0.17), (0.8, -0.7, 0.35, 0.06), n=5, flat=True)
    arm += cone(WOOD, 0.1, 0.5, 4).turn(z=-95).at(0.6, -0.25, 0.15)
    arm += leaf(leaves, 0.36, 0.5).turn(z=-25).at(0.5, -0.05, 0.1)
    figure.limbs("Arm", (0.72, 1.5, 0), arm, "Body")
    return figure.limbs("Leg", (0.5, 0.4, 0.1), _foot(dark(WOOD, 0.25), 1.4).turn(y=20))


def _flower(petals, size):
    petal = leaf((dark(petals, 0.1), light(petals)), 0.8, 1).turn(x=62)
    return (petal.around(6) + ball(YELLOW, 0.3, 6).at(y=0.15)).scale(size)


def cactus(green):
    radii = (0.82, 1.3, 0.82)
    profile = ((0.5, 0.3), (0.74, 0.7), (0.82, 1.5), (0.76, 2.1), (0.5, 2.55), (0, 2.72))
    face = (eye(0.18) + brow(0.32, 20).at(y=0.22)).on(radii, 24, 17, 0.03).pair()
    face += spot(0x5A1630, 0.13, 0.18).on(radii, 0, -3, 0.02)
    needle = cone(BONE, 0.06, 0.34, 3)
    needles = group(needle.turn(x=90).on(radii, yaw, pitch, -0.04) for yaw, pitch in (
        (62, 32), (50, -16), (20, -30), (100, 48), (125, 10), (160, 35), (160, -20), (95, -28))).pair()
    body = lathe(shaded(green), profile, 12, flat=True) + (face + needles).at(y=1.5)
    body += _flower(PINK, 0.62).turn(18, 0, -20).at(0.2, 2.62, 0.1)
    arm = tube(shaded(green), (0, 0, 0, 0.26), (0.55, 0, 0, 0.3), (0.72, 0.35, 0, 0.3), (0.72, 0.8, 0, 0.26),
               (0.72, 0.98, 0, 0.08), n=6)
    arm += needle.at(0.72, 0.95) + needle.turn(z=-80).at(0.96, 0.5) + needle.turn(z=-130).at(0.75, -0.08)
    figure = Figure(clips=WADDLER).bone("Body", (0, 0.4, 0), body).limbs("Arm", (0.65, 1.25, 0), arm, "Body")
    return figure.limbs("Leg", (0.36, 0.4, 0), _foot(dark(green, 0.25)))


def jack_o_lantern(rind, n=7):
    """A carved pumpkin of radius 1 around the origin."""
    lobe = ball((dark(rind, 0.22), light(rind, 0.12)), (0.5, 0.8, 0.52), n).at(z=0.5)
    radii = (1.04, 0.95, 1.04)
    hole = slab(LANTERN, ((-0.2, -0.12), (0.22, -0.1), (0.08, 0.26))).glowing()
    teeth = symmetric((0, 0.02), (0.13, 0.12), (0.26, 0.02), (0.52, 0.2), (0.36, -0.16), (0.2, -0.24), (0.1, -0.14),
                      (0, -0.26))
    cuts = (hole.painted(dark(rind, 0.7)).scale(1.35).at(z=-0.01) + hole).on(radii, 24, 16).pair()
    cuts += (slab(dark(rind, 0.7), teeth).scale(1.16) +
             slab(LANTERN, teeth).at(z=0.01).glowing()).on(radii, 0, -14, -0.02)
    stalk = tube((0x3E7A2E, GREEN), (0, 0.55, 0, 0.22), (0, 0.95, 0, 0.13), (0.18, 1.18, 0, 0.12), n=5)
    return lobe.around(7) + cuts + stalk + leaf(GREEN, 0.45, 0.65).turn(-50, 0, 60).at(-0.05, 0.82)


def pumpkin(rind):
    vine = 0x4B9A3A
    figure = Figure(clips=BRAWLER).bone("Body", (0, 0.7, 0), jack_o_lantern(rind).scale(1.15).turn(x=-14).at(y=1.55))
    arm = tube(vine, (0, 0, 0, 0.1), (0.4, -0.1, 0.1, 0.08), (0.5, -0.45, 0.25, 0.07), n=4)
    figure.limbs("Arm", (1.0, 1.35, 0), arm + leaf(GREEN, 0.45, 0.55).turn(z=190).at(0.5, -0.35, 0.25), "Body")
    leg = tube(vine, (0, 0.1, 0, 0.12), (0.12, -0.3, 0.05, 0.1), (0, -0.7, 0, 0.1), n=4)
    return figure.limbs("Leg", (0.4, 0.8, 0), leg + dome(vine, (0.25, 0.26, 0.42), 6).at(0, -0.8, 0.15))


def scarecrow(cloth):
    radii = (0.72, 0.64, 0.66)
    wisp = cone(STRAW, 0.11, 0.48, 3).fan(-30, 0, 30)
    stitches = group(box(INK, 0.04, 0.17, 0.02).on(radii, yaw, -20 + yaw * yaw / 110, 0.02) +
                     box(INK, 0.2, 0.04, 0.02).turn(z=yaw).on(radii, yaw, -20 + yaw * yaw / 110, 0.02)
                     for yaw in (-30, -15, 0, 15, 30))
    button = spot(INK, 0.19) + spot(LANTERN, 0.08, n=6).at(z=0.04).glowing()
    hat = lathe(shaded(STRAW), ((1.1, -0.06), (0.55, 0.1), (0.42, 0.55), (0, 0.8)), 9)
    hat += rod(RED, 0.57, 0.16, 9).at(y=0.1)
    head = ball(shaded(0xE6C79A), radii, 10) + stitches + button.on(radii, 26, 10, 0.01).pair()
    head += cone(0xFF8A26, 0.1, 0.36, 4).turn(x=90).at(0, -0.02, 0.6) + hat.turn(-22, 0, 8).at(0, 0.45, -0.16)
    coat = lathe(shaded(cloth), ((0.68, 0.7), (0.45, 1.2), (0.4, 1.7)), 7, flat=True)
    coat += box(RED, 0.26, 0.26, 0.04).turn(-20, 0, 12).at(0.15, 1.0, 0.52) + hoop(LEATHER, 0.3, 0.08, 7, 3).at(y=1.72)
    sleeve = tube(cloth, (0.2, 1.45, 0, 0.2), (1.1, 1.5, 0, 0.27), n=5) + wisp.turn(z=-90).at(1.05, 1.5)
    body = coat + sleeve.pair() + rod(WOOD, 0.12, 0.8, 5)
    body += cone(STRAW, 0.14, 0.45, 3).turn(x=160).at(0, 0.8, 0.42).around(6)
    return Figure(clips=HOPPER).bone("Body", (0, 0, 0), body).joint("Head", (0, 2.25, 0), head.turn(x=-12), "Body")
