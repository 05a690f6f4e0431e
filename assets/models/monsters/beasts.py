"""Monsters with fur, hide or warts."""

from kit.features import bat_wing, brow, ear, eye, fierce_face, glare, grin, horn
from kit.figure import Figure
from kit.gaits import BRAWLER, FLYER, HOPPER, TROTTER
from kit.paint import BLUSH, BONE, INK, PINK, WHITE, YELLOW, dark, light, mix, shaded
from kit.shape import group
from kit.solids import ball, cone, dome, spot, tube


def _on_four_legs(figure, leg, front, hind):
    return figure.limbs("Leg", front, leg).limbs("Hind", hind, leg)


def boar(hide):
    radii, mane = (0.95, 0.85, 0.8), dark(hide, 0.5)
    bristles = group(cone(mane, 0.3, 0.62, 4).turn(x=-25).at(0, y, z)
                     for y, z in ((2.0, 0.35), (2.02, -0.1), (1.9, -0.55), (1.65, -0.95)))
    body = ball(shaded(hide), (1.05, 0.95, 1.25), 10).at(0, 1.2, -0.2) + bristles
    body += tube(mane, (0, 1.3, -1.35, 0.08), (0, 1.6, -1.65, 0.1), (0, 1.9, -1.55, 0), n=4)
    snout = tube(mix(hide, BLUSH, 0.75), (0, 0, 0, 0.36), (0, 0, 0.42, 0.38), n=8).scale(1.15, 0.85, 1)
    snout += spot(dark(hide, 0.6), 0.08, 0.13, 6).at(0.16, 0, 0.43).pair()
    head = ball(shaded(light(hide, 0.1)), radii, 10) + snout.at(0, -0.2, 0.62)
    head += glare(0.2).on(radii, 30, 20, 0.02).pair() + horn(0.75, BONE).turn(20, -30).at(0.4, -0.45, 0.62).pair()
    head += ear(mane, BLUSH, 0.55, 0.7).turn(z=-42).at(0.58, 0.52).pair()
    figure = Figure(clips=TROTTER).bone("Body", (0, 0.8, 0), body)
    figure.joint("Head", (0, 1.25, 0.75), head.turn(x=-10), "Body")
    leg = tube((mane, hide), (0, 0.1, 0, 0.3), (0, -0.6, 0, 0.2))
    return _on_four_legs(figure, leg, (0.55, 0.6, 0.45), (0.6, 0.6, -0.75))


def wolf(fur):
    radii, pale = (0.92, 0.76, 0.78), light(fur, 0.7)
    body = ball(shaded(fur), (0.65, 0.62, 1.0)).at(0, 1.0, -0.3) + ball(pale, (0.55, 0.58, 0.45), 6).at(0, 1.0, 0.4)
    muzzle = tube(pale, (0, -0.2, 0.45, 0.42), (0, -0.2, 1.0, 0.27), (0, -0.18, 1.16, 0.15))
    muzzle += ball(INK, (0.16, 0.12, 0.12), 6).at(0, -0.04, 1.13)
    muzzle += cone(WHITE, 0.08, 0.28, 4).turn(x=180).at(0.17, -0.36, 0.95).pair()
    tufts = cone(pale, 0.26, 0.55, 4).turn(z=-100).at(0.72, -0.15, 0.1) + \
        cone(pale, 0.22, 0.5, 4).turn(z=-130).at(0.58, -0.38, 0.1)
    head = ball(shaded(fur), radii, 10) + muzzle + tufts.pair() + glare(0.21, YELLOW).on(radii, 29, 19, 0.02).pair()
    head += ear(dark(fur, 0.25), BLUSH, 0.62, 0.95).turn(z=-16).at(0.45, 0.45, -0.05).pair()
    tail = tube((fur, pale), (0, 0, 0, 0.12), (0, 0.3, -0.45, 0.36), (0, 0.8, -0.65, 0.28), (0, 1.25, -0.55, 0))
    figure = Figure(clips=TROTTER).bone("Body", (0, 0.8, 0), body).joint("Tail", (0, 1.1, -1.1), tail, "Body")
    figure.joint("Head", (0, 1.72, 0.55), head.turn(x=-10), "Body")
    leg = tube((pale, fur), (0, 0.1, 0, 0.24), (0, -0.5, 0, 0.17), (0, -0.75, 0.06, 0.23), n=5)
    return _on_four_legs(figure, leg, (0.36, 0.75, 0.3), (0.42, 0.75, -0.85))


def frog(skin):
    radii, pale = (1.2, 0.85, 1.05), mix(skin, 0xFFF6C0, 0.75)
    bulb = ball(light(skin, 0.1), 0.42) + ball(0xFFFBE0, 0.33).at(0, 0.03, 0.16) + eye(0.2).on(0.33, -6, 12).at(z=0.16)
    spots = group(spot(dark(skin), size, n=6).on(radii, yaw, pitch, 0.01)
                  for yaw, pitch, size in ((140, 45, 0.2), (95, 32, 0.16), (170, 20, 0.18))).pair()
    mouth = tube(dark(skin, 0.7), *((1.2 * x, 0.16 + 0.14 * x * x, 1.02 * (1 - x * x) ** 0.5, 0.045)
                                    for x in (-0.7, -0.48, -0.24, 0, 0.24, 0.48, 0.7)), n=3)
    body = ball(shaded(skin), radii, 12) + ball(pale, (0.9, 0.5, 0.7)).at(0, -0.26, 0.36) + spots + mouth
    body += bulb.at(0.55, 0.8, 0.35).pair() + spot(BLUSH, 0.16, 0.1).on(radii, 52, 18, 0.01).pair()
    foot = group(ball(light(skin, 0.2), (0.13, 0.11, 0.34), 4).at(z=0.22).turn(y=yaw) for yaw in (-35, 0, 35))
    hand = tube(skin, (0.6, 0.7, 0.6, 0.18), (0.66, 0.08, 0.8, 0.13), n=5) + foot.scale(0.8).at(0.66, 0.09, 0.78)
    figure = Figure(clips=HOPPER).bone("Body", (0, 0, 0), body.turn(x=-10).at(y=0.98) + hand.pair())
    return figure.limbs("Leg", (1.05, 0.5, -0.3), ball(shaded(skin), (0.42, 0.48, 0.62), 6) +
                        foot.turn(y=35).at(0.15, -0.39, 0.3))


def bat(fur):
    radii = (0.82, 0.76, 0.75)
    body = ball(shaded(fur), radii, 12) + fierce_face(radii, 0.21, YELLOW, 27)
    body += ear(fur, PINK, 0.66, 1.0).turn(z=-20).at(0.38, 0.45).pair()
    body += cone(dark(fur), 0.14, 0.36, 4).turn(x=170).at(0.28, -0.62).pair()
    figure = Figure(clips=FLYER).joint("Body", (0, 1.75, 0), body.turn(x=-14))
    wing = bat_wing(1.4, mix(fur, PINK, 0.35), dark(fur)).turn(x=-35)
    return figure.limbs("Wing", (0.65, 1.8, -0.1), wing, "Body")


def yeti(fur):
    radii, skin = (0.72, 0.58, 0.5), 0x6FA4DC if fur >> 16 > 0xD0 else light(fur, 0.65)
    tuft = cone(fur, 0.3, 0.6, 4)
    body = ball(shaded(fur), (1.1, 1.25, 0.95), 10).at(y=1.6) + tuft.turn(x=160).at(0, 0.95, 0.72).around(8, 20)
    body += tuft.fan(-32, 0, 32).at(0, 2.68, 0.1) + horn(0.85, (0x8A7360, BONE)).at(0.7, 2.35, 0.1).pair()
    face = ball(skin, radii, 10) + (eye(0.14) + brow(0.36, 22).at(0, 0.17, 0.02)).on(radii, 24, 17, 0.01).pair()
    face += grin(0.3, fangs=True).on(radii, 0, -18, 0.03)
    figure = Figure(clips=BRAWLER).bone("Body", (0, 0.6, 0), body + face.turn(x=-18).at(0, 2.0, 0.56))
    arm = tube(shaded(fur), (-0.1, 0.15, 0, 0.3), (0.3, -0.25, 0.05, 0.42), (0.45, -0.85, 0.2, 0.42))
    figure.limbs("Arm", (0.95, 1.85, 0), arm + ball(skin, 0.44, 7).at(0.46, -1.05, 0.26), "Body")
    return figure.limbs("Leg", (0.5, 0.6, 0), dome(skin, (0.38, 0.55, 0.55), 7).at(0, -0.6, 0.15))
