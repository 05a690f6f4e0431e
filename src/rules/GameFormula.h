#pragma once

#include <concepts>
#include <cstdint>

#include "engine/BigInt.h"
#include "frame/define/Enums.h"

class Data_Ability;

/// Every number curve and chance of the game. Rates are per mille unless a name says otherwise.
namespace GameFormula {

// Rates: value x rate / 1000.

BigInt ToRateMultiple(const BigInt& value, const BigInt& rate);
int64_t ToMultiple(int64_t value, int64_t rate);
float ToMultiple(std::same_as<float> auto value, int64_t rate) { return value * (static_cast<float>(rate) * 0.001f); }

// Hero growth. A cost is for `multiple` levels, the first of which is `level`, cut at the stat's cap.

int GetStatValueByLevel(Type_Stat stat, int level);
int GetStatMaxLevel(Type_Stat stat);
BigInt GetStatUpgradeCostByLevel(Type_Stat stat, const BigInt& level, int multiple);
int GetLevelStatValueByLevel(Type_Stat stat, int level);
int GetLevelStatMaxLevel(Type_Stat stat);
int GetAwakeningStatValueByLevel(Type_Stat stat, int level);
int GetAwakeningStatMaxLevel(Type_Stat stat);
BigInt GetAwakeningStatUpgradeCostByLevel(Type_Stat stat, const BigInt& level, int multiple);
/// The total experience at which `level` begins. The level must be in the table.
BigInt GetExpFromLevel(int level);
/// The level that `exp` reaches. Throws std::invalid_argument for a row whose text is no decimal integer.
int GetLevelFromExp(const BigInt& exp);

// Dice power (groups count from 0) and grade options.

int GetDicePowerLockLevel(int group);
BigInt GetDicePowerCost(int group, int count);
/// Draws a stat.
Type_DicePowerStat GetDicePowerStat();
int GetDicePowerStatValue(int group, int level, Type_DicePowerStat stat);
int GetDicePowerStatMaxValue(int group, Type_DicePowerStat stat);
int GetGradeOptionCost(int changeCount, int unlockCount);

// Equipment.

int64_t GetEquipmentValueByLevel(int baseValue, int level, int addLevel, bool isMaxLevel, Type_Equipment equipmentType);
int64_t GetEquipmentPowerValueByLevel(int baseValue, int powerLevel, Type_Equipment equipmentType);
BigInt GetEquipmentUpgradeCostByLevel(Type_EquipmentGrade grade, int baseCost, int level, int addLevel,
                                      bool isMaxLevel);
BigInt GetEquipmentPowerCostByLevel(Type_EquipmentGrade grade, int baseCost, int powerLevel);
BigInt GetEquipmentPowerLevelCostByLevel(int powerLevel);
/// The chance, from 0 to 1, of reaching `powerLevel`.
float GetEquipmentPowerUpRate(int powerLevel);

// Skills (slots count from 1).

int GetSkillValueByLevel(int baseValue, int maxValue, int level);
int GetPowerSkillValueByLevel(int baseValue, int maxValue1, int maxValue2, int level);
int GetSkillUpgradeCostAmountByLevel(int level);
int GetSkillUpgradeCostSkillBookByLevel(int level);
int GetSkillSlotUnlockLevel(int slot);

// Pets.

int GetPetStatRateValue(int baseStat, int levelStat, int level);
/// With `battle`, the attack is a share of a fresh roll of the hero's.
BigInt GetPetStatValue(Type_Stat stat, int baseStat, int levelStat, int level, const Data_Ability& heroAbility,
                       bool battle);
int GetPetLevelUpCost(int level, Type_BattlePetGrade grade);
int GetPetStarUpCost(Type_BattlePetGrade grade, int star);
int GetPetMaxLevelByStar(int star);
int GetPetCountFromStar(int star);
int GetPetSoulChangePer(Type_BattlePetGrade grade);
int GetPetSoulChange(Type_BattlePetGrade grade, int petAmount);
/// The chance that GetPetGachaGrade gives the grade, per 10,000.
int GetPetGachaRate(Type_BattlePetGrade grade);
/// Draws a grade.
Type_BattlePetGrade GetPetGachaGrade();

/// The amount of `fromItem` that one trade for `toItem` costs.
int GetTradeCost(Type_Item fromItem, Type_Item toItem);
/// The amount of `toItem` that one trade gives.
int GetTradeAmount(Type_Item toItem);

// Rolls.

bool IsAttackMiss(int64_t attackerHit, int64_t targetAvoid);
/// Draws no number for a rate of 0 or less.
bool CheckCritical(int64_t criticalRateValue);
/// The rate is per ten thousand.
bool CheckRandom_M(int rate);
bool CheckRandom_C(int rate);
bool CheckPercent(int percent);

}  // namespace GameFormula
