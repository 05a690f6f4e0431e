"""Monsters with shells, stings or too many legs."""

from kit.features import brow, eye, fierce_face, glare, grin
from kit.figure import Figure
from kit.gaits import FLYER, HOPPER, SCUTTLER
from kit.paint import BONE, ICE, INK, NIGHT, RED, WHITE, YELLOW, dark, light, shaded
from kit.shape import group
from kit.solids import ball, circle, cone, lathe, relief, spot, tube


def _legs(paint, yaws, reach, hip, knee, width=0.13):
    """The legs of the right side, from a hip at the height `hip`."""
    leg = tube(paint, (0, 0, 0, width), (reach * 0.62, knee, 0, width * 1.1), (reach, -hip, 0, 0.04), n=4)
    return group(leg.turn(y=yaw) for yaw in yaws)


def _claw(shell, size):
    """A pincer that opens upward from the origin."""
    paint = (shell, light(shell, 0.45))
    outer = tube(paint, (0, -0.1, 0, 0.15), (0.16, 0.3, 0, 0.42), (0.22, 0.8, 0, 0.27), (-0.06, 1.25, 0, 0))
    inner = tube(paint, (0, 0.2, 0, 0.24), (-0.38, 0.55, 0, 0.18), (-0.3, 1.0, 0, 0), n=5)
    return (outer + inner).scale(size)


def bee(coat):
    radii = (0.78, 0.72, 0.7)
    rings = ((0.45, -0.2), (0.72, 0.15), (0.8, 0.5), (0.7, 0.85), (0.45, 1.15), (0.16, 1.35))
    belly = group(lathe(NIGHT if i % 2 else coat, rings[i:i + 2], 10, capped=False) for i in range(5))
    belly += cone(BONE, 0.18, 0.65, 5).at(y=1.32)
    feeler = tube(NIGHT, (0.22, 0.6, 0.1, 0.05), (0.32, 1.0, 0.15, 0.04), (0.5, 1.15, 0.35, 0.04), n=3)
    head = ball(shaded(coat), radii, 12) + (feeler + ball(coat, 0.14, 5).at(0.5, 1.15, 0.35)).pair()
    head += (eye(0.21) + brow(0.36, 24).at(0, 0.24, 0)).on(radii, 27, 8, 0.02).pair()
    head += grin(0.15).on(radii, 0, -16, 0.02)
    body = head.turn(x=-14).at(0, 0.2, 0.45) + belly.turn(x=-112).at(0, -0.05, -0.1)
    body += ball(NIGHT, (0.13, 0.2, 0.13), 4).at(0.35, -0.62, 0.3).pair()
    wing = relief((ICE, WHITE), circle(1, 8), 0.04, flat=False).glowing(0.5)
    wings = wing.scale(0.65, 0.34, 1).at(x=0.6).turn(z=35) + wing.scale(0.45, 0.24, 1).at(0.45, 0, -0.06).turn(z=-5)
    figure = Figure(clips=FLYER).joint("Body", (0, 1.6, 0), body)
    return figure.limbs("Wing", (0.35, 2.15, -0.35), wings.turn(x=-40), "Body")


def crab(shell):
    radii = (1.15, 0.62, 0.85)
    stalk = tube(shell, (0.34, 0.4, 0.3, 0.11), (0.42, 0.9, 0.35, 0.09), n=4)
    stalk += (ball(WHITE, 0.3) + eye(0.17).on(0.3, -6, 12) + brow(0.5, 22, dark(shell, 0.6)).on(0.3, 0, 48, 0.04)
              ).at(0.43, 1.02, 0.38)
    spikes = group(cone(light(shell), 0.17, 0.38, 4).turn(x=90).on(radii, yaw, 18, -0.05) for yaw in (85, 120, 155))
    body = ball(shaded(shell), radii, 12) + ball(0xFFE9C8, (0.98, 0.42, 0.76)).at(0, -0.22, 0.08)
    body += (stalk + spikes).pair() + grin(0.26).on(radii, 0, 14, 0.03)
    figure = Figure(clips=SCUTTLER).joint("Body", (0, 0.9, 0), body)
    arm = tube(shell, (0, 0, 0, 0.14), (0.45, 0.1, 0.3, 0.14), n=4) + _claw(shell, 1).turn(28, 0, -8).at(0.45, 0.1, 0.3)
    figure.limbs("Arm", (0.9, 0.9, 0.3), arm, "Body")
    return figure.limbs("Leg", (0.75, 0.65, -0.1), _legs(dark(shell, 0.15), (-8, 22, 52), 0.95, 0.65, 0.1))


def scorpion(shell):
    radii, joint = (0.8, 0.62, 0.7), dark(shell, 0.25)
    body = (ball(shaded(shell), radii, 10) + fierce_face(radii, 0.2, pitch=18)).at(0, 0.85, 0.5)
    body += ball(shaded(joint), (0.72, 0.5, 0.55)).at(0, 0.75, -0.2)
    body += ball(shell, (0.55, 0.42, 0.5), 6).at(0, 0.75, -0.7)
    links = ((0.15, -0.15, 0.36), (0.6, -0.4, 0.33), (1.1, -0.42, 0.3), (1.5, -0.18, 0.28))
    tail = group(ball(shaded(shell if i % 2 else joint), r, 6).at(0, y, z) for i, (y, z, r) in enumerate(links))
    tail += tube(0xB84BE8, (0, 1.65, -0.05, 0.15), (0, 1.82, 0.25, 0.36), (0, 1.75, 0.6, 0.17), (0, 1.42, 0.95, 0))
    figure = Figure(clips=SCUTTLER).bone("Body", (0, 0.6, 0), body).joint("Tail", (0, 0.8, -0.95), tail, "Body")
    arm = tube(joint, (0, 0, 0, 0.14), (0.5, 0, 0.2, 0.13), n=4) + _claw(shell, 0.85).turn(x=68).at(0.5, 0, 0.2)
    figure.limbs("Arm", (0.6, 0.65, 0.55), arm, "Body")
    return figure.limbs("Leg", (0.5, 0.6, -0.2), _legs(joint, (-8, 22, 52), 0.9, 0.6, 0.2, 0.1))


def spider(coat):
    radii, rump = (0.78, 0.66, 0.68), (0.98, 0.9, 1.0)
    marks = group(spot(YELLOW, size, n=4).on(rump, 0, pitch, 0.01) for pitch, size in ((48, 0.24), (78, 0.3)))
    marks += spot(YELLOW, 0.26, n=4).on(rump, 180, 68, 0.01) + spot(YELLOW, 0.16, n=4).on(rump, 70, 52, 0.01).pair()
    eyes = (spot(WHITE, 0.23).glowing(0.5) + eye(0.16, RED, 6).at(-0.03, -0.02, 0.04)).on(radii, 21, 10, 0.01)
    eyes += group(spot(RED, 0.09, n=6).glowing().on(radii, yaw, pitch, 0.01) for yaw, pitch in ((15, 42), (48, 28)))
    fang = cone(WHITE, 0.1, 0.4, 4).turn(x=165).at(0.2, -0.2, 0.6)
    body = (ball(shaded(light(coat, 0.12)), radii, 10) + (eyes + fang).pair()).turn(x=-10).at(0, 0.95, 0.6)
    body += (ball(shaded(coat), rump, 10) + marks).at(0, 1.4, -0.6)
    figure = Figure(clips=SCUTTLER).bone("Body", (0, 0.8, 0), body)
    return figure.limbs("Leg", (0.45, 0.85, 0.1), _legs((INK, coat), (-42, -12, 18, 48), 1.45, 0.85, 0.6))


def grub(skin):
    radii = (0.75, 0.7, 0.68)
    head = ball(shaded(light(skin, 0.15)), radii, 10) + glare(0.17).on(radii, 28, 18, 0.02).pair()
    head += grin(0.26, fangs=True).on(radii, 0, -12, 0.03) + _spine(skin).at(0.3, 0.55).turn(z=-8).pair()
    rings = ((0.62, 0.1), (0.55, -0.5), (0.42, -1.02), (0.28, -1.42))
    body = group(ball(shaded(dark(skin, 0.16 * (i % 2))), r).at(0, r, z) + _spine(skin).scale(r * 1.4).at(0, 1.9 * r, z)
                 for i, (r, z) in enumerate(rings))
    return Figure(clips=HOPPER).bone("Body", (0, 0, 0), body).joint("Head", (0, 1.2, 0.55), head.turn(x=-14), "Body")


def _spine(skin):
    return cone((dark(skin), BONE), 0.16, 0.42, 4).turn(x=-15)
