"""Stages of every mode, worlds, monsters and loot."""

from ..enums import ENUMS
from .common import PET_LOCK_STAGE, RING_LOCK_STAGE, require_ascending, require_numbered

STAGE_BUTTONS = 20
DUNGEON_LEVELS = 12
EVENT_OPENING_MONSTERS = 10
OFFLINE_KINDS = ("Gold", "Exp", "UpgradeStone")
KINDS_WITH_PICKUPS = {*OFFLINE_KINDS, "Diamond", "Equipment", "Dice", "Anvil", "AwakeningStone", "Meat",
                      "Event_Pumpkin", "Ticket_Gold", "Ticket_Dice", "Ticket_UpgradeStone", "Ticket_DarkArmory",
                      "Ticket_Meat"}


def _stages(t):
    t.Stage.require(len(t.Stage) > RING_LOCK_STAGE, None, "number", f"stage {RING_LOCK_STAGE} must exist")
    listed = {stage for world in t.World for stage in world.stages}
    for row in t.Stage:
        t.Stage.require(row.index in listed, row, "number", "no world lists this stage")
        t.Stage.require(len(row.offline_reward) == len(OFFLINE_KINDS), row, "offline_reward", "needs three entries")
        kinds = {loot.kind.label for loot in row.loots}
        t.Stage.require(kinds.issuperset(OFFLINE_KINDS), row, "loots", f"needs {', '.join(OFFLINE_KINDS)}")


def _worlds(t):
    for level in ENUMS["Type_WorldLevel"]:
        t.World.require(t.World.where("level", level), None, "level", f"no world is {level}")
    for row in t.World:
        t.World.require(max(row.stages) < len(t.Stage), row, "stages", "names a stage past the last")
        t.World.require(len(row.stages) <= STAGE_BUTTONS, row, "stages", f"only {STAGE_BUTTONS} can be shown")


def _monsters(t):
    for row in t.Monster:
        t.Monster.require(row.ani_attack_sec <= row.ani_attack_end_sec, row, "ani_attack_sec", "after the attack's end")
        t.Monster.require(not row.projectile or row.projectile_range > 0, row, "projectile_range", "a shooter needs it")


def _loots(t):
    for table, column in ((t.Stage, "loots"), (t.StageDragonNest, "loots"), (t.StageDarkArmory, "loot"),
                          (t.StageWorldBoss, "loot"), (t.StageEvent, "loot")):
        for row in table:
            for loot in row.loots if column == "loots" else [row.loot]:
                table.require(loot.kind.label in KINDS_WITH_PICKUPS, row, column, f"{loot.kind.label} cannot drop")


def _trials(t):
    require_numbered(t.StageGrade, t.StageGrade, "grade", "the trials", max(ENUMS["Type_Grade"].values()))
    require_ascending(t.StageGrade, t.StageGrade, "multiple")
    for row in t.StageGrade:
        colours = t.Monster[row.boss_id].resource_color_name
        t.StageGrade.require(row.resource_index < len(colours), row, "resource_index", "the boss has no such colour")


def _dungeons(t):
    for kind in ("Gold", "UpgradeStone", "Dice", "Meat"):
        require_numbered(t.StageDungeon, t.StageDungeon.where("type", kind), "level", kind, DUNGEON_LEVELS)


def _boss_locks(t):
    taken = {PET_LOCK_STAGE, RING_LOCK_STAGE}
    for table in (t.StageDragonNest, t.StageDarkArmory, t.StageWorldBoss):
        lock = table[0].lock_stage_index
        table.require(lock < len(t.Stage), table[0], "lock_stage_index", "no such stage")
        table.require(lock not in taken, table[0], "lock_stage_index", "a clear announces only one unlock")
        taken.add(lock)


def _event(t):
    row = t.StageEvent[0]
    t.StageEvent.require(row.monster_id[0] == 0, row, "monster_id", "the event opens with the first monster row")
    t.StageEvent.require(row.levelup_count > EVENT_OPENING_MONSTERS, row, "levelup_count",
                         "the first kill would raise the event level")


CHECKS = (_stages, _worlds, _monsters, _loots, _trials, _dungeons, _boss_locks, _event)
