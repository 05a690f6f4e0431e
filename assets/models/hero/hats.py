"""Head costumes, modelled around the centre of the head. The hero's hair fits under all that keep it."""

from hero.body import HAIR
from hero.outfits import DEMON_RED, FUR, WIZARD_BLUE
from kit.features import CRESCENT, crown, horn, nightcap, skull, star
from kit.paint import BLUE, BONE, GOLD, IRON, NIGHT, ORANGE, RED, STEEL, WHITE, YELLOW, dark, light, shaded
from kit.shape import group
from kit.solids import ball, box, dome, hoop, jewel, lathe, leaf, slab, symmetric, tube
from kit.space import cos, sin
from monsters.plants import STRAW, jack_o_lantern


def _worn(hat, height=0.55):
    """Sets a hat whose brim is at the origin on the back of the head, clear of the face."""
    return hat.turn(x=-18).at(0, height, -0.14)


def sleepy():
    return _worn(nightcap(BLUE, light(BLUE, 0.75), 14).scale(1.03, 1.12, 1.03))


def farmer():
    hat = lathe(shaded(STRAW),
                ((0.9, -0.04), (1.55, -0.12), (1.55, -0.05), (0.98, 0.1), (0.9, 0.55), (0.6, 0.8), (0, 0.86)), 16)
    daisy = ball(WHITE, (0.1, 0.14, 0.05), 6).at(y=0.14).fan(*range(0, 360, 72)) + ball(YELLOW, 0.09, 6).at(z=0.04)
    return _worn(hat + lathe(RED, ((1.0, 0.1), (0.97, 0.32)), 16) + daisy.on(1.02, 35, 14))


def chef():
    puffs = ball(WHITE, 0.55, 10).at(0, 1.0, 0.62).around(6) + ball(WHITE, (0.8, 0.5, 0.8), 10).at(y=1.25)
    return _worn(lathe(WHITE, ((0.97, 0), (0.9, 0.9)), 16) + lathe(RED, ((0.99, 0.05), (0.98, 0.17)), 16) + puffs)


def pirate():
    outline = symmetric((0, 0), (1.3, 0), (1.5, 0.3), (0.85, 0.48), (0.45, 0.85), (0, 0.95))
    flap = slab(shaded(NIGHT), outline, 0.12) + slab(GOLD, outline, 0.06).scale(1.05, 1.1, 1)
    badge = box(BONE, 0.85, 0.08, 0.06).fan(24, -24).at(y=-0.08) + skull(0.24).scale(1, 1, 0.4).at(z=0.05)
    plume = leaf((RED, ORANGE), 0.45, 1.1).fan(-25, -50).at(0.6, 0.4, 0.2)
    flaps = flap.turn(x=-8).at(z=0.9).around(3)
    return _worn(dome(NIGHT, (1, 0.85, 1), 12) + flaps + badge.turn(x=-8).at(0, 0.48, 0.93) + plume, 0.5)


def ninja():
    garb, radii = 0x39406A, (1.08, 0.98, 1.0)
    hood = dome(shaded(garb), radii, 16, 14) + dome(garb, radii, 16).turn(x=-90).scale(1, 0.98, 1)
    hood += dome(garb, (1.06, 0.94, 1.0), 16, 20).turn(x=180) + ball(garb, (0.3, 0.6, 0.6)).at(0.86, 0, 0.05).pair()
    headband = lathe(RED, ((1.08, 0.24), (0.99, 0.5)), 16).scale(1, 1, 0.94)
    plate = (box(STEEL, 0.62, 0.26, 0.08, 0.03) + star(dark(IRON), 0.11, 4).at(z=0.04)).turn(x=-20).at(0, 0.38, 0.98)
    return hood + headband + plate + leaf(RED, 0.3, 0.95).fan(-55, -100).turn(y=25).at(0.5, 0.4, -0.8)


def wizard():
    brim = lathe(shaded(WIZARD_BLUE), ((0.9, -0.04), (1.55, -0.1), (1.55, -0.03), (0.9, 0.12)), 16)
    peak = tube(shaded(WIZARD_BLUE), (0, 0, 0, 0.98), (0, 0.55, 0, 0.8), (0.05, 1.15, 0, 0.42), (0.3, 1.6, 0, 0.22),
                (0.8, 1.7, 0, 0), n=12)
    moon = slab(YELLOW, CRESCENT, 0.3).scale(0.24).turn(x=-28).at(0, 0.68, 0.76).glowing(0.5)
    return _worn(brim + peak + lathe(GOLD, ((0.99, 0.1), (0.93, 0.3)), 12) + moon +
                 star(YELLOW, 0.22).at(0.9, 1.55).glowing(0.5))


def viking():
    helm = dome(shaded(STEEL), (1.04, 0.85, 0.98), 14) + hoop(FUR, 1, 0.14, 14, 5).scale(1, 1, 0.95)
    helm += tube(GOLD, *((0, 0.86 * sin(a), 0.99 * cos(a), 0.08) for a in range(0, 181, 30)), n=4)
    helm += horn(1.15, n=8).at(0.82, 0.3).pair() + jewel(BLUE, 0.14).turn(x=-20).at(0, 0.3, 1.0)
    braid = group(ball(HAIR, 0.2 - 0.02 * i, 6).at(0.92, -0.1 - 0.27 * i, 0.22) for i in range(3))
    braid += hoop(GOLD, 0.1, 0.05, 6).at(0.92, -0.82, 0.22)
    return _worn(helm, 0.4) + braid.pair() + dome(HAIR, (1.02, 0.92, 0.9), 12, -5).turn(x=-65)


def royal():
    velvet = dome(shaded(RED), (0.76, 0.8, 0.76), 12) + ball(GOLD, 0.13).at(y=0.88)
    return _worn(crown(0.88, GOLD, BLUE, 6) + velvet + hoop(WHITE, 0.82, 0.13, 14, 5), 0.72)


def pumpkin():
    return jack_o_lantern(ORANGE, 10).scale(1.28, 1.25, 1.22).at(y=0.1)


def angel():
    wing = leaf((WHITE, light(GOLD, 0.6)), 0.28, 0.7).fan(-25, -52, -80).at(0.95, 0.25)
    return wing.pair() + _worn(hoop(YELLOW, 0.68, 0.09, 18, 6).glowing(0.8), 1.5)


def demon():
    horns = tube((NIGHT, DEMON_RED), (0.5, 0.5, 0.2, 0.3), (0.95, 0.85, 0.2, 0.27), (1.12, 1.3, 0.15, 0.17),
                 (0.85, 1.8, 0.15, 0), n=8)
    return (horns + hoop(GOLD, 0.28, 0.06, 8).turn(z=-42).at(0.88, 0.8, 0.2)).pair()
