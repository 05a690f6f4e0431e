"""What pets have in common: a big head on a small body. They are modelled large and then shrunk to SIZE."""

from kit.features import eye, smile
from kit.figure import Figure
from kit.gaits import TROTTER, WADDLER
from kit.paint import BLUSH, INK, shaded
from kit.shape import NOTHING, group
from kit.solids import ball, dome, spot, tube

SIZE = 0.72
HEAD = (0.95, 0.8, 0.82)


def eyes(iris=None, radii=HEAD, spread=29, pitch=2, size=0.225, lift=0.01):
    cheeks = spot(BLUSH, 0.14, 0.085, 10).on(radii, spread + 17, pitch - 16, lift).pair()
    return cheeks + group(eye(size, iris, 14).on(radii, yaw, pitch, lift) for yaw in (spread, -spread))


def muzzle(paint, nose=INK, size=1):
    radii = (0.3, 0.21, 0.18)
    shape = ball(paint, radii, 12) + ball(nose, (0.09, 0.06, 0.06)).at(0, 0.09, 0.16)
    return (shape + smile(0.08).at(0.06, -0.03, 0.19).pair()).scale(size).on(HEAD, 0, -15, -0.05)


def skull_of(coat):
    return ball(shaded(coat), HEAD, 16).glowing(0.12)


def four_legged(coat, head, tail, paws=None, bib=None, extras=NOTHING, bulk=1):
    body = ball(shaded(coat), (0.56 * bulk, 0.5 * bulk, 0.75), 12).at(0, 0.72, -0.25) + extras
    if bib is not None:
        body += ball(bib, (0.38, 0.38, 0.25), 10).at(0, 0.72, 0.3)
    figure = Figure(clips=TROTTER).bone("Body", (0, 0.5, 0), body)
    figure.bone("Head", (0, 1.0, 0.2), head.turn(x=-9).at(0, 1.65, 0.3), "Body")
    figure.joint("Tail", (0, 0.85, -0.9), tail, "Body")
    leg = tube(coat, (0, 0.15, 0, 0.2), (0, -0.36, 0, 0.17), n=8)
    leg += dome(coat if paws is None else paws, (0.21, 0.2, 0.26), 8, -20).at(0, -0.43, 0.04)
    return figure.limbs("Leg", (0.3 * bulk, 0.5, 0.2), leg).limbs("Hind", (0.36 * bulk, 0.5, -0.62), leg)


def upright(coat, belly, head, arm, feet, tail=NOTHING, extras=NOTHING, clips=WADDLER):
    body = ball(shaded(coat), (0.68, 0.68, 0.6), 14).at(y=0.75) + ball(belly, (0.48, 0.5, 0.32), 12).at(0, 0.7, 0.33)
    figure = Figure(clips=clips).bone("Body", (0, 0.3, 0), body + extras)
    figure.bone("Head", (0, 1.2, 0), head.turn(x=-9).at(0, 1.82, 0.05), "Body").joint("Tail",
        (0, 0.5, -0.5), tail, "Body")
    figure.limbs("Arm", (0.55, 1.05, 0.05), arm, "Body")
    return figure.limbs("Leg", (0.32, 0.3, 0.05), dome(feet, (0.24, 0.24, 0.38), 10).turn(y=15).at(0, -0.3, 0.16))


def forepaw(coat):
    return tube(coat, (-0.05, 0.05, 0, 0.17), (0.17, -0.28, 0.16, 0.16), n=8) + ball(coat, 0.17).at(0.17, -0.28, 0.16)
