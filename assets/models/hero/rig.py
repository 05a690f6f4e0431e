"""The hero's bones, sockets and clips, which every body costume shares."""

from kit.figure import Figure
from kit.motion import bend, blow, keyed, mirrored, wave
from kit.shape import NOTHING

HEAD_CENTRE = (0, 2.42, 0.02)
HEAD_RADII = (0.98, 0.86, 0.88)
BACK = (0, 1.35, -0.4)
SHOULDER = (0.48, 1.48, 0)
HIP = (0.26, 0.72, 0)
# From the shoulder.
HAND = (0.34, -0.56, 0.06)

# Turns the weapon up and outward, where the big head does not hide it.
_PRESENTED = (-38, 16, -52)
GUARD = {"ArmR": bend(-22, 14, 10), "ArmL": bend(-24, 0, -6), "Head": bend(-7), "Wrist": bend(*_PRESENTED)}


def idle(time):
    breath = wave(time)
    return {**GUARD, "Body": bend(y=0.025 * breath, squash=-0.015 * breath),
            "Head": bend(-7 + 2.5 * wave(time, lag=0.15)),
            "ArmR": bend(-22 + 3 * breath, 14, 10 + 2 * breath), "ArmL": bend(-24 + 3 * breath, 0, -6 - 2 * breath)}


def run(time):
    stride = wave(time)
    return {"Root": bend(y=0.2 * abs(stride)), "Body": bend(12, -10 * stride), "Head": bend(-16, 8 * stride),
            "LegR": bend(-55 * stride), "LegL": bend(55 * stride), "Wrist": bend(-20, 0, -55),
            "ArmR": bend(-10 + 35 * stride, 15, 22), "ArmL": bend(-30 - 25 * stride, 0, -12)}


def stunned(time):
    sway, nod = wave(time), wave(time, lag=0.25)
    return {"Body": bend(8 + 7 * nod, 0, 9 * sway), "Head": bend(10 + 12 * nod, 0, 16 * sway), "Wrist": bend(35),
            **mirrored(Arm=bend(8, 0, -4), Leg=bend(0, -18, 8))}


def spin(time):
    return {"Root": bend(ry=-360 * time, y=0.15), "Body": bend(rz=6), "ArmR": bend(-80, 70), "Wrist": bend(105),
            "ArmL": bend(rz=-60), "LegL": bend(35), "Head": bend(-8)}


def _swing(twist, lean, arm, wrist, step, rise=0):
    return {"Root": bend(y=rise, z=step), "Body": bend(lean, twist), "Head": bend(-lean * 0.7 - 6, -twist * 0.6),
            "ArmR": bend(*arm), "Wrist": bend(wrist), "ArmL": bend(-20, 0, -25),
            "LegR": bend(-step * 60), "LegL": bend(step * 70)}


_FALLEN = {"Root": bend(-84, y=0.6, z=0.9), "Head": bend(12, 28), "Wrist": bend(80),
           **mirrored(Arm=bend(0, 0, 55), Leg=bend(-12, 0, 16))}
_STRUCK = {"Root": bend(-12, z=-0.3), "Body": bend(-14, squash=0.08), "Head": bend(-16),
           **mirrored(Arm=bend(-45, 0, 35))}

CLIPS = {
    "Idle": idle,
    "Run": run,
    "Stunned": stunned,
    "Spin Attack": spin,
    "Melee Right Attack 01": blow(_swing(55, 8, (25, 0, 30), 10, -0.2), _swing(-45, 24, (-105, 35), 105, 0.7), GUARD),
    "Melee Right Attack 02": blow(_swing(50, -4, (-90, 95), 70, -0.1), _swing(-50, 12, (-82, -5), 110, 0.45), GUARD),
    "Melee Right Attack 03": blow(_swing(25, -16, (-175, 0, 32), 70, -0.1, 0.55),
                                  _swing(-28, 24, (-88, 14), 95, 0.5), GUARD),
    "Take Damage": keyed((0, GUARD), (0.25, _STRUCK), (1, GUARD)),
    "Die": keyed((0, GUARD), (1 / 6, _STRUCK), (0.5, _FALLEN), (0.625, _FALLEN | {"Root": bend(-76, y=0.75, z=0.9)}),
                 (0.75, _FALLEN), (1, _FALLEN)),
}


def rigged(torso=NOTHING, head=NOTHING, arm=NOTHING, leg=NOTHING):
    """The torso is modelled in place; the head, the right arm and the right leg around their own joints."""
    hand = tuple(a + b for a, b in zip(SHOULDER, HAND))
    figure = Figure(clips=CLIPS).bone("Body", (0, HIP[1], 0), torso)
    figure.bone("Head", (0, 1.65, 0), head.at(*HEAD_CENTRE), "Body")
    figure.limbs("Arm", SHOULDER, arm, "Body").limbs("Leg", HIP, leg).bone("Wrist", hand, parent="ArmR")
    figure.socket("Head", "Head", HEAD_CENTRE).socket("Back", "Body", BACK)
    figure.socket("RightHand", "Wrist", hand, (68, 8, 0))
    return figure.socket("LeftHand", "ArmL", (-hand[0] - 0.14, hand[1] + 0.08, hand[2] + 0.22), (14, -42, 0))
