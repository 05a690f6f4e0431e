"""The twelve pets."""

from items.treasure import coin
from kit.catalogue import View
from kit.features import bat_wing, ear, eye, feather_wing, flame, grin, horn, nightcap, smile, star
from kit.gaits import BRAWLER
from kit.paint import (BLUE, BLUSH, BONE, GOLD, GREEN, ORANGE, PINK, PURPLE, RED, SKIN, STEEL, TEAL, WHITE, YELLOW,
                       dark, light, shaded)
from kit.shape import group
from kit.solids import ball, box, cone, dome, hoop, jewel, leaf, spot, tube
from pets.anatomy import HEAD, SIZE, eyes, forepaw, four_legged, muzzle, skull_of, upright

CREAM = 0xFFF3DC
# What Data_Pet calls the clips of a gait.
CLIP_NAMES = {"Move": "walk", "Attack": "attack"}


def _beak(paint, size):
    beak = tube(shaded(paint), (0, 0, -0.1, 0.2), (0, -0.01, 0.15, 0.15), (0, -0.12, 0.36, 0), n=8).scale(1.15, 0.85, 1)
    return beak.scale(size).on(HEAD, 0, -10)


def _neckband(paint):
    return hoop(paint, 0.43, 0.09, 12, 5).turn(x=30).at(0, 1.0, 0.22)


def cat():
    coat, stripe = 0xFFA23E, 0xD96A1E
    stripes = group(spot(stripe, 0.06, length).on(HEAD, yaw, 42, 0.01)
                    for yaw, length in ((0, 0.22), (15, 0.16), (-15, 0.16)))
    whiskers = box(WHITE, 0.42, 0.03, 0.03).at(x=0.25).fan(-14, 10).at(0.68, -0.2, 0.5)
    head = skull_of(coat) + eyes(GREEN) + muzzle(CREAM, PINK, 0.85) + stripes
    head += (ear(coat, BLUSH, 0.66, 0.8).turn(z=-26).at(0.44, 0.36) + whiskers).pair()
    tail = tube((coat, CREAM), (0, 0, 0, 0.11), (0.3, 0.15, -0.3, 0.13), (0.6, 0.6, -0.3, 0.15),
                (0.6, 1.0, -0.15, 0.15),
                (0.55, 1.14, -0.1, 0.04), n=8)
    return four_legged(coat, head, tail, CREAM, CREAM, _neckband(RED) + ball(GOLD, 0.13).at(0, 0.7, 0.62))


def turtle():
    skin, shell, radii = 0x8EDB62, 0x2E9A5C, (1.0, 0.88, 1.0)
    plate = spot(light(shell, 0.3), 0.27, n=6)
    back = dome(shaded(shell), radii, 16) + plate.on(radii, 0, 24, 0.015).around(8, 22)
    back += plate.on(radii, 0, 62, 0.015).around(4)
    back += hoop(0xF2DE9A, 0.98, 0.13, 16, 6)
    sprout = tube(GREEN, (0, 0.7, 0, 0.04), (0, 1.0, 0, 0.04))
    sprout += leaf(dark(GREEN, 0.1), 0.3, 0.42).fan(-55, 55).at(y=0.97)
    head = skull_of(skin) + eyes() + grin(0.15).on(HEAD, 0, -14, 0.02) + sprout
    return four_legged(skin, head.scale(0.88).at(0, -0.15, 0.25), cone(skin, 0.15, 0.5).turn(x=-100).at(0, -0.3, -0.4),
                       extras=back.at(0, 0.6, -0.45), bulk=1.35)


def rabbit():
    coat = 0xFBF8FF
    ears = ear(coat, BLUSH, 0.52, 1.5).turn(z=-10).at(0.3, 0.55)
    ears += ear(coat, BLUSH, 0.52, 1.35).turn(8, 0, 30).at(-0.3, 0.55)
    head = skull_of(coat) + eyes(0xF0507A) + muzzle(WHITE, PINK, 0.8) + ears
    head += box(WHITE, 0.13, 0.13, 0.04).at(0, -0.4, 0.8)
    carrot = cone(ORANGE, 0.17, 0.8, 8).turn(x=180) + leaf(GREEN, 0.18, 0.4).fan(-30, 0, 30)
    return upright(coat, 0xFFE6EE, head, forepaw(coat), coat, ball(WHITE, 0.26).at(z=-0.15),
                   carrot.turn(z=-40).at(0.3, 1.0, 0.7), BRAWLER)


def owl():
    coat = 0xA06A3E
    disc = spot(CREAM, 0.38, n=16) + spot(GOLD, 0.27, n=16).at(z=0.03) + eye(0.21, None, 14).scale(1.2, 1, 1).at(z=0.06)
    tufts = leaf(dark(coat, 0.2), 0.3, 0.65, 0.2).fan(-25, -55).at(0.55, 0.5, 0.1)
    head = skull_of(coat) + group(disc.on(HEAD, yaw, 5, 0.01) for yaw in (27, -27)) + _beak(ORANGE, 0.8) + tufts.pair()
    marks = group(smile(0.09).painted(coat).at(x, y, z)
                  for x, y, z in ((0, 0.68, 0.66), (0.18, 0.85, 0.63), (-0.18, 0.85, 0.63)))
    wing = feather_wing(0.85, (dark(coat), light(coat, 0.2)), 3).turn(z=-62)
    return upright(coat, CREAM, head, wing, ORANGE, leaf(dark(coat), 0.3, 0.6).fan(-25, 0, 25).turn(x=-80), marks)


def bear():
    coat, pale = 0x9A6238, 0xEBC796
    ears = (ball(coat, (0.3, 0.3, 0.18), 12) + spot(pale, 0.17, n=10).at(z=0.16)).at(0.66, 0.62).pair()
    head = skull_of(coat) + eyes(size=0.17, pitch=7) + muzzle(pale, size=1.25) + ears
    bow = (cone(RED, 0.18, 0.36).turn(z=90).at(x=0.36).pair() + ball(RED, 0.1)).scale(1, 1, 0.6).at(0, 1.05, 0.6)
    return upright(coat, pale, head, forepaw(coat).scale(1.25), dark(coat, 0.2),
                   ball(coat, 0.2).at(z=-0.1), bow, BRAWLER)


def fox():
    coat = 0xFF7428
    ruff = ball(WHITE, (0.5, 0.34, 0.45), 12).at(0.36, -0.36, 0.3)
    ruff += cone(WHITE, 0.24, 0.5).turn(z=-105).at(0.7, -0.25, 0.15)
    ears = ear((coat, dark(coat, 0.7)), CREAM, 0.72, 1.15).turn(z=-20).at(0.42, 0.38)
    head = skull_of(coat) + eyes(GOLD, pitch=6) + (ruff + ears).pair() + muzzle(WHITE).at(z=0.08)
    head += spot(YELLOW, 0.08, 0.17, 4).on(HEAD, 0, 36, 0.01).glowing()
    tail = tube((coat, YELLOW), (0, 0, 0, 0.12), (0.3, 0.15, -0.3, 0.36), (0.7, 0.55, -0.35, 0.44),
                (0.85, 0.95, -0.3, 0.25), n=10)
    return four_legged(coat, head, tail + flame(1.15, (YELLOW, RED), 8).at(0.85, 0.75, -0.3), dark(coat, 0.7), WHITE)


def pig():
    coat = 0xFFA6C0
    snout = tube(0xFF7FA4, (0, 0, -0.1, 0.26), (0, 0, 0.17, 0.25), n=14).scale(1.2, 0.85, 1)
    snout += spot(dark(coat, 0.6), 0.05, 0.085).at(0.11, 0, 0.18).pair()
    slot = box(dark(coat, 0.7), 0.7, 0.06, 0.16).at(y=0.78) + coin(16).scale(0.42).at(y=1.03)
    head = skull_of(coat) + eyes(pitch=8, spread=31, size=0.18) + snout.on(HEAD, 0, -12) + slot
    head += ear(dark(coat, 0.06), 0xFF7FA4, 0.55, 0.6).turn(25, 0, -48).at(0.55, 0.45).pair()
    tail = hoop(coat, 0.13, 0.055, 8).turn(z=90).at(0, 0.1, -0.2)
    return four_legged(coat, head, tail, 0xD9628A, bulk=1.4)


def penguin():
    coat = 0x34477E
    mask = spot(WHITE, 0.36, 0.42, 14).on(HEAD, 23, -3, 0.012).pair()
    mask += spot(WHITE, 0.4, 0.22, 12).on(HEAD, 0, -24, 0.012)
    head = skull_of(coat) + mask + eyes(BLUE, spread=24, size=0.18, lift=0.055) + _beak(ORANGE, 0.85).at(z=0.05)
    head += leaf(coat, 0.16, 0.4).fan(-28, 5, 35).at(y=0.74)
    scarf = hoop(RED, 0.55, 0.16, 14, 6).at(y=1.14)
    scarf += (box(RED, 0.28, 0.6, 0.1, 0.03) +
              box(WHITE, 0.29, 0.09, 0.11).at(y=-0.16)).turn(-16, 20, 12).at(0.32, 0.82, 0.62)
    flipper = ball(coat, (0.13, 0.45, 0.24), 10).at(y=-0.3).turn(z=42)
    return upright(coat, WHITE, head, flipper, ORANGE, cone(coat, 0.2, 0.4).turn(x=-100), scarf)


def sheep():
    wool = (0xE6E2FA, WHITE)
    curls = group(ball(wool, 0.3, 7).on(HEAD, yaw, pitch, -0.08) for yaw, pitch in (
        (14, 40), (48, 34), (78, 16), (85, -20), (115, 20), (155, 10), (135, -25))).pair()
    head = skull_of(SKIN) + eyes(PURPLE, spread=26, pitch=-2) + smile(0.11).on(HEAD, 0, -20, 0.02) + curls
    head += ear(SKIN, BLUSH, 0.36, 0.6).turn(z=-108).at(0.9, 0.12, 0.2).pair()
    head += (nightcap(PURPLE, light(PURPLE, 0.6), 10) +
             star(YELLOW, 0.3).at(0, 0.45, 0.88)).scale(0.62).at(0, 0.72, -0.1)
    fleece = ball(wool, 0.4).at(0, 0.72, 0.45).around(6).at(z=-0.25) + ball(wool, 0.45).at(0, 1.05, -0.5)
    return four_legged(0x8A7A9A, head, ball(wool, 0.22).at(z=-0.25), dark(0x8A7A9A), extras=fleece)


def rhino():
    hide = 0x93A2C8
    snout = ball(light(hide, 0.2), (0.56, 0.38, 0.45), 14).at(0, -0.34, 0.58) + smile(0.16).at(0, -0.45, 1.02)
    snout += tube((GOLD, light(GOLD, 0.7)), (0, -0.15, 0.78, 0.22), (0, 0.18, 0.98, 0.15), (0, 0.62, 0.98, 0), n=10)
    helm = dome(shaded(STEEL), (0.99, 0.88, 0.88), 16, 28) + hoop(GOLD, 1, 0.07, 16).scale(0.88, 1, 0.79).at(y=0.42)
    helm += leaf(RED, 0.3, 0.7, 0.2).fan(-30, 0, 30).turn(-20, 90).at(y=0.8)
    head = skull_of(hide) + eyes(BLUE, spread=35, pitch=8, size=0.18) + snout + helm
    head += ear(hide, BLUSH, 0.4, 0.6).turn(z=-55).at(0.75, 0.4).pair()
    barding = dome(shaded(STEEL), (0.88, 0.72, 0.85), 14) + hoop(GOLD, 0.86, 0.07, 14)
    barding += (jewel(RED, 0.16).on(0.86, 90, 22) + cone(GOLD, 0.13, 0.4).turn(z=-30).at(0.35, 0.6, -0.2)).pair()
    return four_legged(hide, head, cone(hide, 0.08, 0.5).turn(x=-130), GOLD, extras=barding.at(0, 0.72, -0.3), bulk=1.4)


def griffin():
    coat = 0xF5B83A
    crest = leaf((WHITE, GOLD), 0.3, 0.8, 0.2).fan(-24, 0, 24).turn(x=-15).at(y=0.62)
    tufts = leaf((WHITE, GOLD), 0.3, 0.7, 0.2).fan(-48, -78).at(0.68, 0.2, -0.05).pair()
    head = skull_of(WHITE) + eyes(BLUE) + _beak(GOLD, 1.2) + crest + tufts + jewel(BLUE, 0.1, 0.14, 4).on(HEAD, 0, 34)
    ruff = leaf(WHITE, 0.36, 0.55).turn(x=145).at(0, 1.1, 0.34).around(8).at(z=0.12)
    tail = tube(coat, (0, 0, 0, 0.08), (0.2, 0.1, -0.4, 0.07), (0.4, 0.5, -0.55, 0.06))
    tail += ball(ORANGE, 0.19).at(0.42, 0.62, -0.55)
    wing = feather_wing(1.55, (WHITE, GOLD), 5).turn(-15, 18)
    return four_legged(coat, head, tail, WHITE, extras=ruff).limbs("Wing", (0.4, 1.05, -0.4), wing, "Body")


def drake():
    belly = 0xFFEBA8
    snout = ball(light(TEAL, 0.25), (0.5, 0.3, 0.36), 14)
    snout += spot(dark(TEAL, 0.6), 0.04).on((0.5, 0.3, 0.36), 22, 28, 0.01).pair()
    snout += grin(0.17, fangs=True).on((0.5, 0.3, 0.36), 0, -8, 0.02)
    head = skull_of(TEAL) + eyes(ORANGE, spread=32, pitch=9) + snout.at(0, -0.3, 0.6)
    head += (horn(0.66, (GOLD, BONE), 8).turn(z=25).at(0.42, 0.55) +
             leaf(ORANGE, 0.26, 0.5).fan(-65, -100).at(x=0.82)).pair()
    head += group(cone(ORANGE, 0.14, 0.32).at(y=0.75).turn(x=tilt) for tilt in (15, -20, -55))
    tail = tube(TEAL, (0, 0, 0.1, 0.3), (0.25, -0.2, -0.4, 0.22), (0.7, -0.1, -0.6, 0.14),
                (0.95, 0.2, -0.55, 0.06), n=8)
    figure = upright(TEAL, belly, head, forepaw(TEAL), dark(TEAL, 0.15), tail + flame(0.5).at(0.95, 0.18, -0.55))
    return figure.limbs("Wing", (0.4, 1.1, -0.4), bat_wing(1.3, ORANGE, dark(TEAL, 0.15)).turn(-15, 15, 8), "Body")


def register(catalogue):
    for build in (cat, turtle, rabbit, owl, bear, fox, pig, penguin, sheep, rhino, griffin, drake):
        name = f"Pet_{build.__name__.title()}"
        pet = build().scaled(SIZE)
        pet.clips = {CLIP_NAMES.get(clip, clip): motion for clip, motion in pet.clips.items()}
        catalogue.model(name, pet)
        catalogue.sprite("Pets", f"icon_{name.lower()}", name, View(yaw=-20, pitch=12))
