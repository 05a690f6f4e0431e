"""Shop, passes, trades, missions, guide quests and attendance."""

from ..enums import ENUMS, GAME_DEFINE
from ..kinds import KINDS_WITH_ROWS
from .common import RING_LOCK_STAGE, ascends, require_numbered

FREE_ROWS = [6, 7, 8]
PASS_STEP_CELLS = 30
ATTENDANCE_DAYS = GAME_DEFINE["MaxAttendance"]
# The goals that a Sub row may count. The others read a level or a stage, and Ads is met at once for a player who
# has bought the advert removal, so each would be met again at once every time it was drawn.
COUNTING_GOALS = {"GachaSword", "GachaShield", "GachaRing", "SkillUse", "MonsterKill", "GoldDungeonClear",
                  "UpgradeStoneDungeonClear", "DiceDungeonClear", "DragonNest"}


def _shop(t):
    table = t.Shop
    free = [row for row in table if row.price_type.label in ("Free", "AD")]
    table.require([row.index for row in free] == FREE_ROWS, None, "price_type", f"rows {FREE_ROWS} are the free ones")
    for number, row in enumerate(free):
        table.require(row.product_id == str(number), row, "product_id", f"must be {number}")
        table.require(row.purchase_count > 0, row, "purchase_count", "a free product needs daily claims")
    for row in table:
        if row.price_type.label in ("Cash", "CashDaily"):
            table.require(row.price, row, "price", "a paid product needs a price label")
        if row.product_type.label == "Mileage":
            table.require(row.price_item[0] == ENUMS["Type_Item"]["Mileage"], row, "price_item", "must be Mileage")


def _passes(t):
    table = t.GamePass
    kinds = list(ENUMS["Type_GamePass"])
    table.require(len(table) == len(kinds), None, "name", f"needs {len(kinds)} rows")
    for row, kind in zip(table, kinds):
        goals = row.check_number
        highest = len(t.AccountLevel if kind.startswith("Level") else t.Stage)
        table.require(ascends(goals) and goals[-1] <= highest, row, "check_number", f"must ascend to at most {highest}")
        table.require(len(goals) <= PASS_STEP_CELLS, row, "check_number", f"only {PASS_STEP_CELLS} can be shown")
        for column in ("normal_reward", "pass_reward"):
            rewards = getattr(row, column)
            table.require(len(rewards) == len(goals), row, column, "needs one reward a goal")
            table.require(all(item.kind.label == "Diamond" for item in rewards), row, column, "must be diamonds")
        product = t.Shop[row.shop_id]
        table.require(product.product[0].kind.label == f"Pass_{kind}", row, "shop_id", f"must sell Pass_{kind}")
        t.Shop.require(product.purchase_count == 1, product, "purchase_count", "a pass is bought once")


def _trades(t):
    for table in (t.EventTrade, t.PvPTrade):
        for row in table:
            table.require(row.item.kind.label not in KINDS_WITH_ROWS, row, "item", "a trade button cannot show it")


def _missions(t):
    table = t.Mission
    dailies = table.where("type", "Daily")
    all_done = table.where("check_id", "DailyComplete")
    table.require(len(all_done) == 1, None, "check_id", "exactly one row counts DailyComplete")
    for row in all_done:
        table.require(row.type.label == "Daily", row, "type", "DailyComplete has only a daily counter")
        table.require(row.check_count < len(dailies), row, "check_count", "there are not so many other dailies")
    repeated = set()
    for row in table:
        table.require(not row.check_id.label.startswith("Temp"), row, "check_id", "nothing counts it")
        if row.type.label == "Repetition":
            table.require(row.check_id not in repeated, row, "check_id", "two rows would share one counter")
            repeated.add(row.check_id)


def _guide_quests(t):
    table = t.GuideQuest
    chain, subs = table.where("type", "Main"), table.where("type", "Sub")
    table.require(any(row.check_id.label != "GachaRing" for row in subs), None, "type", "needs a Sub row without rings")
    for row in subs:
        table.require(row.index >= len(chain), row, "type", "Sub rows follow all Main rows")
        table.require(row.check_id.label in COUNTING_GOALS, row, "check_id", "would pay endlessly")
    locks = {"DragonNest": t.StageDragonNest[0].lock_stage_index, "GachaRing": RING_LOCK_STAGE}
    limits = {"StageClear": len(t.Stage) - 1, "LevelUp": len(t.AccountLevel), "GradeUp": len(t.StageGrade)}
    cleared = -1
    for row in table:
        goal = row.check_id.label
        table.require(goal not in ("Goto", "End"), row, "check_id", "cannot be completed")
        table.require(row.check_count <= limits.get(goal, row.check_count), row, "check_count", "cannot be reached")
        table.require(cleared >= locks.get(goal, -1), row, "check_id", "still locked at this point of the chain")
        if goal == "StageClear":
            cleared = max(cleared, row.check_count)


def _attendance(t):
    require_numbered(t.Attendance, t.Attendance, "day", "the cycle", ATTENDANCE_DAYS)


CHECKS = (_shop, _passes, _trades, _missions, _guide_quests, _attendance)
