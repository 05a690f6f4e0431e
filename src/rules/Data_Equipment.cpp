/*
 * Works out an equipment item's stats, costs and caps from its table row and its own counters. The
 * level runs up to a fixed cap, after which added levels take over, and their cap grows with
 * power; power in turn has a cap that over-power extends. The level and power setters clamp, and
 * the level-up methods go through them, so a step past a cap stops there.
 */
#include "rules/Data_Equipment.h"

#include <algorithm>

#include "engine/Numbers.h"
#include "frame/define/GameDefine.h"
#include "rules/GameFormula.h"
#include "rules/SaturatingAdd.h"
#include "rules/SmallTables.h"
#include "tables/Equipment.h"

namespace {

constexpr int MaxPower = GameDefine::MaxEquipmentPowerValue + GameDefine::MaxEquipmentOverPower;

}  // namespace

int Data_Equipment::ID() const { return _row.Index; }
Type_Equipment Data_Equipment::Type() const { return static_cast<Type_Equipment>(_row.type); }
Type_EquipmentGrade Data_Equipment::Grade() const { return static_cast<Type_EquipmentGrade>(_row.grade); }
int Data_Equipment::SubGrade() const { return _row.sub_grade; }
const std::string& Data_Equipment::IconName() const { return _row.icon_name; }
const std::string& Data_Equipment::ResourceName() const { return _row.resource_name; }

Type_Stat Data_Equipment::StatTypeOf(Type_Equipment type) {
    // In the order of Type_Equipment; a type outside the three gives Type_Stat::Max, which stands
    // for no stat.
    return EntryOr(std::array{Type_Stat::AddAttack, Type_Stat::AddHP, Type_Stat::CriticalValue}, ToIndex(type),
                   Type_Stat::Max);
}

Type_Stat Data_Equipment::PowerUpStatType() const {
    return Type() == Type_Equipment::Sword ? Type_Stat::AddCriticalValue : StatType();
}

bool Data_Equipment::IsMaxLevel() const { return _level >= GameDefine::MaxEquipmentLevel; }
// This is the cap at present, which over-power moves; IsMaxPowerLevel asks for the highest one
// that over-power can reach.
bool Data_Equipment::IsMaxPower() const { return _power >= GameDefine::MaxEquipmentPowerValue + _overPower; }
bool Data_Equipment::IsMaxPowerLevel() const { return _power >= MaxPower; }
// At power 0 no added level is possible, and power 3 allows three times
// MaxEquipmentLevelPerPowerValue.
int Data_Equipment::MaxAddLevel() const { return GameDefine::MaxEquipmentLevelPerPowerValue * _power; }

int64_t Data_Equipment::ValueAt(int level, int addLevel) const {
    return GameFormula::GetEquipmentValueByLevel(_row.base_stat_value, level, addLevel,
                                                 level >= GameDefine::MaxEquipmentLevel, Type());
}

int64_t Data_Equipment::Value() const { return ValueAt(_level, _addLevel); }

int64_t Data_Equipment::NextValue() const {
    // At the level cap the next step is an added level, so the preview moves that one instead.
    return IsMaxLevel() ? ValueAt(_level, _addLevel + 1) : ValueAt(_level + 1, _addLevel);
}

int64_t Data_Equipment::PowerValue() const {
    return GameFormula::GetEquipmentPowerValueByLevel(_row.base_stat_value, _power, Type());
}

int64_t Data_Equipment::NextPowerValue() const {
    return GameFormula::GetEquipmentPowerValueByLevel(_row.base_stat_value, _power + 1, Type());
}

int64_t Data_Equipment::Inbox_Value() const { return Value() / 2; }
int64_t Data_Equipment::Inbox_PowerValue() const { return TruncToLong(static_cast<float>(PowerValue()) * 0.5f); }

BigInt Data_Equipment::UpgradeCost() const {
    return GameFormula::GetEquipmentUpgradeCostByLevel(Grade(), _row.base_upgrade_cost, _level, _addLevel,
                                                       IsMaxLevel());
}

BigInt Data_Equipment::PowerUpCost() const {
    // Priced by the power being bought, while PowerLevelUpCost goes by the current power.
    return GameFormula::GetEquipmentPowerCostByLevel(Grade(), _row.base_upgrade_cost, _power + 1);
}

BigInt Data_Equipment::PowerLevelUpCost() const { return GameFormula::GetEquipmentPowerLevelCostByLevel(_power); }

void Data_Equipment::SetLevel(int level) { _level = std::clamp(level, 0, GameDefine::MaxEquipmentLevel); }
void Data_Equipment::SetAddLevel(int level) { _addLevel = std::clamp(level, 0, MaxAddLevel()); }
void Data_Equipment::SetPower(int power) { _power = std::clamp(power, 0, MaxPower); }
void Data_Equipment::SetMaxOver(int value) { _overPower = std::min(value, GameDefine::MaxEquipmentOverPower); }
void Data_Equipment::LevelUp(int levelup) { SetLevel(SaturatingAdd(_level, levelup)); }
void Data_Equipment::AddLevelUp(int levelup) { SetAddLevel(SaturatingAdd(_addLevel, levelup)); }

void Data_Equipment::SetAmount(int amount) {
    _amount = amount;
    // Restore the level before the amount: a copy set at level 0 unlocks the item and marks it
    // new.
    CheckUnlock();
}

void Data_Equipment::AddAmount(int amount) {
    SetAmount(std::min(SaturatingAdd(_amount, amount), GameDefine::MaxAmount));
}
// Does not touch the level, so an item whose copies are all spent stays owned.
void Data_Equipment::MinusAmount(int amount) { _amount = std::max(_amount - amount, 0); }

void Data_Equipment::CheckUnlock() {
    // Level 0 marks an item as not owned, so further copies neither raise the level nor set the
    // new mark again.
    if (_level != 0 || _amount <= 0) return;
    _isNew = true;
    LevelUp(1);
}
