"""The resource dungeons. Each level has monsters as strong as those of a normal stage."""

from . import pacing
from .curves import through, tidy

RUN_SECONDS = 40
MONSTERS_ON_FIELD = 10
LEVEL_STAGES = [2, 20, 45, 75, 110, 150, 200, 260, 330, 410, 500, 590]
# The meat dungeon opens only with the pets.
MEAT_LEVEL_STAGES = [120, 145, 170, 200, 235, 270, 310, 355, 405, 460, 525, 590]

# reward_amount by stage; a kill pays three times as much.
GOLD = {stage: 15 * gold for stage, gold in pacing.GOLD.items()}
UPGRADE_STONES = {stage: 5 * stones for stage, stones in pacing.UPGRADE_STONES.items()}
DICE = {0: 3, 45: 15, 150: 400, 300: 5000, 599: 80_000}
MEAT = {120: 200, 300: 4000, 599: 80_000}

DUNGEONS = [
    ("Gold", "Ground_DungeonGold", "Mimic", LEVEL_STAGES, GOLD),
    ("UpgradeStone", "Ground_DungeonStone", "Crystal", LEVEL_STAGES, UPGRADE_STONES),
    ("Dice", "Ground_DungeonDice", "Dice", LEVEL_STAGES, DICE),
    ("Meat", "Ground_DungeonMeat", "Boar", MEAT_LEVEL_STAGES, MEAT),
]


def rows():
    for kind, ground, monster, stages, reward in DUNGEONS:
        for level, stage in enumerate(stages, 1):
            yield dict(type=kind, level=level, ground_resource=ground, monster_id=monster,
                       monster_count=MONSTERS_ON_FIELD, reward_amount=tidy(through(reward, stage), 2),
                       play_limit_second=RUN_SECONDS * 1000, **pacing.monster_stats(stage))
