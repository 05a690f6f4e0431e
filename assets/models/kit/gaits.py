"""The clips of monsters and pets. A gait moves whichever of its bones a figure has."""

from kit.motion import bend, blow, layered, mirrored, wave


def _gait(idle, move, attack):
    return {"Idle": idle, "Move": move, "Attack": attack}


def breathe(time):
    breath = wave(time)
    return {"Body": bend(squash=0.03 * breath), "Head": bend(3 * wave(time, lag=0.5)), "Tail": bend(ry=14 * breath),
            **mirrored(Arm=bend(rz=4 * breath), Wing=bend(ry=8 * breath, rz=6 * breath))}


def _walk(time):
    stride = wave(time)
    return {"Root": bend(rz=5 * stride, y=0.14 * abs(stride)), "Body": bend(5, -8 * stride),
            "Head": bend(-5, 6 * stride), "LegR": bend(-42 * stride), "LegL": bend(42 * stride),
            "ArmR": bend(28 * stride), "ArmL": bend(-28 * stride), "Tail": bend(ry=20 * stride),
            **mirrored(Wing=bend(ry=22 * wave(time, 2), rz=14 * wave(time, 2)))}


def _trot(time):
    stride = wave(time)
    return {"Root": bend(4 * wave(time, 2), y=0.16 * abs(stride)), "Head": bend(-6 * wave(time, 2, 0.15)),
            "LegR": bend(-42 * stride), "LegL": bend(42 * stride), "HindR": bend(42 * stride),
            "HindL": bend(-42 * stride), "Tail": bend(ry=24 * stride),
            **mirrored(Wing=bend(rz=25 * wave(time, 2)))}


def _hop(time):
    height = wave(time, 0.5)
    return {"Root": bend(-8 * wave(time), y=0.75 * height ** 2), "Body": bend(squash=0.2 - 0.36 * height),
            "Tail": bend(-16 * wave(time)), **mirrored(Leg=bend(40 * height))}


def _scuttle(time):
    step = wave(time, 2)
    return {"Body": bend(rz=4 * step, y=0.06 * abs(step)), "LegR": bend(ry=18 * step, rz=7 * wave(time, 2, 0.25)),
            "LegL": bend(ry=18 * step, rz=7 * wave(time, 2, 0.25)), "Tail": bend(rz=8 * wave(time)),
            **mirrored(Arm=bend(-8 * wave(time), 6 * step))}


def _flap(time):
    return mirrored(Wing=bend(ry=12 * wave(time, 3), rz=30 * wave(time, 3)))


def _hover(lean):
    def clip(time):
        return {"Root": bend(y=0.16 * wave(time)), "Body": bend(lean, rz=4 * wave(time, lag=0.25)),
                "Tail": bend(-lean, rz=12 * wave(time, 2), squash=0.08 * wave(time, 3)),
                **mirrored(Arm=bend(10 * wave(time, lag=0.2)))}

    return layered(clip, _flap)


def _lunge(wind_up, strike):
    return blow({"Root": bend(z=-0.35), "Body": bend(-16, squash=0.12), "Head": bend(-14)} | wind_up,
                {"Root": bend(y=0.15, z=0.9), "Body": bend(18, squash=-0.1), "Head": bend(6)} | strike)


_CHOP = _lunge({"Body": bend(-8, 20), "ArmR": bend(-55, 10, y=0.35)}, {"Body": bend(16, -22), "ArmR": bend(25, -20)})
_SMASH = _lunge(mirrored(Arm=bend(-150, 0, 15)), mirrored(Arm=bend(-55, -20)))
_BUTT = _lunge(mirrored(Wing=bend(rz=35), Leg=bend(-25)), mirrored(Wing=bend(rz=-25), Hind=bend(40)))
_PINCH = _lunge({"Tail": bend(-25), **mirrored(Arm=bend(-35, 30))}, {"Tail": bend(42), **mirrored(Arm=bend(8, -28))})

SWORDSMAN = _gait(breathe, _walk, _CHOP)
BRAWLER = _gait(breathe, _walk, _SMASH)
WADDLER = _gait(breathe, _walk, _BUTT)
TROTTER = _gait(breathe, _trot, _BUTT)
HOPPER = _gait(breathe, _hop, _BUTT)
SCUTTLER = _gait(breathe, _scuttle, _PINCH)
FLYER = _gait(_hover(0), _hover(12), layered(_SMASH, _flap))
