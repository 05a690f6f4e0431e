/*
 * Turns a pet's table row, level and star into stats, costs and caps. Stat queries pick a base and
 * a per-level share from the row and pass them to GameFormula with the level; absolute values also
 * need the hero's ability data. UpdateStat() caches HP, attack speed and move speed, so a new
 * level or a change in the hero shows in those getters after the next UpdateStat() or Reset().
 * Star changes go through SetStar(), which keeps the pet skill in step.
 */
#include "rules/Data_Pet.h"

#include <algorithm>

#include "frame/text/TextManager.h"
#include "rules/GameFormula.h"
#include "rules/formula/Curves.h"
#include "tables/Pet.h"

namespace {

/// Per mille of the hero's stat.
struct Share {
    int base = 0;
    int perLevel = 0;
};

// Pairs a stat with its two row columns. A stat that pets do not share falls to the default and
// gets a zero base and zero growth.
Share ShareIn(const Table::Pet& row, Type_Stat stat) {
    switch (stat) {
        case Type_Stat::Attack: return {row.attack, row.lv_attack};
        case Type_Stat::HP: return {row.hp, row.lv_hp};
        case Type_Stat::MoveSpeed: return {row.move_speed, row.lv_move_speed};
        case Type_Stat::AttackSpeed: return {row.attack_speed, row.lv_attack_speed};
        default: return {};
    }
}

}  // namespace

Data_Pet::Data_Pet(const Table::Pet& pet, std::shared_ptr<const Data_Ability> heroAbility)
    : _row(pet), _heroAbility(std::move(heroAbility)) {
    // Set() calls back into ID() and Star(), so it has to wait until the row and the star are
    // initialised.
    _petSkill->Set(*this);
}

int Data_Pet::ID() const { return _row.Index; }
Type_BattlePetGrade Data_Pet::Grade() const { return static_cast<Type_BattlePetGrade>(_row.grade); }
std::string Data_Pet::Name() const { return TextManager::GetText(_row.name_key); }
const std::string& Data_Pet::IconName() const { return _row.icon; }
const std::string& Data_Pet::ResourceName() const { return _row.resource_name; }
float Data_Pet::PlayAttackDelay() const { return _row.attack_delay; }
float Data_Pet::BodyRange() const { return _row.body_range; }
float Data_Pet::Scale() const { return _row.scale; }
float Data_Pet::PlayAttackAniSpeed() const { return AttackAnimationSpeed(_playAttackSpeed); }
float Data_Pet::MoveAniSpeed() const { return MoveAnimationSpeed(_moveSpeed); }

bool Data_Pet::IsMaxLevel() const { return _level >= GameFormula::GetPetMaxLevelByStar(_star); }
bool Data_Pet::IsMaxStar() const { return _star >= GameDefine::MaxPetStar; }
bool Data_Pet::IsFull() const { return _amount >= GameFormula::GetPetCountFromStar(_star); }
int Data_Pet::FeeCost() const { return GameFormula::GetPetLevelUpCost(_level, Grade()); }
int Data_Pet::SoulCost() const { return GameFormula::GetPetStarUpCost(Grade(), _star); }

BigInt Data_Pet::GetStatValue(Type_Stat stat, bool battle) const {
    const Share share = ShareIn(_row, stat);
    return GameFormula::GetPetStatValue(stat, share.base, share.perLevel, _level, *_heroAbility, battle);
}

int Data_Pet::GetStatRateValue(Type_Stat stat) const {
    const Share share = ShareIn(_row, stat);
    return GameFormula::GetPetStatRateValue(share.base, share.perLevel, _level);
}

int Data_Pet::GetStatRateNextValue(Type_Stat stat) const {
    // Adds one per-level share to the current rate and does not consult the level cap, so a pet at
    // its cap still gets a next value.
    return GetStatRateValue(stat) + ShareIn(_row, stat).perLevel;
}

void Data_Pet::UpdateStat() {
    _maxHP = GetStatValue(Type_Stat::HP, false);
    _attackSpeed = GetStatValue(Type_Stat::AttackSpeed, false).ToInt();
    _moveSpeed = GetStatValue(Type_Stat::MoveSpeed, false).ToFloat();
    // Derived from _attackSpeed, so it must follow that assignment.
    _playAttackSpeed = AttackPause(_attackSpeed);
}

void Data_Pet::Reset() {
    UpdateStat();
    CurrentHP = _maxHP;
}

void Data_Pet::LevelUp() {
    // A pet with all its stars has a cap of 0, so lowering the level to the cap would disown it.
    if (!IsMaxLevel()) ++_level;
}

void Data_Pet::StarUp() {
    SetStar(IsMaxStar() ? GameDefine::MaxPetStar : _star + 1);
    if (const auto& attack = _petSkill->AttackSkillData()) attack->LevelUp();
}

// Clamps to the overall maximum and not to the star's cap, so it does not matter whether the level
// or the star is set first.
void Data_Pet::SetLevel(int level) { _level = std::min(level, GameDefine::MaxPetLevel); }

void Data_Pet::SetStar(int star) {
    _star = star;
    _petSkill->Set(*this);
}

void Data_Pet::SetAmount(int amount) {
    _amount = amount;
    // Level 0 marks a pet that is not owned; a level already reached is kept.
    if (_level == 0 && _amount > 0) _level = 1;
}

// Spending bottoms out at 0: taking 5 from 3 copies leaves 0. The level is untouched, so a pet
// whose copies are all spent stays owned.
void Data_Pet::SetMinusAmount(int amount) { _amount = std::max(SaturatingSubtract(_amount, amount), 0); }
