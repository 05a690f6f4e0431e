"""The three equipment gachas, which share one ladder."""

from .Equipment import item_name

# Draws to reach the level, number of the item given for it, percent of Magic, Rare, Unique, Epic, Legend, Ancient.
# Normal takes the rest.
LADDER = [
    (0, 1, [8, 0.2, 0, 0, 0, 0]),
    (50, 10, [18, 1, 0.01, 0, 0, 0]),
    (150, 12, [28, 3, 0.1, 0, 0, 0]),
    (400, 15, [35, 7, 0.5, 0.005, 0, 0]),
    (900, 17, [38, 13, 1.5, 0.05, 0, 0]),
    (1800, 20, [36, 20, 4, 0.2, 0.002, 0]),
    (3500, 22, [32, 27, 8, 0.7, 0.02, 0]),
    (7000, 24, [26, 32, 14, 2, 0.08, 0.001]),
    (14_000, 26, [20, 34, 22, 5, 0.3, 0.005]),
    (28_000, 27, [15, 32, 30, 10, 1, 0.02]),
]
RATE_TOTAL = 1_000_000


def rows():
    for kind in ("Sword", "Shield", "Ring"):
        for level, (draws, item, percents) in enumerate(LADDER, 1):
            rates = [round(percent * RATE_TOTAL / 100) for percent in percents]
            yield dict(type=kind, level=level, exp=draws, reward_equipment_index=item_name(kind, item),
                       rate=[RATE_TOTAL - sum(rates), *rates])
