"""The three great bosses. They are modelled small, then enlarged, and never leave their place."""

from kit.features import bat_wing, flame, glare, horn
from kit.figure import Figure
from kit.gaits import breathe
from kit.motion import bend, blow, keyed, mirrored, wave
from kit.paint import BONE, INK, IRON, ORANGE, TONGUE, WHITE, YELLOW, dark, light, mix, shaded
from kit.shape import group
from kit.solids import ball, box, cone, crystal, dome, hoop, jewel, lathe, leaf, spot, tube

MAW = 0x5A1630
FORGE = (0xFF5A14, 0xFFD23C)


def _rooted(idle, attacks):
    return {"Idle": idle, "Move": idle, **attacks}


def _talons(size, spread=0.2):
    return group(cone(BONE, 0.09, 0.3, 5).turn(x=100).at(x * spread) for x in (-1, 0, 1)).scale(size)


def _dragon_head(hide, belly):
    radii = (0.72, 0.6, 0.66)
    snout = box(shaded(hide), 0.84, 0.4, 0.9, 0.14).at(0, -0.12, 0.72)
    snout += (ball(hide, 0.14, 6) + spot(INK, 0.07).on(0.14, 0, 25)).at(0.22, 0.08, 1.0).pair()
    snout += cone(BONE, 0.1, 0.32, 5).at(0, 0.05, 0.78)
    fangs = group(cone(WHITE, 0.07, length, 4).turn(x=180).at(x, -0.3, z)
                  for x, z, length in ((0.3, 1.02, 0.28), (0.33, 0.78, 0.17), (0.33, 0.58, 0.17), (0.1, 1.08, 0.14)))
    horns = tube((dark(BONE, 0.25), BONE), (0.35, 0.35, -0.1, 0.2), (0.6, 0.75, -0.35, 0.16), (0.62, 1.15, -0.4, 0.1),
                 (0.48, 1.45, -0.25, 0), n=7)
    frill = group(leaf((hide, belly), 0.3, 0.6).turn(z=angle) for angle in (-55, -85, -115)).at(0.58, 0, -0.15)
    side = fangs + horns + frill + glare(0.19, YELLOW).on(radii, 33, 24, 0.02)
    side += tube(dark(hide), (0.12, 0.33, 0.58, 0.05), (0.36, 0.46, 0.44, 0.09), (0.62, 0.55, 0.2, 0), n=5)
    return ball(shaded(hide), radii, 14) + snout + side.pair() + cone(belly, 0.14, 0.4, 4).at(0, 0.55, 0)


def dragon(hide):
    belly, radii = 0xFFD98A, (0.98, 1.0, 0.92)
    plates = group(ball(mix(belly, ORANGE, 0.12 * (i % 2)), (width, 0.24, 0.4), 10).at(0, y, z) for i, (width, y, z) in
                   enumerate(((0.55, 0.5, 0.42), (0.66, 0.78, 0.55), (0.66, 1.08, 0.58), (0.56, 1.38, 0.52),
                              (0.42, 1.66, 0.4))))
    spines = group(cone(belly, 0.17, 0.5, 4).turn(x=90).on(radii, 180, pitch, -0.05) for pitch in (0, 25, 50))
    body = (ball(shaded(hide), radii, 14) + spines).at(y=1.05) + plates
    body += tube(hide, (0, 1.5, 0, 0.62), (0, 2.1, 0.15, 0.45), n=10)
    haunch = ball(shaded(hide), (0.46, 0.56, 0.6), 10).at(0.8, 0.56) + dome(hide, (0.38, 0.3, 0.5)).at(0.88, 0, 0.45)
    haunch += _talons(1.1).at(0.88, 0.12, 0.82)
    tail_path = ((0, 0, 0, 0.5), (0.3, -0.2, -0.7, 0.38), (1.0, -0.25, -1.05, 0.26), (1.65, 0, -0.8, 0.16),
                 (1.9, 0.45, -0.5, 0.08))
    tail = tube(shaded(hide), *tail_path, n=8) + flame(0.75).at(1.9, 0.4, -0.5)
    tail += group(cone(belly, 0.13, 0.36, 4).at(x, y + r * 0.85, z) for x, y, z, r in tail_path[1:4])
    jaw = box(belly, 0.72, 0.2, 0.95, 0.08).at(0, -0.08, 0.45) + box(TONGUE, 0.45, 0.06, 0.7).at(0, 0.03, 0.45)
    arm = tube(hide, (0, 0, 0, 0.24), (0.25, -0.3, 0.25, 0.19), (0.15, -0.25, 0.62, 0.2), n=7)

    def idle(time):
        return breathe(time) | {"Jaw": bend(4 * wave(time)), **mirrored(Wing=bend(0, 12 * wave(time), 9 * wave(time)))}

    bite = blow({"Body": bend(-14), "Head": bend(-24), "Jaw": bend(34), **mirrored(Wing=bend(0, 18, 26))},
                {"Body": bend(26, z=0.5), "Head": bend(-6, z=0.6), "Jaw": bend(-10),
                 **mirrored(Wing=bend(0, -30, -12))})
    figure = Figure(haunch.pair(), _rooted(idle, {"Attack": bite})).bone("Body", (0, 0.5, 0), body)
    figure.joint("Head", (0, 2.35, 0.3), _dragon_head(hide, belly).turn(x=-6), "Body")
    figure.joint("Jaw", (0, 2.0, 0.45), jaw.turn(x=10), "Head").joint("Tail", (0, 0.6, -0.6), tail)
    figure.limbs("Arm", (0.72, 1.5, 0.3), arm + _talons(0.9, 0.14).at(0.15, -0.25, 0.72), "Body")
    wing = bat_wing(2.1, ORANGE, dark(hide, 0.15)) + cone(BONE, 0.1, 0.36, 5).at(0.88, 1.2)
    return figure.limbs("Wing", (0.5, 1.75, -0.55), wing.turn(-18, 14, 14), "Body").scaled(2.6)


def rock_golem(basalt):
    def boulder(radii, n=7):
        return ball((dark(basalt, 0.2), light(basalt, 0.18)), radii, n, flat=True)

    def seam(*path):
        return tube(FORGE, *((*point, 0.05) for point in path), n=4).glowing()

    body = boulder((1.2, 0.95, 0.85), 8).at(y=1.95) + boulder((0.75, 0.45, 0.6)).at(y=0.9)
    body += ball(FORGE, (0.72, 0.4, 0.56)).at(y=1.2).glowing()
    body += (hoop(IRON, 0.36, 0.09, 8).turn(x=90) + jewel(FORGE, 0.34, n=8).glowing()).at(0, 1.95, 0.8)
    body += (seam((0.35, 2.1, 0.76), (0.6, 2.3, 0.6), (0.85, 2.2, 0.52)) +
             seam((0.3, 1.72, 0.74), (0.55, 1.68, 0.64), (0.62, 1.42, 0.46))).pair()
    body += group(crystal(FORGE, r, h).turn(-28, 0, lean).at(x, 2.45, -0.4).glowing(0.7)
                  for x, lean, r, h in ((0, 0, 0.28, 1.35), (0.45, -22, 0.22, 1.0), (-0.45, 22, 0.22, 1.05)))
    head = box(shaded(light(basalt, 0.1)), 0.95, 0.75, 0.8, 0.16)
    head += glare(0.14, YELLOW, False).at(0.21, 0.03, 0.41).pair()
    head += box(dark(basalt, 0.15), 0.55, 0.16, 0.3, 0.04).turn(z=14).at(0.25, 0.25, 0.34).pair()
    head += box(FORGE, 0.5, 0.1, 0.1).at(0, -0.19, 0.38).glowing()
    head += box(basalt, 0.85, 0.24, 0.5, 0.08).at(0, -0.36, 0.26)
    head += horn(0.55, shaded(IRON)).at(0.42, 0.2).pair()
    arm = boulder((0.62, 0.55, 0.58)).at(0.2, 0.1) + ball(FORGE, 0.33).at(0.42, -0.5, 0.05).glowing()
    arm += crystal(FORGE, 0.17, 0.65).turn(z=-28).at(0.35, 0.45).glowing(0.7)
    arm += boulder((0.45, 0.55, 0.45)).at(0.52, -0.95, 0.15)
    arm += hoop(IRON, 0.42, 0.1, 8).at(0.54, -1.15, 0.18)
    arm += box(shaded(basalt), 0.92, 0.72, 0.92, 0.2).at(0.55, -1.6, 0.25)
    arm += group(box(light(basalt, 0.2), 0.22, 0.36, 0.2, 0.06).at(0.55 + x, -1.62, 0.74) for x in (-0.25, 0, 0.25))
    leg = boulder((0.42, 0.45, 0.42)).at(0.52, 0.55) + box(shaded(basalt), 0.8, 0.4, 0.95, 0.14).at(0.58, 0.2, 0.12)
    pound = blow({"Body": bend(-16), "Head": bend(-10), **mirrored(Arm=bend(-165, 0, 8))},
                 {"Body": bend(28, y=-0.3), "Head": bend(-22), **mirrored(Arm=bend(-68, -18))})
    figure = Figure(leg.pair(), _rooted(breathe, {"Attack": pound})).bone("Body", (0, 0.9, 0), body)
    figure.joint("Head", (0, 2.85, 0.42), head.turn(x=-14), "Body")
    return figure.limbs("Arm", (1.15, 2.3, 0), arm, "Body").scaled(2.5)


def _worm_ring(hide, radius):
    ring = ball(shaded(hide), (radius, 0.48, radius), 14)
    ring += ball(0xF5D9A8, (radius * 0.68, 0.34, radius * 0.5), 10).at(z=radius * 0.56)
    spike = cone((dark(hide), BONE), 0.18, 0.6, 5).turn(x=65).at(z=radius * 0.88)
    return ring + group(spike.turn(y=yaw) for yaw in (95, 150, -95, -150))


def _worm_head(hide):
    radii = (1.08, 1.0, 0.95)
    maw = hoop(mix(hide, TONGUE, 0.6), 0.62, 0.16, 14, 6) + dome((MAW, INK), (0.6, 0.1, 0.6), 14)
    maw += cone(WHITE, 0.12, 0.42, 5).turn(x=-62).at(0, 0.1, 0.58).around(10)
    maw += dome(0x9CFF5A, (0.16, 0.14, 0.16)).glowing()
    eyes = glare(0.17, 0xC8FF5A).on(radii, 30, 40, 0.02) + spot(0xC8FF5A, 0.09).on(radii, 58, 24, 0.01).glowing()
    crest = group(cone((dark(hide), BONE), 0.2, length, 5).at(y=0.85).turn(-22, 0, lean)
                  for lean, length in ((0, 0.95), (30, 0.75), (-30, 0.75), (60, 0.55), (-60, 0.55)))
    return ball(shaded(hide), radii, 16) + maw.turn(x=90).on(radii, 0, -10, -0.06) + eyes.pair() + crest


def _worm_clips():
    def idle(time):
        return {"Body": bend(2 * wave(time, lag=0.25), rz=4 * wave(time)), "Neck": bend(rz=-6 * wave(time, lag=0.15)),
                "Head": bend(4 * wave(time)), **mirrored(Arm=bend(8 * wave(time, lag=0.3)))}

    bite = blow({"Body": bend(-12), "Neck": bend(-16), "Head": bend(-14, size=1.12), **mirrored(Arm=bend(0, 30))},
                {"Body": bend(24), "Neck": bend(30), "Head": bend(-12, z=0.5), **mirrored(Arm=bend(0, 40))})
    claw = blow({"Body": bend(-10), "Neck": bend(-8), **mirrored(Arm=bend(-70, 40))},
                {"Body": bend(18), "Neck": bend(16), "Head": bend(-22), **mirrored(Arm=bend(25, -38))})
    roar = {"Body": bend(squash=-0.14), "Neck": bend(-12), "Head": bend(-42, size=1.14), **mirrored(Arm=bend(-50, 65))}
    summon = keyed((0, {}), (0.25, {"Body": bend(8, squash=0.16)}), (0.5, roar), (0.75, roar), (1, {}))
    return _rooted(idle, {"Attack": bite, "Bite Attack": bite, "Claw Attack": claw, "Summon": summon})


def mega_worm(hide):
    sand = 0xB8946A
    crater = lathe(shaded(sand), ((1.9, 0), (1.35, 0.32), (1.0, 0.2)), 11, flat=True)
    crater += group(ball(dark(sand, 0.2), 0.24 + 0.06 * (i % 3), 5, flat=True).at(0, 0.2, 1.55).turn(y=i * 52)
                    for i in range(7))
    deep = dark(hide, 0.18)
    body = _worm_ring(deep, 1.1).at(0, 0.45, 0) + _worm_ring(hide, 1.02).at(0, 1.05, -0.12)
    neck = _worm_ring(deep, 0.95).at(0, 1.65, -0.18) + _worm_ring(hide, 0.9).turn(x=12).at(0, 2.25, -0.1)
    arm = tube(shaded(deep), (0, 0, 0, 0.26), (0.65, -0.1, 0.2, 0.2), (0.95, 0.55, 0.55, 0.24), n=7)
    arm += tube((BONE, hide), (0.95, 0.5, 0.5, 0.2), (0.98, 0.65, 0.9, 0.27), (0.9, 0.2, 1.4, 0.17),
                (0.7, -0.55, 1.5, 0))
    figure = Figure(crater, _worm_clips()).bone("Body", (0, 0.2, 0), body).bone("Neck", (0, 1.4, -0.15), neck, "Body")
    figure.joint("Head", (0, 3.05, 0.25), _worm_head(hide).turn(x=-12), "Neck")
    return figure.limbs("Arm", (0.78, 1.9, 0.05), arm, "Neck").scaled(2.4)
