"""The road to the sun: ten lands, walked once at each difficulty."""

from collections import namedtuple

Land = namedtuple("Land", "name name_key monsters")

LANDS = [
    Land("Meadow", 1000, ["Slime", "Boar", "Bee"]),
    Land("Forest", 1001, ["Mushroom", "Wolf", "Treant"]),
    Land("Beach", 1002, ["Crab", "Slime", "Goblin"]),
    Land("Desert", 1003, ["Scorpion", "Mummy", "Cactus"]),
    Land("Swamp", 1004, ["Mushroom", "Frog", "Bee"]),
    Land("Cave", 1005, ["Bat", "Goblin", "Spider"]),
    Land("Snow", 1006, ["Wolf", "Yeti", "Wisp"]),
    Land("Graveyard", 1007, ["Skeleton", "Ghost", "Bat"]),
    Land("Volcano", 1008, ["Scorpion", "Imp", "Wisp"]),
    Land("Sky", 1009, ["Knight", "Wisp", "Eye"]),
]
DIFFICULTIES = ["Level_Normal", "Level_Hard", "Level_Nightmare"]
STAGES_PER_WORLD = 20
WORLDS = [(level, land) for level in DIFFICULTIES for land in LANDS]


def rows():
    for index, (level, land) in enumerate(WORLDS):
        first = index * STAGES_PER_WORLD
        yield dict(level=level, stages=list(range(first, first + STAGES_PER_WORLD)), name_key=land.name_key,
                   ground_resource=f"Ground_{land.name}", icon_name=f"world_{land.name.lower()}")
