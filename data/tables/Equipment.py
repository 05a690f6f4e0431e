"""Swords, shields and rings: three runs through the same grades."""

from .curves import through, tidy

ITEMS_PER_GRADE = {"Normal": 5, "Magic": 5, "Rare": 4, "Unique": 4, "Epic": 4, "Legend": 4, "Ancient": 3}
ITEMS_PER_KIND = sum(ITEMS_PER_GRADE.values())

# By item number. An item gives 15 times its base at level 0 and 165 times at level 300, per mille.
BASE_VALUE = {
    "Sword": {1: 10, ITEMS_PER_KIND: 20_000_000},
    "Shield": {1: 10, ITEMS_PER_KIND: 20_000_000},
    "Ring": {1: 20, ITEMS_PER_KIND: 50_000},
}
# Each level adds a thirtieth of the base, cut to a whole number, so up to 30 some levels would add nothing (at 30 itself
# through rounding). The first items are raised to this, climbing by a steady factor up to the first item that has it.
LEAST_BASE_VALUE = 31
BASE_UPGRADE_COST = {1: 1, ITEMS_PER_KIND: 200}


def item_name(kind, number):
    return f"{kind}_{number:02}"


def lifted(anchors):
    """The curve of `anchors` with its items below the least base raised."""
    first = next(number for number in range(1, ITEMS_PER_KIND + 1) if through(anchors, number) >= LEAST_BASE_VALUE)
    kept = {number: value for number, value in anchors.items() if number > first}
    return {1: LEAST_BASE_VALUE, first: through(anchors, first), **kept}


def rows():
    steps = [(grade, step) for grade, count in ITEMS_PER_GRADE.items() for step in range(1, count + 1)]
    for kind, curve in BASE_VALUE.items():
        values = lifted(curve)
        for number, (grade, step) in enumerate(steps, 1):
            name = item_name(kind, number)
            yield dict(name=name, type=kind, grade=grade, sub_grade=step, icon_name=f"icon_{name.lower()}",
                       resource_name=name, base_stat_value=tidy(through(values, number), 2), base_stat2_value=0,
                       base_upgrade_cost=tidy(through(BASE_UPGRADE_COST, number), 2))
