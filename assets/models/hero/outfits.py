"""Body costumes: whole figures on the hero's rig."""

from hero.body import arm, band, belt, collar, dressed, leg, on_chest, trunk
from hero.rig import rigged
from kit.features import CRESCENT, star
from kit.motion import bend, layered, wave
from kit.paint import (BLUE, BONE, GOLD, ICE, INK, IRON, LEATHER, NIGHT, ORANGE, PINK, RED, SKIN, STEEL, WHITE, YELLOW,
                       dark, light, shaded)
from kit.shape import NOTHING, group
from kit.solids import ball, box, cone, dome, jewel, leaf, slab, symmetric, tube

WIZARD_BLUE = 0x4A48C8
FUR = 0xE4D5BC
DEMON_RED = 0xD8243C


def _buttons(paint, x=0):
    return group(ball(paint, 0.055, 6).at(x, y, z) for y, z in ((1.38, 0.41), (1.18, 0.44), (0.98, 0.44)))


def _pauldron(paint, spike=None):
    shape = dome(shaded(paint), (0.33, 0.28, 0.33))
    return (shape + (cone(spike, 0.11, 0.4).at(y=0.2) if spike else NOTHING)).turn(z=-38).at(0.12, -0.03)


def _bow(paint):
    return (cone(paint, 0.14, 0.28).turn(z=90).at(x=0.28).pair() +
            ball(paint, 0.08, 6)).scale(1, 1, 0.6).at(0, 1.48, 0.44)


def _robe(paint, hem):
    return trunk(shaded(paint), 0.25, 0.78) + band(hem, 0.3, 0.79, 0.13)


def _plates(paint):
    return leaf(shaded(paint), 0.5, 0.5, 0.14).turn(x=155).at(0, 0.95, 0.47).around(7).scale(1, 1, 0.88)


def sleepy():
    cloth = 0x7CB8FF
    stripes = group(band(WHITE, y, radius, 0.09) for y, radius in ((0.7, 0.61), (0.95, 0.535), (1.2, 0.54)))
    torso = trunk(shaded(cloth)) + stripes + collar(WHITE, 0.1) + on_chest(slab(YELLOW, CRESCENT, 0.3).scale(0.17))
    slipper = leg(cloth, PINK, WHITE) + ball(WHITE, 0.1, 6).at(0, -0.44, 0.34)
    return dressed(torso, arm(cloth, cuff=WHITE), slipper)


def farmer():
    denim = 0x3F72C4
    strap = tube(denim, (0.2, 1.25, 0.42, 0.06), (0.27, 1.6, 0.25, 0.06), (0.27, 1.62, -0.25, 0.06),
                 (0.2, 1.05, -0.45, 0.06), n=4)
    torso = trunk(shaded(RED)) + band(shaded(denim), 0.82, 0.63, 0.44)
    torso += box(denim, 0.56, 0.4, 0.12, 0.03).at(0, 1.15, 0.42)
    torso += (strap + ball(GOLD, 0.06, 6).at(0.2, 1.28, 0.5)).pair()
    torso += box(light(denim), 0.28, 0.18, 0.04).at(0, 1.08, 0.5)
    return dressed(torso + collar(YELLOW, 0.1), arm(RED, 0xE8C890, WHITE), leg(denim, 0x4A9A48, light(denim)))


def chef():
    scarf = collar(RED, 0.11) + leaf(RED, 0.22, 0.36).fan(150, 210).turn(x=-20).at(0, 1.55, 0.46)
    torso = trunk(WHITE, 0.5, 0.66) + _buttons(INK, 0.2).pair() + scarf + band(RED, 0.86, 0.57, 0.08)
    return dressed(torso, arm(WHITE, cuff=RED), leg(NIGHT, INK))


def pirate():
    coat = 0xC8283C
    lapel = box(GOLD, 0.07, 1.0, 0.08).turn(-6, 0, 5).at(0.2, 1.02, 0.46)
    torso = trunk(shaded(coat), 0.45, 0.72) + band(GOLD, 0.48, 0.73, 0.08) + lapel.pair() + belt(INK)
    torso += on_chest(leaf(WHITE, 0.3, 0.48, 0.2).fan(160, 180, 200).at(y=0.3)) + collar(dark(coat), 0.1)
    return dressed(torso, arm(coat, cuff=GOLD, width=0.2) + _pauldron(GOLD).scale(0.8), leg(BONE, INK, LEATHER))


def ninja():
    garb = 0x39406A
    fold = box(STEEL, 0.08, 0.5, 0.08).turn(-10, 0, -30).at(0.12, 1.27, 0.42)
    sash = band(RED, 0.95, 0.56, 0.2) + leaf(RED, 0.2, 0.5).fan(165, 205).turn(x=-14).at(0.25, 0.95, 0.47)
    tails = leaf(RED, 0.3, 1.1).fan(130, 160).turn(x=35).at(0, 1.62, -0.4)
    return dressed(trunk(shaded(garb)) + fold.pair() + sash + collar(RED) + tails, arm(garb, NIGHT, STEEL),
                   leg(garb, INK, STEEL))


def wizard():
    stars = group(star(YELLOW, 0.12).turn(x=-18).at(0, y, 0.76 - 0.33 * (y - 0.25) + 0.04).turn(y=yaw)
                  for yaw, y in ((-30, 0.55), (12, 0.7), (45, 0.52), (90, 0.65), (-80, 0.68), (140, 0.55), (200, 0.65)))
    torso = _robe(WIZARD_BLUE, GOLD) + stars.scale(1, 1, 0.84) + band(GOLD, 0.98, 0.55, 0.08)
    torso += collar(light(WIZARD_BLUE, 0.2))
    return dressed(torso + on_chest(jewel(ICE, 0.13).at(y=0.05)), arm(WIZARD_BLUE, cuff=GOLD, width=0.26),
                   leg(NIGHT, dark(WIZARD_BLUE)))


def viking():
    tufts = cone(FUR, 0.17, 0.34, 4).turn(x=165).at(0, 0.72, 0.52).around(10).scale(1, 1, 0.84)
    straps = box(dark(LEATHER), 0.11, 0.85, 0.06).fan(40, -40).at(0, 1.25, 0.43)
    straps += on_chest(jewel(STEEL, 0.11).at(z=0.02))
    torso = trunk(shaded(light(LEATHER, 0.15))) + tufts + straps + belt(dark(LEATHER), STEEL) + collar(FUR, 0.18)
    return dressed(torso, arm(SKIN, cuff=IRON) + _pauldron(FUR), leg(0x4A6A52, LEATHER, FUR))


def royal():
    breastplate = ball(shaded(GOLD), (0.52, 0.38, 0.42), 12).at(0, 1.26, 0.1) + jewel(RED, 0.14).at(0, 1.28, 0.51)
    torso = trunk(shaded(BLUE)) + breastplate + _plates(GOLD) + belt(RED, light(GOLD)) + collar(WHITE)
    return dressed(torso, arm(STEEL, GOLD, GOLD) + _pauldron(GOLD), leg(STEEL, GOLD, light(GOLD)))


def pumpkin():
    vest = slab(shaded(ORANGE), symmetric((0, -0.5), (0.24, -0.4), (0.26, 0.25), (0, 0.1)), 0.08).at(0, 1.25, 0.43)
    tails = leaf((ORANGE, NIGHT), 0.5, 0.7).fan(165, 195).turn(x=25).at(0, 0.95, -0.42)
    torso = trunk(shaded(NIGHT)) + vest + _buttons(INK).at(0, -0.1, 0.04) + _bow(0x62C84A) + tails
    torso += band(ORANGE, 0.65, 0.63, 0.08) + collar(WHITE, 0.08)
    return dressed(torso, arm(NIGHT, WHITE, ORANGE), leg(ORANGE, INK, NIGHT))


def angel():
    sash = box(ICE, 0.18, 0.85, 0.08).turn(z=40).at(0, 1.27, 0.42) + star(GOLD, 0.15).at(-0.2, 1.45, 0.46)
    torso = _robe(WHITE, GOLD) + sash + band(GOLD, 0.97, 0.55, 0.1) + collar(light(GOLD), 0.08)
    return dressed(torso, arm(WHITE, cuff=GOLD, width=0.26), leg(WHITE, GOLD))


def demon():
    breastplate = ball(shaded(NIGHT), (0.54, 0.38, 0.42), 8, flat=True).at(0, 1.26, 0.1)
    breastplate += jewel(0xFF5A3C, 0.12, 0.18, 4).at(0, 1.28, 0.5).glowing()
    torso = trunk(shaded(DEMON_RED)) + breastplate + _plates(NIGHT) + belt(DEMON_RED, BONE) + collar(DEMON_RED, 0.11)
    return dressed(torso, arm(DEMON_RED, NIGHT, NIGHT) + _pauldron(NIGHT, DEMON_RED),
                   leg(DEMON_RED, NIGHT, NIGHT) + cone(BONE, 0.08, 0.25).turn(x=70).at(0, -0.58, 0.38))


def _companion(pivot, shape, motion):
    """An extra that moves on its own while the rest of its rig follows the hero."""
    figure = rigged().joint("Extra", pivot, shape, "Body")
    figure.clips = {name: layered(clip, motion) for name, clip in figure.clips.items()}
    return figure


def orbiting_stars():
    stars = star(YELLOW, 0.24).glowing(0.7).turn(x=-30).at(z=1.45).around(3)
    return _companion((0, 1.3, 0), stars, lambda time: {"Extra": bend(ry=120 * time, y=0.1 * wave(time))})


def demon_tail():
    tail = tube(DEMON_RED, (0, 0, 0, 0.11), (0, -0.25, -0.5, 0.09), (0, -0.05, -1.0, 0.07), (0, 0.45, -1.15, 0.05))
    tail += leaf(NIGHT, 0.45, 0.55).at(0, 0.38, -1.15)
    return _companion((0, 0.8, -0.35), tail, lambda time: {"Extra": bend(ry=35 * wave(time))})
