"""Skills, pets and pet skills."""

SKILL_KINDS = ["Active"] * 16 + ["Passive"] * 9 + ["Pet"] * 3 + ["Active"] * 4
DASH_SHAPE = "Skill_Dash"
VENOM = 20
PET_ATTACK_SKILL = 1
PASSIVE_PET_ROWS = {0, 1, 2, 3, 4, 6, 8, 9}
PET_HIT_SECONDS = 0.5
# The last power level earns 21/20 of the power growth.
POWER_GROWTH_AT_CAP = 1.05


def _skills(t):
    table = t.Skill
    table.require(len(table) >= len(SKILL_KINDS), None, "type", f"needs {len(SKILL_KINDS)} rows")
    for row, kind in zip(table, SKILL_KINDS):
        table.require(row.type.label == kind, row, "type", f"this row must be {kind}")
    for row in table:
        kind = row.type.label
        table.require((row.unlock_level > len(t.AccountLevel)) == (kind == "Pet"), row, "unlock_level",
                      "pet skills, and no others, lie above the highest level")
        table.require(kind != "Active" or row.cooltime > 0, row, "cooltime", "an active skill needs it")
        if kind != "Passive":
            table.require(row.skill_prefab_name, row, "skill_prefab_name", "the skill needs a shape")
            table.require(row.action_prefab_name or row.skill_prefab_name == DASH_SHAPE, row, "action_prefab_name",
                          "the skill needs an action")
        table.require(kind != "Pet" or "AroundTarget" not in row.skill_prefab_name, row, "skill_prefab_name",
                      "this shape places nothing for a pet")
        from_the_sky = row.skill_prefab_name.endswith(("AroundTarget", "_Top", "_DiagonalLine"))
        table.require(not from_the_sky or row.duration > 0, row, "duration", "without it the shot bursts in the sky")
        if row.index == VENOM:
            growth = (row.levelup_value1 + row.levelup_value1_grade2 * POWER_GROWTH_AT_CAP) / 1000
            table.require(row.value * (1 + growth) < 1000, row, "value", "the debuff would reach 100%")


def _pets(t):
    for grade in ("Normal", "Rare", "Epic"):
        t.Pet.require(t.Pet.where("grade", grade), None, "grade", f"the gacha draws {grade} pets")
    for row in t.Pet:
        t.Pet.require(row.grade.label != "Legend", row, "grade", "nothing grants a Legend pet")
        t.Pet.require(row.attack_delay > PET_HIT_SECONDS, row, "attack_delay", "would end before the hit lands")


def _pet_skills(t):
    table = t.PetSkill
    table.require([row.name for row in table] == [pet.name for pet in t.Pet], None, "name", "must follow the pets")
    for row in table:
        attacks = row.type == PET_ATTACK_SKILL
        table.require(attacks != (row.index in PASSIVE_PET_ROWS), row, "type",
                      f"rows {sorted(PASSIVE_PET_ROWS)} have a passive effect; the others must attack")
        if attacks:
            table.require(row.skill_id >= 0 and t.Skill[row.skill_id].type.label == "Pet", row, "skill_id",
                          "must name a pet skill")
            table.require(row.cooltime > 0, row, "cooltime", "an attack skill needs it")


CHECKS = (_skills, _pets, _pet_skills)
