"""How hard each stage is and what it pays. Trials and dungeons are measured against these curves too.

The keys are stage ids, which count from 0 through every land: the game shows id 299 as stage 300, and a stage's
`number` in Stage.py is its place in its land, from 1. Between two anchors a value grows by a steady factor.
"""

from .curves import through, tidy

# Of an ordinary monster; a stage boss has twenty times both.
MONSTER_HP = {0: 2, 2: 25, 9: 900, 20: 7e3, 35: 5e4, 70: 3e6, 100: 1e8, 160: 1e10, 220: 2e12, 300: 1.5e15,
              400: 4e16, 500: 5e17, 599: 2.7e18}
MONSTER_ATTACK = {0: 1, 3: 1, 9: 5, 20: 20, 35: 120, 70: 2000, 100: 2e4, 160: 3e5, 300: 1.2e7, 400: 8e7, 500: 2.5e8,
                  599: 6e8}

# Of one drop.
GOLD = {0: 20, 9: 150, 35: 1500, 100: 20_000, 200: 250_000, 300: 1_500_000, 450: 6_000_000, 599: 16_000_000}
EXP = {0: 5, 9: 15, 35: 80, 100: 900, 200: 9000, 300: 50_000, 450: 400_000, 599: 2_000_000}
UPGRADE_STONES = {0: 5, 9: 12, 35: 40, 100: 150, 200: 600, 300: 1800, 450: 7000, 599: 20_000}

ATTACK_SECONDS = {0: 2.5, 100: 1.8, 599: 1.4}
BASE_HIT = 10
STAGES_PER_HIT = 6
# A boss has twenty times the avoid, which the hero's hit of at most 610 must keep up with.
STAGES_PER_AVOID = 15
BOSS_FACTOR = 20


def monster_stats(stage, factor=1):
    """The stat columns of a monster as strong as `factor` monsters of `stage`."""
    return dict(
        stat_attack=tidy(through(MONSTER_ATTACK, stage) * factor),
        stat_hp=tidy(through(MONSTER_HP, stage) * factor),
        stat_hit=(BASE_HIT + stage // STAGES_PER_HIT) * factor,
        stat_avoid=stage // STAGES_PER_AVOID * factor,
        stat_attackspeed=round(through(ATTACK_SECONDS, stage), 2),
    )
