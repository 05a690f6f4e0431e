/*
 * Handles the player's growth: account level, grade, stat levels, grade options and dice powers.
 * For stats, the ability data works out the new level and the save takes over the result. Grade
 * options and dice powers change in their live objects first and are then mirrored into the save
 * record. Experience bounds come from GameFormula and are not stored here.
 */
#include "frame/define/GameDefine.h"
#include "player/Data_User.h"
#include "player/Lookup.h"
#include "rules/Data_Ability.h"
#include "rules/Data_DicePower.h"
#include "rules/Data_Equipment.h"
#include "rules/Data_GradeStat.h"
#include "rules/GameFormula.h"
#include "tables/AccountLevel.h"

int Data_User::LevelByExp() const { return GameFormula::GetLevelFromExp(Exp()); }

// The top level is the number of rows in the account level table, so adding rows raises it.
bool Data_User::IsMaxLevel() const { return Level() == Table::AccountLevel::CountEntities(); }

BigInt Data_User::LevelExp() const { return GameFormula::GetExpFromLevel(Level()); }

BigInt Data_User::NextExp() const { return GameFormula::GetExpFromLevel(IsMaxLevel() ? Level() : Level() + 1); }

float Data_User::ExpRate() const {
    // At the top level NextExp equals LevelExp, and the division below would be by zero.
    if (IsMaxLevel()) return 1;
    const BigInt start = LevelExp();
    // With bounds of 100 and 300, an Exp of 150 gives 50 / 200 = 0.25. The clamp holds the rate at
    // 1 when Exp has passed the next bound but the level has not yet been raised.
    return Clamp01((Exp() - start).ToFloat() / (NextExp() - start).ToFloat());
}

void Data_User::UpdateStat() {
    for (const auto& item : _equipments) {
        if (item->IsEquip()) _abilityData->SetEquipment(*item, false);
    }
    _abilityData->SetInboxEquipment(_inboxEquipments, false);
    // Comes last so that it takes in the worn pieces and the inbox set above.
    _abilityData->UpdateStat();
}

bool Data_User::LevelUp() {
    if (!EnableLevelUp()) return false;
    ++_saveData->Level;
    AddItem(Type_Item::LevelUpPoint, GameDefine::LevelUpPoint);
    return true;
}

void Data_User::GradeUp() {
    // At GrandMaster the grade stays, but the ability data is still refreshed and the save stored.
    if (Grade() < Type_Grade::GrandMaster) ++_saveData->Grade;
    _abilityData->SetGrade(Grade(), true);
    Save();
}

void Data_User::LevelUpStat(Type_Stat stat, int levelUpValue) {
    // The lookup comes first, so a stat outside the saved list changes neither the save nor the
    // ability data.
    if (int* level = ElementAt(_saveData->StatLevel, stat)) *level = _abilityData->LevelUpStat(stat, levelUpValue);
    Save();
}

void Data_User::LevelUpLevelStat(Type_Stat stat, int levelUpValue) {
    if (int* level = ElementAt(_saveData->LevelStatLevel, stat)) {
        *level = _abilityData->LevelUpLevelStat(stat, levelUpValue);
    }
    Save();
}

void Data_User::LevelUpAwakeningStat(Type_Stat stat, int levelUpValue) {
    if (int* level = ElementAt(_saveData->AwakeningStatLevel, stat)) {
        *level = _abilityData->LevelUpAwakeningStat(stat, levelUpValue);
    }
    Save();
}

void Data_User::ResetLevelStat() {
    _abilityData->ResetLevelStat();
    std::ranges::fill(_saveData->LevelStatLevel, 0);
    // The points are set from the level rather than added to what is left, which returns spent and
    // unspent ones alike: level 10 at 3 points a level gives 30.
    SetItem(Type_Item::LevelUpPoint, Level() * GameDefine::LevelUpPoint);
}

const RecordList<Data_GradeStat>* Data_User::GetGradeOptions(int index) const {
    return ElementAt(_gradeOptions, index);
}

std::shared_ptr<Data_GradeStat> Data_User::GetGradeOptionStat(int index, Type_Grade grade) const {
    const auto* page = GetGradeOptions(index);
    // An unknown page and an unknown grade both end in null, which the callers take as a reason to
    // do nothing.
    const auto* option = page ? ElementAt(*page, grade) : nullptr;
    return option ? *option : nullptr;
}

void Data_User::SetGradeOptionLock(int index, Type_Grade grade) {
    const auto option = GetGradeOptionStat(index, grade);
    if (!option) return;
    option->ChangeLock();
    MirrorGradeOption(index, ToIndex(grade));
    Save();
}

void Data_User::ChangeGradeOptions(int index, int gradeID) {
    const auto option = GetGradeOptionStat(index, static_cast<Type_Grade>(gradeID));
    if (!option) return;
    option->ChangeValue();
    MirrorGradeOption(index, gradeID);
    Save();
}

void Data_User::SetSelectGradeOption(int index) {
    // An unknown page must not reach the save, because UpdateSelectGradeOptions uses the saved
    // index without a check.
    if (!GetGradeOptions(index)) return;
    _saveData->GradeOptionIndex = index;
    Save();
    UpdateSelectGradeOptions();
}

void Data_User::UpdateSelectGradeOptions() {
    _abilityData->UpdateGradeOptions(_gradeOptions[GradeOptionIndex()], true);
}

// Page and line are not checked here; both callers have looked the option up first. The live page
// was built from the saved one, so the same line exists in each.
void Data_User::MirrorGradeOption(int index, int line) {
    const Data_GradeStat& option = *_gradeOptions[index][line];
    (*_saveData->GradeOptionPage(index))[line] = {
        .Stat = ToIndex(option.Stat()), .Value = option.Value(), .Level = option.Level(), .Lock = option.IsLock()};
}

// Draws a stat and a value for the group and tries to apply them. Both are outputs that hold the
// draw even when the dice data refuses it and the result is false; only an unknown group leaves
// them untouched.
bool Data_User::UpdateDicePowerStat(int group, Type_DicePowerStat& stat, int& value) {
    if (!ElementAt(_dicePowerData->DicePowers(), group)) return false;
    stat = GameFormula::GetDicePowerStat();
    // The drawn value is capped at the maximum for this group and stat.
    value = std::min(GameFormula::GetDicePowerStatValue(group, _dicePowerData->GetCount(group), stat),
                     GameFormula::GetDicePowerStatMaxValue(group, stat));
    if (!_dicePowerData->UpdateDicePowerStat(group, stat, value)) return false;
    MirrorDicePower(group);
    Save();
    _abilityData->SetDicePowerStat(*_dicePowerData);
    return true;
}

void Data_User::ResetDicePowerStat(int group) {
    if (!ElementAt(_dicePowerData->DicePowers(), group)) return;
    _dicePowerData->ResetDicePowerStat(group);
    _abilityData->SetDicePowerStat(*_dicePowerData);
    MirrorDicePower(group);
    Save();
}

// Expects a group that exists in the dice data, which both callers test first.
void Data_User::MirrorDicePower(int group) {
    const auto& dice = _dicePowerData->DicePowers()[group];
    if (auto* saved = ElementAt(_saveData->DicePowers, group)) *saved = {dice.Count, dice.Stats};
}
