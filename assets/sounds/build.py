"""Synthesises the music and the effects: build.py FOLDER"""

import sys
import wave
from array import array
from pathlib import Path

from effects import EFFECTS
from synth import RATE
from theme import theme

# Effects sound over the music, so each leaves room; the mixer turns down what still sums too loud.
MUSIC_PEAK = 0.5


def write(path, channels, peak):
    gain = peak * 32767 / max(max(map(abs, channel)) for channel in channels)
    samples = array("h", (round(value * gain) for frame in zip(*channels) for value in frame))
    with wave.open(str(path), "wb") as file:
        file.setnchannels(len(channels))
        file.setsampwidth(samples.itemsize)
        file.setframerate(RATE)
        file.writeframes(samples.tobytes())


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    write(folder / "BGM.wav", theme(), MUSIC_PEAK)
    for name, (make, peak) in EFFECTS.items():
        write(folder / f"{name}.wav", [make()], peak)


if __name__ == "__main__":
    main(Path(sys.argv[1]))
