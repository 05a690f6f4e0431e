"""The hero's face, hair and everyday clothes."""

from hero.rig import HAND, HEAD_RADII, rigged
from kit.features import brow, sweet_face
from kit.paint import BLUE, GOLD, LEATHER, RED, SKIN, WHITE, dark, light, shaded
from kit.shape import NOTHING, group
from kit.solids import ball, box, dome, hoop, lathe, leaf, tube

HAIR = 0xB8622C
DEPTH = 0.82


def head():
    face = sweet_face(HEAD_RADII, 0.23, 0x3F9BE8, spread=24, pitch=-5)
    brows = brow(0.24, 7, dark(HAIR, 0.4)).on(HEAD_RADII, 24, 17, 0.02).pair()
    ears = ball(SKIN, (0.13, 0.19, 0.13), 6).at(0.96, -0.12).pair()
    return ball(SKIN, HEAD_RADII, 16).glowing(0.35) + face + brows + ears


def hair():
    """Tousled at the sides and the nape but low on top, where the hats sit."""
    lock = tube((HAIR, light(HAIR, 0.12)), (0, 0.12, -0.1, 0.2), (0, -0.3, 0.04, 0.25), (0, -0.68, 0, 0.16),
                (0.06, -1, -0.14, 0))

    def locks(*rows):
        return group(lock.scale(1, length, 0.6).turn(z=lean).on(HEAD_RADII, yaw, pitch, 0.06)
                     for yaw, pitch, length, lean in rows)

    fringe = locks((-40, 48, 0.52, -16), (-12, 56, 0.6, -14), (18, 56, 0.56, 10), (44, 46, 0.5, 18))
    sides = locks((70, 26, 0.75, -6), (105, 22, 0.6, 14), (135, 10, 0.7, 0), (165, 6, 0.7, 0)).pair()
    tuft = tube((HAIR, light(HAIR, 0.2)), (0, 0.8, 0, 0.2), (0.04, 1.08, -0.1, 0.13), (0.28, 1.24, -0.2, 0), n=5)
    cap = dome((dark(HAIR, 0.1), light(HAIR, 0.1)), (1.05, 0.95, 0.96), 14, -8).turn(x=-48)
    return cap + fringe + sides + tuft + tuft.flipped().scale(0.92).at(-0.12, 0, -0.1)


def trunk(paint, hem=0.62, flare=0.62):
    """The torso, with a skirt that ends at the height `hem`."""
    profile = ((flare, hem), (0.52, 0.95), (0.53, 1.3), (0.42, 1.58), (0.2, 1.72))
    return lathe(paint, profile, 12).scale(1, 1, DEPTH)


def band(paint, height, radius=0.55, width=0.16):
    return lathe(paint, ((radius, height - width / 2), (radius, height + width / 2)), 12).scale(1, 1, DEPTH)


def belt(paint=LEATHER, buckle=GOLD):
    return band(paint, 0.95) + box(buckle, 0.26, 0.22, 0.1, 0.03).at(0, 0.95, 0.46)


def collar(paint, thickness=0.14):
    return hoop(paint, 0.4, thickness, 10, 5).turn(x=8).at(y=1.6)


def on_chest(shape):
    return shape.at(0, 1.28, 0.44)


def arm(sleeve, glove=SKIN, cuff=None, width=0.17):
    x, y, z = HAND
    shape = tube(sleeve, (-0.05, 0.05, 0, 0.17), (0.15, -0.18, 0, 0.19), (x - 0.04, y + 0.12, z, width))
    if cuff is not None:
        shape += hoop(cuff, width, 0.06, 8).turn(z=25).at(x - 0.05, y + 0.14, z)
    return shape + ball(glove, 0.19).at(*HAND)


def leg(trousers, boot, cuff=None):
    shape = tube(trousers, (0, 0.1, 0, 0.22), (0, -0.5, 0, 0.17))
    shape += dome(shaded(boot), (0.24, 0.3, 0.36), 8, -20).at(0, -0.62, 0.08)
    return shape + (hoop(cuff, 0.18, 0.07, 8).at(y=-0.35) if cuff is not None else NOTHING)


def dressed(torso, sleeve, shoe):
    return rigged(torso, head(), sleeve, shoe)


def everyday():
    scarf = collar(shaded(RED)) + leaf(RED, 0.34, 0.5).turn(-22, 0, 165).at(0.14, 1.56, 0.46)
    torso = trunk(shaded(BLUE)) + band(light(BLUE, 0.7), 0.65, 0.63, 0.08) + belt() + scarf
    return dressed(torso, arm(BLUE, cuff=WHITE), leg(0xE9DDC2, LEATHER, light(LEATHER, 0.25)))
