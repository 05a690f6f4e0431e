"""The grade trials: a knight in the grade's colours, as strong as the boss of a normal stage."""

from . import pacing

TRIAL_SECONDS = 30
# Grade, the stage whose boss it matches, factor on attack and HP, diamonds.
TRIALS = [
    ("Iron", 14, 2, 500),
    ("Bronze", 44, 4, 1000),
    ("Silver", 89, 8, 2000),
    ("Gold", 149, 16, 3000),
    ("Diamond", 229, 32, 5000),
    ("Master", 329, 64, 10_000),
    ("GrandMaster", 449, 128, 20_000),
]


def rows():
    for colour, (grade, stage, multiple, diamonds) in enumerate(TRIALS, 1):
        stats = pacing.monster_stats(stage, pacing.BOSS_FACTOR)
        stats["stat_attackspeed"] *= 2
        yield dict(grade=grade, ground_resource="Ground_Trial", boss_id="Knight", resource_index=colour,
                   play_limit_second=TRIAL_SECONDS * 1000, multiple=multiple, reward=f"Diamond {diamonds}", **stats)
