"""The theme: a walking tune in C, as verse, verse with drums, bridge and verse again."""

from synth import Track, bass, bell, flute, harp, hiss, pitch_of, strings, thump

EIGHTH = 60 / 116 / 2
BAR = 8 * EIGHTH

# The bass note and the triad.
CHORDS = {"C": "C3 C4 E4 G4", "Dm": "D3 D4 F4 A4", "Em": "E2 B3 E4 G4", "E": "E2 B3 E4 G#4", "F": "F2 C4 F4 A4",
          "G": "G2 B3 D4 G4", "Am": "A2 C4 E4 A4"}

# A bar is its chord and eight eighths: a note, "-" to hold it or "." to rest.
OPENING = ("C   E5 -  -  G5 C6 -  G5 -",
           "G   B5 -  A5 G5 D5 -  -  .",
           "Am  C5 -  -  E5 A5 -  E5 -",
           "Em  G5 -  F5 E5 B4 -  -  .",
           "F   A4 -  C5 F5 A5 -  G5 F5",
           "C   E5 -  G5 -  C5 -  D5 E5")
QUESTION = ("Dm  F5 -  E5 D5 A5 -  F5 -",
            "G   D5 -  -  -  .  G4 B4 D5")
ANSWER = ("G   D5 -  G5 -  F5 E5 D5 -",
          "C   C5 -  -  -  -  -  .  .")
BRIDGE = ("F   A5 -  -  -  -  G5 A5 C6",
          "G   B5 -  -  -  G5 -  D5 -",
          "Em  G5 -  -  -  -  E5 G5 B5",
          "Am  A5 -  -  -  E5 -  C5 -",
          "Dm  D5 -  F5 -  A5 -  D6 -",
          "E   B5 -  -  -  G#5 -  E5 -",
          "F   A5 -  C6 -  A5 -  F5 -",
          "G   G5 -  -  -  -  -  D5 -")

# The bars, whether the flute and the bells have the tune, and whether the drums play.
SECTIONS = ((OPENING + QUESTION, False, True, False), (OPENING + ANSWER, True, False, True),
            (BRIDGE, True, False, False), (OPENING + ANSWER, True, True, True))
ARPEGGIO = (0, 2, 1, 2, 0, 2, 1, 2)


def _notes(steps):
    """(eighth, pitch, eighths held)"""
    for index, step in enumerate(steps):
        if step not in "-.":
            held = next((count for count, later in enumerate(steps[index + 1:]) if later != "-"), 7 - index)
            yield index, pitch_of(step), 1 + held


def _accompany(dry, wet, time, chord, drums):
    root, *triad = map(pitch_of, CHORDS[chord].split())
    for pitch in triad:
        wet.play(time, strings(pitch, 0.028, BAR))
    for eighth, voice in enumerate(ARPEGGIO):
        wet.play(time + eighth * EIGHTH, harp(triad[voice], 0.11 if eighth % 2 else 0.15))
        dry.play(time + eighth * EIGHTH, hiss(0.9, 0.1 if eighth % 2 else 0.05, 0.07, 0.01))
    for eighth, interval, held in ((0, 0, 3), (3, 0, 1), (4, 7, 2), (6, 0, 2)):
        dry.play(time + eighth * EIGHTH, bass(root + interval, 0.24, held * EIGHTH * 0.95))
    if drums:
        for eighth in (0, 4):
            dry.play(time + eighth * EIGHTH, thump(150, 55, 0.36, 0.2))
            wet.play(time + (eighth + 2) * EIGHTH, hiss(0.45, 0.4, 0.14))


def theme():
    """The left and the right channel."""
    bars = [(bar, *voices) for section, *voices in SECTIONS for bar in section]
    dry, wet = Track(len(bars) * BAR), Track(len(bars) * BAR)
    for number, (bar, with_flute, with_bells, drums) in enumerate(bars):
        chord, *steps = bar.split()
        _accompany(dry, wet, number * BAR, chord, drums)
        for eighth, pitch, held in _notes(steps):
            time = number * BAR + eighth * EIGHTH
            if with_flute:
                wet.play(time, flute(pitch, 0.22, held * EIGHTH))
            if with_bells:
                wet.play(time, bell(pitch + 12, 0.08) if with_flute else bell(pitch, 0.3))

    def side(room, echo):
        voices = zip(dry.samples, wet.samples, wet.delayed(room), wet.delayed(echo))
        return [low + high + 0.2 * near + 0.16 * far for low, high, near, far in voices]

    return [side(0.043, EIGHTH), side(0.067, 1.5 * EIGHTH)]
