"""Rings, standing with the stone on top."""

from gear.themes import ANCIENT, EPIC, MAGIC, NORMAL, RARE, UNIQUE, halo, sign, wing
from items.treasure import diamond
from kit.features import crown
from kit.paint import dark, shaded
from kit.solids import ball, box, hoop, jewel, lathe, relief, starburst, tube

# The battle enlarges a dropped ring twenty times.
SIZE = 0.026


def _band(paint, width=0.24, n=20, flat=False):
    profile = ((0.74, -width), (0.9, -width), (1, -width / 2), (1, width / 2), (0.9, width),
               (0.74, width), (0.74, -width))
    return lathe(shaded(paint), profile, n, flat, capped=False).turn(x=90)


def _plain(theme, step):
    rims = hoop(theme.trim, 0.9, 0.09, 20).turn(x=90).at(z=0.28).both_faces()
    studs = ball(theme.stone, 0.15).at(y=1).fan(*range(0, 360, 45))
    twine = hoop(theme.trim, 0.26, 0.06, 8).turn(z=90).scale(1, 0.8, 1.15).at(y=0.87).fan(-10, 0, 10)
    signet = box(theme.stone, 0.75, 0.3, 0.7, 0.1).at(y=1)
    return _band(theme.body, 0.26, (14, 7, 20, 20, 10)[step], step in (1, 4)) + \
        (twine, ball(theme.stone, 0.34, 5, flat=True).at(y=1.05), rims, rims + studs, rims + signet)[step]


def _setting(theme, step):
    grade, trim = theme.grade, theme.trim
    if grade == MAGIC:
        return ball(trim, (0.46, 0.46, 0.3), 12).at(y=0.2) + sign(theme, 0.44).at(0, 0.2, 0.28)
    stone = diamond(5 + step, theme.stone).scale(0.62)
    if grade == RARE:
        return lathe(trim, ((0.25, -0.1), (0.5, 0.25)), 8) + stone.at(y=0.55) + sign(theme, 0.3).at(0, 0.05, 0.45)
    if grade == UNIQUE:
        return crown(0.62, trim, theme.stone, 4 + step).at(y=-0.08) + stone.at(y=0.85)
    claw = tube(trim, (0.2, -0.1, 0, 0.16), (0.72, 0.25, 0, 0.14), (0.78, 0.8, 0, 0.1), (0.45, 1.3, 0, 0))
    heart = ball(dark(theme.body, 0.2), (0.62, 0.62, 0.32), 14) + sign(theme, 0.6).at(z=0.3)
    if grade == EPIC:
        return (claw + claw.scale(0.7).turn(z=-38 - 8 * step).at(x=0.2)).pair() + heart.at(y=0.55)
    mount = hoop(trim, 0.64, 0.11, 16).turn(x=90) + heart + wing(theme, 1.15).at(0.4, -0.15, -0.05).pair()
    if grade == ANCIENT:
        mount += halo(theme, 1.12).at(z=-0.2) + relief(theme.stone, starburst(1.0, 0.5, 8), 0.1).glowing(0.6)
    return mount.at(y=0.5)


def ring(theme, step):
    if theme.grade == NORMAL:
        return _plain(theme, step).scale(SIZE)
    shape = _band(theme.body) + _setting(theme, step).at(y=1)
    if theme.grade >= RARE:
        shape += hoop(theme.trim, 0.88, 0.07, 20).turn(x=90).at(z=0.25).both_faces()
    if theme.grade >= UNIQUE:
        shape += jewel(theme.stone, 0.16).turn(x=-90).at(y=0.99).fan(-50, 50, -85, 85, -120, 120)
    return shape.scale(SIZE)
