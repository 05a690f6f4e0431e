"""Six level passes and six stage passes, each taking up where the one before ends."""

from tablegen.enums import ENUMS

STEPS = 30
# The goal at which each pass ends.
ENDS = {"Level": [60, 150, 300, 480, 720, 990], "Stage": [60, 120, 210, 330, 450, 600]}
# Diamonds of a free step in the first pass, and how many more in each later pass.
FIRST_REWARD = 100
REWARD_GROWTH = 50
PAID_FACTOR = 5
MILESTONE_EVERY = 5
MILESTONE_FACTOR = 3
FIRST_NAME_KEY = 1600
DESCRIPTION_KEYS = {"Level": 1620, "Stage": 1621}
GOAL_KEYS = {"Level": 1622, "Stage": 1623}


def rows():
    for name, index in ENUMS["Type_GamePass"].items():
        group, tier = name[:-1], int(name[-1]) - 1
        start, end = ([0] + ENDS[group])[tier:tier + 2]
        steps = range(1, STEPS + 1)
        reward = FIRST_REWARD + REWARD_GROWTH * tier
        diamonds = [reward * (MILESTONE_FACTOR if step % MILESTONE_EVERY == 0 else 1) for step in steps]
        yield dict(name=name, pass_name=FIRST_NAME_KEY + index, pass_description=DESCRIPTION_KEYS[group],
                   goal_name=GOAL_KEYS[group], check_number=[start + (end - start) * step // STEPS for step in steps],
                   normal_reward=[f"Diamond {amount}" for amount in diamonds],
                   pass_reward=[f"Diamond {amount * PAID_FACTOR}" for amount in diamonds], shop_id=f"Pass_{name}")
