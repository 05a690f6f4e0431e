"""Hero levels."""

from .curves import through, tidy

MAX_LEVEL = 1000
# Experience from a level to the next.
EXP_TO_NEXT = {1: 20, 5: 150, 10: 600, 30: 8000, 70: 130_000, 170: 800_000, 300: 4_000_000, 420: 60_000_000,
               650: 1_000_000_000, MAX_LEVEL: 30_000_000_000}


def rows():
    total = 0
    for level in range(1, MAX_LEVEL + 1):
        yield dict(exp=total)
        total += tidy(through(EXP_TO_NEXT, level))
