"""Hero levels."""

from .curves import through, tidy

MAX_LEVEL = 1000
# Experience from a level to the next.
EXP_TO_NEXT = {1: 30, 10: 700, 30: 12_000, 70: 100_000, 170: 1_000_000, 300: 5_000_000, 420: 30_000_000,
               650: 300_000_000, MAX_LEVEL: 5_000_000_000}


def rows():
    total = 0
    for level in range(1, MAX_LEVEL + 1):
        yield dict(exp=total)
        total += tidy(through(EXP_TO_NEXT, level))
