/*
 * Builds a stage from the design tables. The public constructor fills in a normal stage from its
 * own row and the world that lists it; the private one sets just the type, ground and time limit
 * and leaves the rest to a derived mode.
 */
#include "rules/Data_Stage.h"

#include <algorithm>

#include <fmt/format.h>

#include "frame/define/GameDefine.h"
#include "frame/format/Extension_Methods.h"
#include "frame/text/TextManager.h"
#include "rules/GameUtil_Loot.h"
#include "tables/Database.h"
#include "tables/Stage.h"
#include "tables/World.h"

namespace {

constexpr int StagesPerExtraKill = 5;

const Table::World& WorldOf(int stageID) {
    // A stage row does not name its world, so the worlds are searched for the first one that lists
    // the stage.
    const auto* world =
        Table::World::FindEntity([&](const auto& row) { return std::ranges::count(row.stages, stageID) > 0; });
    if (!world) throw Table::Error(fmt::format("No world lists stage {}", stageID));
    return *world;
}

}  // namespace

Data_Stage::Data_Stage(int stageID) : _stageID(stageID) {
    const auto& stage = Table::Stage::GetEntity(stageID);
    const auto& world = WorldOf(stageID);
    _worldID = world.Index;
    _stageNumber = stage.number;
    _stageName = GetStageName(stageID);
    _groundResourceName = world.ground_resource;
    _stageMonsterIDs = stage.monster_ids;
    GameUtil::AddLootItem(*_loot, stage.loots, GameDefine::StageLootValueRandomRate);
    _bossMonsterID = stage.boss_id;
    _bossAttackLimitSecond = ToSeconds(stage.boss_time);
    SetMonsterStats(stage, BigInt::Parse(stage.stat_attack), BigInt::Parse(stage.stat_hp));
    _monsterCount = stage.monster_count;
    // Stage IDs start at 0, hence the +1. Stage 3 gives 4 / 5 = 0, raised to 1 so that a kill is
    // still needed; stage 14 gives 15 / 5 = 3.
    _nextKillCount = std::max((stageID + 1) / StagesPerExtraKill, 1);
}

Data_Stage::Data_Stage(Type_Stage type, std::string groundResourceName, int playLimitMilliseconds)
    : _stageType(type),
      _groundResourceName(std::move(groundResourceName)),
      _playLimitSecond(ToSeconds(playLimitMilliseconds)) {}

std::string Data_Stage::GetStageName(int stageID) {
    const auto& world = WorldOf(stageID);
    // Indexes are shown from 1: stage 12, with number 3 in the world of index 1, reads "2-3 (13)"
    // after the world's name.
    return fmt::format("< {} {}-{} ({}) >", TextManager::GetText(world.name_key), world.Index + 1,
                       Table::Stage::GetEntity(stageID).number, stageID + 1);
}

std::string Data_Stage::WorldName() const { return TextManager::GetText(Table::World::GetEntity(_worldID).name_key); }
const std::string& Data_Stage::WorldIconName() const { return Table::World::GetEntity(_worldID).icon_name; }
