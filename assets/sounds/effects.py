"""The short sounds, in the key of the theme."""

from synth import bell, flute, harp, hiss, pitch_of, thump, together


def _run(notes, step, start=0):
    return [(start + index * step, pitch_of(note)) for index, note in enumerate(notes.split())]


def click():
    return together((0, thump(520, 980, 1, 0.07)), (0, hiss(0.7, 0.4, 0.015)))


def level_up():
    """Short, because a held button repeats it."""
    rise = _run("C5 E5 G5 C6", 0.05)
    return together(*((time, harp(pitch, 0.7)) for time, pitch in rise),
                    *((time, bell(pitch + 12, 0.3, 0.45)) for time, pitch in rise))


def gacha():
    sweep = [(time, harp(pitch, 0.5)) for time, pitch in _run("G4 A4 C5 D5 E5 G5 A5 C6", 0.045)]
    chord = [(time, voice) for time, pitch in _run("E5 G5 C6", 0, 0.4)
             for voice in (flute(pitch, 0.22, 0.4), bell(pitch, 0.35))]
    sparkle = [(time, bell(pitch, 0.22, 0.6)) for time, pitch in _run("G6 C7 E6 A6 C7", 0.08, 0.5)]
    return together((0, hiss(0.8, 0.3, 0.7, 0.38)), *sweep, *chord, *sparkle)


def hit(hertz, brightness):
    """A swish, then the blow."""
    return lambda: together((0, hiss(0.8, 0.7, 0.07, 0.018)), (0.018, thump(hertz, hertz / 4, 1, 0.13)),
                            (0.018, hiss(brightness, 2.4, 0.1)))


# By name: what makes it, and its peak as a share of the full scale.
EFFECTS = {"SFX_Click": (click, 0.35), "SFX_LevelUp": (level_up, 0.4), "SFX_Gacha": (gacha, 0.5),
           "SFX_Hit1": (hit(520, 0.35), 0.25), "SFX_Hit2": (hit(400, 0.25), 0.25), "SFX_Hit3": (hit(660, 0.5), 0.25)}
