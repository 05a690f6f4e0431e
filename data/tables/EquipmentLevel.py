"""Collection levels, reached by the summed levels of all items of a kind."""

from .curves import through, tidy
from .Equipment import ITEMS_PER_KIND

LEVELS = 30
MAX_ITEM_LEVEL = 300
# Per mille, by collection level.
BONUS = {
    "Sword": {1: 100, LEVELS: 1_000_000_000},
    "Shield": {1: 100, LEVELS: 1_000_000_000},
    "Ring": {1: 100, LEVELS: 2_000_000},
}


def rows():
    for kind, bonus in BONUS.items():
        for level in range(1, LEVELS + 1):
            total = ITEMS_PER_KIND * MAX_ITEM_LEVEL * (level / LEVELS) ** 2
            yield dict(type=kind, level=level, next_count=tidy(total, 2), add_value=tidy(through(bonus, level), 2))
