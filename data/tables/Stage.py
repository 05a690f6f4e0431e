"""The normal stages. Their strength and pay are in pacing.py."""

from . import pacing
from .curves import through, tidy
from .Equipment import ITEMS_PER_KIND, item_name
from .World import STAGES_PER_WORLD, WORLDS

BOSS_SECONDS = 30
WAVE_SIZE = {0: 5, 20: 8, 100: 10, 599: 14}
# Drops of gold, experience and upgrade stones that a minute away is worth.
OFFLINE_DROPS = [15, 15, 5]
# Chances are per 10,000.
UPGRADE_STONE_CHANCE = 3000
EQUIPMENT_CHANCE = 40
STAGES_PER_DROPPED_ITEM = 30
# A land shows one more of its monsters from each of these stage numbers on.
NEW_MONSTER_NUMBERS = (1, 3, 7)


def _loots(stage):
    item = min(stage // STAGES_PER_DROPPED_ITEM + 1, ITEMS_PER_KIND)
    return [
        f"Gold {tidy(through(pacing.GOLD, stage))} 10000",
        f"Exp {tidy(through(pacing.EXP, stage))} 10000",
        f"UpgradeStone {tidy(through(pacing.UPGRADE_STONES, stage))} {UPGRADE_STONE_CHANCE}",
        *(f"Equipment:{item_name(kind, item)} 1 {EQUIPMENT_CHANCE}" for kind in ("Sword", "Shield")),
    ]


def rows():
    for stage in range(len(WORLDS) * STAGES_PER_WORLD):
        world, step = divmod(stage, STAGES_PER_WORLD)
        _, land = WORLDS[world]
        met = [monster for monster, number in zip(land.monsters, NEW_MONSTER_NUMBERS) if step + 1 >= number]
        yield dict(number=step + 1, monster_ids=met + met[:1], boss_id=met[step % len(met)], loots=_loots(stage),
                   boss_time=BOSS_SECONDS * 1000, offline_reward=OFFLINE_DROPS,
                   monster_count=round(through(WAVE_SIZE, stage)), **pacing.monster_stats(stage))
