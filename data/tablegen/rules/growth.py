"""Equipment, gachas, levels, costumes, artifacts and grade options."""

from ..enums import ENUMS
from .common import require_ascending, require_numbered

FIRST_ROWS = {"Sword": 0, "Shield": 29}
TOP_SUB_GRADE = 3
MAX_EQUIPMENT_LEVEL = 300
# Each level adds base / 30 cut to a whole number, which at 30 itself rounding can leave one short.
LEAST_BASE_STAT_VALUE = MAX_EQUIPMENT_LEVEL // 10 + 1
GACHA_RATE_TOTAL = 1_000_000
PVP_LEVEL = 300
TRANSPARENT_SHIELD = 53
MAX_ARTIFACT_LEVEL = 100
OPTION_STEP = 10


def _equipment(t):
    table = t.Equipment
    for kind in ENUMS["Type_Equipment"]:
        rows = table.where("type", kind)
        if not table.require(rows, None, "type", f"no row is a {kind}"):
            continue
        first = FIRST_ROWS.get(kind, rows[0].index)
        table.require(rows[0].index == first, rows[0], "type", f"a new save wears row {first} as its {kind}")
        require_ascending(table, rows, "base_stat_value")
        for before, row in zip(rows, rows[1:]):
            table.require(row.index == before.index + 1, row, "type", "the rows of a kind must stand together")
            table.require(row.grade >= before.grade, row, "grade", "must not fall")
        for row in rows:
            table.require(row.base_stat_value >= LEAST_BASE_STAT_VALUE, row, "base_stat_value",
                          f"below {LEAST_BASE_STAT_VALUE} some levels add nothing")
            is_top = row.grade.label == "Ancient" and row.sub_grade == TOP_SUB_GRADE
            table.require(is_top == (row is rows[-1]), row, "sub_grade",
                          f"the last row of a kind, and no other, is Ancient {TOP_SUB_GRADE}")


def _collections(t):
    table = t.EquipmentLevel
    for kind in ENUMS["Type_Equipment"]:
        rows = table.where("type", kind)
        require_numbered(table, rows, "level", kind)
        require_ascending(table, rows, "next_count")
        most = MAX_EQUIPMENT_LEVEL * len(t.Equipment.where("type", kind))
        for row in rows:
            table.require(row.next_count <= most, row, "next_count", f"the kind's levels total at most {most}")


def _gachas(t):
    table = t.Gacha
    first_rates = {}
    for kind in ENUMS["Type_Equipment"]:
        rows = table.where("type", kind)
        require_numbered(table, rows, "level", kind)
        require_ascending(table, rows, "exp")
        grades = {item.grade for item in t.Equipment.where("type", kind)}
        for row in rows:
            table.require((row.exp == 0) == (row.level == 1), row, "exp", "level 1 starts at 0")
            table.require(sum(row.rate) == GACHA_RATE_TOTAL, row, "rate", f"must add up to {GACHA_RATE_TOTAL}")
            table.require(all(grade in grades for grade, rate in enumerate(row.rate) if rate), row, "rate",
                          "draws a grade that has no equipment")
            table.require(first_rates.setdefault(row.level, row.rate) == row.rate, row, "rate",
                          "all kinds share the rates of a level")
    priced = {kind.label for group in t.GachaGroup for kind in group.gacha_types}
    for kind in ENUMS["Type_Gacha"]:
        t.GachaGroup.require(kind in priced, None, "gacha_types", f"no group prices {kind}")


def _levels(t):
    table = t.AccountLevel
    table.require(table[0].exp == 0, table[0], "exp", "level 1 starts at 0")
    table.require(len(table) >= PVP_LEVEL, None, "exp", f"level {PVP_LEVEL} must exist")
    require_ascending(table, table, "exp")
    for row in t.InventoryInbox:
        t.InventoryInbox.require(row.limit_level <= len(table), row, "limit_level", "above the highest level")


def _costumes(t):
    table = t.Costume
    shields = [row.index for row in table.where("type", "Shield")]
    table.require(TRANSPARENT_SHIELD in shields, None, "type", f"row {TRANSPARENT_SHIELD} is the transparent Shield")
    for slot in ENUMS["Type_Costume"]:
        listed = [row for row in table.where("type", slot) if row.purchase_info is not None]
        table.require(listed, None, "purchase_info", f"no {slot} costume is listed")
    sold = {item.id for row in t.Shop for item in row.product if item.kind.label == "Costume"}
    for row in table:
        table.require(row.purchase_info is not None or row.index in sold, row, "purchase_info", "nothing grants it")
        table.require(row.profile or row.type.label not in ("Head", "Body"), row, "profile", "the photo draws it")


def _artifacts(t):
    table = t.Artifact
    kinds = list(ENUMS["Type_Artifact"])
    table.require([row.name for row in table] == kinds, None, "name", f"the rows must be {', '.join(kinds)}")
    for row in table:
        if row.name in ("BossHPMinus", "SkillCoolTimeMinus"):
            table.require(row.upgrade_value * MAX_ARTIFACT_LEVEL < 1000, row, "upgrade_value", "would reach 100%")


def _grade_options(t):
    for row in t.GradeOption:
        t.GradeOption.require(row.stat.label.startswith("Add") or row.stat.label.endswith("Value"), row, "stat",
                              "options are shown as percentages")
        for column in ("level1", "level2", "level3", "level4", "level5"):
            t.GradeOption.require(all(end % OPTION_STEP == 0 for end in getattr(row, column)), row, column,
                                  f"must be multiples of {OPTION_STEP}")


CHECKS = (_equipment, _collections, _gachas, _levels, _costumes, _artifacts, _grade_options)
