"""Instruments. A sound is a list of samples that starts and ends in silence; a pitch is a MIDI note number."""

import random
from functools import lru_cache
from math import exp, sin, tau
from operator import add

RATE = 32000
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch_of(name):
    """The pitch of a name such as A4 or G#5."""
    return 12 * (int(name[-1]) + 1) + STEPS[name[0]] + name.count("#")


def _speed(pitch):
    """Radians a second."""
    return tau * 440 * 2 ** ((pitch - 69) / 12)


def _render(seconds, level, attack, release, shape):
    times = (index / RATE for index in range(int(seconds * RATE)))
    return [level * min(1, t / attack, (seconds - t) / release) * shape(t) for t in times]


@lru_cache(None)
def bell(pitch, level, seconds=1.2):
    w = _speed(pitch)
    return _render(seconds, level, 0.002, seconds / 3,
                   lambda t: exp(-3.5 * t) * (sin(w * t) + 0.25 * exp(-9 * t) * sin(4 * w * t)))


@lru_cache(None)
def harp(pitch, level):
    w = _speed(pitch)
    return _render(0.6, level, 0.003, 0.2, lambda t: exp(-5.5 * t) * sin(w * t + 1.3 * exp(-9 * t) * sin(w * t)))


@lru_cache(None)
def flute(pitch, level, seconds):
    w = _speed(pitch)

    def shape(t):
        phase = w * t + min(t * 2, 1) * 0.004 * w / (tau * 5.2) * sin(tau * 5.2 * t)
        return (0.75 + 0.25 * exp(-6 * t)) * (sin(phase) + 0.22 * sin(2 * phase) + 0.08 * sin(3 * phase))

    return _render(seconds + 0.05, level, 0.03, 0.1, shape)


@lru_cache(None)
def bass(pitch, level, seconds):
    w = _speed(pitch)
    # The overtones carry it on a phone's speaker.
    return _render(seconds, level, 0.006, 0.06,
                   lambda t: exp(-2.5 * t) * (sin(w * t) + 0.5 * sin(2 * w * t) + 0.25 * exp(-6 * t) * sin(3 * w * t)))


@lru_cache(None)
def strings(pitch, level, seconds):
    w = _speed(pitch)
    return _render(seconds + 0.3, level, 0.35, 0.5, lambda t: sin(w * 0.998 * t + 0.7 * sin(w * t))
                   + sin(w * 1.003 * t))


@lru_cache(None)
def thump(start_hertz, end_hertz, level, seconds):
    """A tone that slides and dies away."""
    fall = 8 / seconds

    def shape(t):
        return exp(-4 * t / seconds) * sin(tau * (end_hertz * t
                                                  + (start_hertz - end_hertz) * (1 - exp(-fall * t)) / fall))

    return _render(seconds, level, 0.001, seconds / 4, shape)


@lru_cache(None)
def hiss(brightness, level, seconds, attack=0.001):
    """A band of noise; `brightness` runs from a rumble near 0 to a sizzle near 1."""
    noise = random.Random(1)
    upper = lower = 0

    def shape(t):
        nonlocal upper, lower
        upper += brightness * (noise.uniform(-1, 1) - upper)
        lower += brightness / 2 * (upper - lower)
        return (upper - lower) * exp(-5 * max(t - attack, 0) / seconds)

    return _render(seconds, level, attack, seconds / 4, shape)


class Track:
    """Whatever sounds past its end comes round to its start, so it loops without a seam."""

    def __init__(self, seconds):
        self.samples = [0.0] * round(seconds * RATE)

    def play(self, time, sound):
        start = round(time * RATE) % len(self.samples)
        room = len(self.samples) - start
        for at, part in ((start, sound[:room]), (0, sound[room:])):
            self.samples[at:at + len(part)] = map(add, self.samples[at:at + len(part)], part)

    def delayed(self, seconds):
        count = round(seconds * RATE)
        return self.samples[-count:] + self.samples[:-count]


def together(*timed):
    """One sound from (time, sound) pairs."""
    track = Track(max(time + len(sound) / RATE for time, sound in timed) + 0.001)
    for time, sound in timed:
        track.play(time, sound)
    return track.samples
