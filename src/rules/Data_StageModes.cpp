/*
 * Sets up the stages of the modes beyond the normal one. Each constructor passes its table row to
 * the Data_Stage base, which takes the ground and time limit, and then adds its own boss,
 * monsters, stats and loot. The grade trial and the dungeon first look up a row and throw if there
 * is none; the nest, armory and world boss share SetEndlessBoss(). The event stage alone changes
 * during play: SetKillCount() raises its strength and switches its monster as kills mount up.
 */
#include "rules/Data_StageModes.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Numbers.h"
#include "frame/text/Extension_Text.h"
#include "frame/text/TextManager.h"
#include "rules/Data_Artifact.h"
#include "rules/Data_Dungeon.h"
#include "rules/GameUtil_Loot.h"
#include "rules/IPlayerRecord.h"
#include "rules/Item.h"
#include "rules/formula/Curves.h"
#include "tables/Database.h"
#include "tables/Equipment.h"
#include "tables/StageDarkArmory.h"
#include "tables/StageDragonNest.h"
#include "tables/StageDungeon.h"
#include "tables/StageEvent.h"
#include "tables/StageGrade.h"
#include "tables/StagePvP.h"
#include "tables/StageWorldBoss.h"

namespace {

/// These bosses never lose HP.
constexpr int LootBossHP = 1;

constexpr int EventMonsterCount = 10;
constexpr int EventKillsPerMonsterKind = 10;
// Added per level to both hit and avoid.
constexpr int EventHitPerLevel = 10;
constexpr int EventRandomRatePerLevel = 20;
constexpr int EventMaxRandomRate = 200;

const Table::StageGrade& TrialOf(Type_Grade grade) {
    // Matched by the grade column, so the order of the rows does not matter.
    const auto* trial = Table::StageGrade::FindEntity([&](const auto& row) { return row.grade == ToIndex(grade); });
    if (!trial) throw Table::Error(fmt::format("No trial leads to grade {}", ToIndex(grade)));
    return *trial;
}

const Table::StageDungeon& RowOf(const Data_Dungeon& dungeon) {
    const auto* row = dungeon.DungeonTable();
    if (!row)
        throw Table::Error(
            fmt::format("Dungeon {} has no level {}", ToIndex(dungeon.DungeonType()), dungeon.CurrentLevel()));
    return *row;
}

/// The per-mille time bonus that the player's artifacts give in the dungeon.
int TimeBonus(Type_Dungeon dungeon, const IPlayerRecord& userData) {
    // Listed in the order of Type_Dungeon, whose index picks the entry. A dungeon past the end,
    // such as the one that yields meat, has no such artifact and gets no bonus.
    constexpr std::array Kinds{Type_Artifact::GoldDungeonDuration, Type_Artifact::UpgradeStoneDungeonDuration,
                               Type_Artifact::DiceDungeonDuration};
    if (ToIndex(dungeon) >= std::ssize(Kinds)) return 0;
    for (const auto& artifact : userData.Artifacts()) {
        // The first matching artifact decides; bonuses are not added up.
        if (artifact->ArtifactID() == Kinds.at(ToIndex(dungeon))) return artifact->Value();
    }
    return 0;
}

bool IsLootLocked(const Item& item, int lastClearStageIndex) {
    switch (item.Type()) {
        case Type_Item::Meat:
        case Type_Item::PetSoul:
        case Type_Item::Ticket_Meat: return lastClearStageIndex < GameDefine::Lock_Pet_NeedStage;
        case Type_Item::Ticket_DarkArmory:
        case Type_Item::Anvil: return lastClearStageIndex < Table::StageDarkArmory::GetEntity(0).lock_stage_index;
        case Type_Item::Equipment:
            // Among equipment only rings are held back; other types drop from the start.
            return Table::Equipment::GetEntity(item.ID()).type == ToIndex(Type_Equipment::Ring) &&
                   lastClearStageIndex < GameDefine::Lock_EquipmentRing_NeedStage;
        default: return false;
    }
}

}  // namespace

// Finds the row once and delegates, so that the base and the members are built from the same row.
Data_StageGrade::Data_StageGrade(Type_Grade grade) : Data_StageGrade(TrialOf(grade)) {}

Data_StageGrade::Data_StageGrade(const Table::StageGrade& row)
    : Data_Stage(Type_Stage::Grade, row),
      Reward(std::make_shared<Item>(row.reward)),
      _grade(static_cast<Type_Grade>(row.grade)) {
    _stageName = fmt::format("< [{}] {} >", ToName(_grade), TextManager::GetText(TextManager::Text_GradeTrial));
    _bossMonsterID = row.boss_id;
    _bossResourceIndex = row.resource_index;
    _monsterCount = 1;
    _nextKillCount = 1;
    SetMonsterStats(row, BigInt::Parse(row.stat_attack), BigInt::Parse(row.stat_hp));
}

Data_StageDungeon::Data_StageDungeon(std::shared_ptr<Data_Dungeon> dungeonData, const IPlayerRecord& userData)
    : Data_Stage(Type_Stage::Dungeon, RowOf(*dungeonData)), _dungeonData(std::move(dungeonData)) {
    constexpr int RewardMultiple = 3;
    // The parameter was moved from in the initialiser list, so the body must go through the
    // member. The base could still read the parameter because bases are initialised before
    // members.
    const auto& row = RowOf(*_dungeonData);
    _stageName = fmt::format("< {} >", _dungeonData->StageName());
    _stageMonsterIDs = {row.monster_id};
    // The base has already set the limit in seconds. The bonus is cut to whole seconds: a share of
    // 2.25 on a limit of 45 makes it 47.
    _playLimitSecond += std::floor(ShareOf(_playLimitSecond, TimeBonus(DungeonType(), userData)));
    _monsterCount = row.monster_count;
    // Keeps the kill count from opening a boss fight, as a dungeon sets no boss.
    _nextKillCount = UnreachableKillCount;
    _loot->AddItem(Yield(), 0, BigInt(row.reward_amount) * RewardMultiple, Data_Loot::Always,
                   GameDefine::StageLootValueRandomRate);
    SetMonsterStats(row, BigInt::Parse(row.stat_attack), BigInt::Parse(row.stat_hp));
}

Type_Dungeon Data_StageDungeon::DungeonType() const { return _dungeonData->DungeonType(); }

Type_Item Data_StageDungeon::Yield() const {
    // Must follow the order of Type_Dungeon; an index beyond the list throws.
    constexpr std::array Resources{Type_Item::Gold, Type_Item::UpgradeStone, Type_Item::Dice, Type_Item::Meat};
    return Resources.at(ToIndex(DungeonType()));
}

Data_StageDragonNest::Data_StageDragonNest(const IPlayerRecord& userData)
    : Data_Stage(Type_Stage::DragonNest, Table::StageDragonNest::GetEntity(0)) {
    const auto& row = Table::StageDragonNest::GetEntity(0);
    SetEndlessBoss(row, LootBossHP);
    // The dragon tries the row's last entry first.
    std::vector<Vec4> loots(row.loots.rbegin(), row.loots.rend());
    // Locked items are removed before the loot is filled, so the player's progress at the time of
    // construction decides what can drop.
    std::erase_if(loots, [&](Vec4 loot) {
        return IsLootLocked(Item(Vec3{loot.x, loot.y, loot.z}), userData.LastClearStageIndex());
    });
    GameUtil::AddLootItem(*_loot, loots, 0);
}

Data_StageDarkArmory::Data_StageDarkArmory()
    : Data_Stage(Type_Stage::DarkArmory, Table::StageDarkArmory::GetEntity(0)) {
    const auto& row = Table::StageDarkArmory::GetEntity(0);
    SetEndlessBoss(row, LootBossHP);
    GameUtil::AddLootItem(*_loot, {row.loot}, 0);
}

Data_StageWorldBoss::Data_StageWorldBoss() : Data_Stage(Type_Stage::WorldBoss, Table::StageWorldBoss::GetEntity(0)) {
    const auto& row = Table::StageWorldBoss::GetEntity(0);
    // Unlike the two loot bosses, this one takes its HP from the row.
    SetEndlessBoss(row, row.stat_hp);
    _stageMonsterIDs = {row.monster};
    _monsterSummonCount = row.monster_summon_count;
    GameUtil::AddLootItem(*_loot, {row.loot}, 0);
}

Data_StageEvent::Data_StageEvent()
    : Data_Stage(Type_Stage::Event, Table::StageEvent::GetEntity(0)),
      _eventTable(Table::StageEvent::GetEntity(0)),
      _eventMonsterID(_eventTable.monster_id.at(0)) {
    _stageMonsterIDs = _eventTable.monster_id;
    _monsterCount = EventMonsterCount;
    // Fills in the starting stats and loot, which the lines above leave unset.
    SetKillCount(0);
}

// Takes the total kill count, not an increment. With a levelup_count of 20, 45 kills make level 2:
// attack is multiplied by 1 + 3 * 4 = 13, HP by 1 + 4 * 9 = 37, and the random rate is 40. The
// monster kind is 45 / 10 = 4, the fifth in the list.
void Data_StageEvent::SetKillCount(int count) {
    if (count <= 0) {
        // Before the first kill the row's attack and HP apply unmultiplied.
        SetStrength(0, 1, 1, EventRandomRatePerLevel);
        return;
    }
    // A levelup_count of 0 or less keeps the level at 0 and avoids a division by zero.
    const int level = _eventTable.levelup_count > 0 ? count / _eventTable.levelup_count : 0;
    // Strength is rebuilt on a change of level, not on each kill, because SetStrength() also
    // replaces the loot item.
    if (level != _checkLevel) {
        _checkLevel = level;
        // The random rate stops growing at level 10, where 20 * 10 reaches the maximum of 200;
        // attack and HP have no cap.
        SetStrength(level, 1 + 3 * BigInt::Pow(2, level), 1 + 4 * BigInt::Pow(3, level),
                    std::min(EventRandomRatePerLevel * level, EventMaxRandomRate));
    }
    const int kind = count / EventKillsPerMonsterKind;
    // Once the list runs out, the monster chosen last stays.
    if (kind < std::ssize(_eventTable.monster_id)) _eventMonsterID = _eventTable.monster_id[kind];
}

void Data_StageEvent::SetStrength(int level, const BigInt& attackMultiple, const BigInt& hpMultiple,
                                  int randomValueRate) {
    // Starts from the row each time, so multiples of successive levels do not compound.
    _monsterAttack = BigInt::Parse(_eventTable.stat_attack) * attackMultiple;
    _monsterHP = BigInt::Parse(_eventTable.stat_hp) * hpMultiple;
    _monsterHit = _eventTable.stat_hit + EventHitPerLevel * level;
    _monsterAvoid = _eventTable.stat_avoid + EventHitPerLevel * level;
    // A new item: monsters already on the field share the old one and keep its amount.
    _loot->Reset();
    GameUtil::AddLootItem(*_loot, {_eventTable.loot}, randomValueRate);
    // Must follow AddLootItem(), since front() needs an item in the list. The bonus comes on top
    // of the item's own amount.
    _loot->Items().front().item->AddValue(LootPerLevel * level);
}

// Stores the two players and leaves monsters, boss and loot at the base's defaults.
Data_StagePvP::Data_StagePvP(std::shared_ptr<Data_User> myUser, std::shared_ptr<Data_User> otherUser)
    : Data_Stage(Type_Stage::PvP, Table::StagePvP::GetEntity(0)),
      _myUserInfo(std::move(myUser)),
      _otherUserInfo(std::move(otherUser)) {}
