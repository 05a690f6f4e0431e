"""A clip is a function from a time in 0..1 to the bends of the bones it moves. Blows land at time 0.5."""

from kit.space import sin


def bend(rx=0, ry=0, rz=0, x=0, y=0, z=0, squash=0, size=1):
    """A bone's turn, offset and scale. `squash` flattens it and keeps its bulk; below 0 it stretches."""
    wide = size * (1 + squash / 2)
    return (rx, ry, rz, x, y, z, wide, size * (1 - squash), wide)


REST = bend()


def wave(time, cycles=1, lag=0):
    return sin(360 * (time * cycles - lag))


def mirrored(**right):
    """Bends for the bones <name>R and their mirror images for <name>L."""
    bends = {}
    for name, (rx, ry, rz, x, *rest) in right.items():
        bends[name + "R"] = (rx, ry, rz, x, *rest)
        bends[name + "L"] = (rx, -ry, -rz, -x, *rest)
    return bends


def keyed(*keys):
    """Eases through (time, bends) keys."""

    def clip(time):
        (start, before), (end, after) = next(pair for pair in zip(keys, keys[1:]) if time <= pair[1][0])
        share = (time - start) / (end - start)
        share = share * share * (3 - 2 * share)
        return {bone: tuple(a + (b - a) * share for a, b in zip(before.get(bone, REST), after.get(bone, REST)))
                for bone in before | after}

    return clip


def blow(wind_up, strike, rest=None):
    """An attack that gathers, strikes, holds for a moment and recovers."""
    rest = rest or {}
    return keyed((0, rest), (1 / 3, wind_up), (0.5, strike), (2 / 3, strike), (1, rest))


def layered(*clips):
    """Plays clips together; a later one takes over the bones that it moves."""
    return lambda time: {bone: value for clip in clips for bone, value in clip(time).items()}
