"""The hero's face, hair and everyday clothes."""

from hero.rig import HAND, HEAD_RADII, rigged
from kit.features import brow, sweet_face
from kit.paint import BLUE, GOLD, LEATHER, RED, SKIN, WHITE, dark, light, shaded
from kit.shape import NOTHING, group
from kit.solids import ball, box, dome, hoop, lathe, leaf, tube

HAIR = 0xB8622C
DEPTH = 0.82


def head():
    face = sweet_face(HEAD_RADII, 0.215, 0x3F9BE8, spread=24, pitch=-5)
    brows = brow(0.26, 12, dark(HAIR, 0.4)).on(HEAD_RADII, 24, 15, 0.02).pair()
    ears = ball(SKIN, (0.13, 0.19, 0.13), 6).at(0.96, -0.12).pair()
    return ball((dark(SKIN, 0.04), SKIN), HEAD_RADII, 16) + face + brows + ears


def fringe(colour=HAIR):
    """The hair that shows under a hat."""
    radii = tuple(radius + 0.06 for radius in HEAD_RADII)
    locks = ((-62, 26, 0.75, 4), (-34, 46, 0.52, -12), (-6, 52, 0.62, -14), (24, 50, 0.52, 6), (46, 42, 0.5, 14),
             (66, 26, 0.75, -4))
    lock = leaf((colour, light(colour, 0.12)), 0.5, 1, 0.2)
    front = group(lock.scale(1, length, 1).turn(-14, 0, 180 + lean).on(radii, yaw, pitch, 0.03)
                  for yaw, pitch, length, lean in locks)
    return front + dome((dark(colour, 0.15), colour), (1.04, 0.94, 0.95), 14, -8).turn(x=-48)


def hair(colour=HAIR):
    spikes = ((10, 62, 0.62), (-60, 52, 0.45), (70, 48, 0.45), (170, 58, 0.55), (-125, 28, 0.45), (125, 28, 0.45),
              (180, 12, 0.45))
    spike = tube((colour, light(colour, 0.25)), (0, -0.1, -0.3, 0.4), (0, 0.04, 0.25, 0.26), (0, 0.36, 0.62, 0), n=5)
    return fringe(colour) + group(spike.scale(1, 1, size * 1.5).on(HEAD_RADII, yaw, pitch)
                                  for yaw, pitch, size in spikes)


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
