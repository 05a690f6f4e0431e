/*
 * Computes equipment values, upgrade costs and the odds of a power-up. Values and upgrade costs
 * follow one curve until the item is at its level cap, and another that also counts added levels
 * from then on. Power levels have their own value and cost curves.
 */
#include "engine/Numbers.h"
#include "rules/GameFormula.h"
#include "rules/SmallTables.h"
#include "rules/formula/Curves.h"

namespace {

int64_t ValueBelowCap(int baseValue, int level) {
    const float growth = static_cast<float>(level) / GameDefine::MaxEquipmentLevel * 10;
    // Truncates before multiplying by 15. A base of 100 gives 1500 at level 0 and (1000 + 100) *
    // 15 = 16,500 at the cap.
    return (TruncToLong(static_cast<double>(baseValue) * growth) + baseValue) * 15;
}

/// The share of the capped value that each added level gives.
float AddedLevelGain(int totalLevel, Type_Equipment type) {
    // Crossing this total raises the gain for the added levels already held too, not just for
    // later ones.
    constexpr int SteeperAbove = 800;
    if (type == Type_Equipment::Shield) return totalLevel > SteeperAbove ? 0.007f : 0.005f;
    return totalLevel > SteeperAbove ? 0.0006f : 0.0004f;
}

}  // namespace

namespace GameFormula {

int64_t GetEquipmentValueByLevel(int baseValue, int level, int addLevel, bool isMaxLevel,
                                 Type_Equipment equipmentType) {
    if (!isMaxLevel) return ValueBelowCap(baseValue, level);
    const int64_t capped = ValueBelowCap(baseValue, GameDefine::MaxEquipmentLevel);
    const double gain = AddedLevelGain(level + addLevel, equipmentType);
    // The + 1 grants a gain as soon as the cap is reached: a Shield capped at 16,500 gets 82 more
    // with no added level.
    return capped + TruncToLong((addLevel + 1) * gain * static_cast<double>(capped));
}

int64_t GetEquipmentPowerValueByLevel(int baseValue, int powerLevel, Type_Equipment equipmentType) {
    if (powerLevel <= 0) return 0;
    const double base = baseValue;
    // The higher rate applies to the whole power level. A Shield of base 100 gains 3000 per level
    // up to the limit, and 30,000 per level once past it.
    const bool over = powerLevel > GameDefine::MaxEquipmentPowerValue;
    switch (equipmentType) {
        case Type_Equipment::Sword:
            return TruncToLong(over ? base * 0.001 * (4 * powerLevel) : base * 0.0005 * powerLevel);
        case Type_Equipment::Shield: return TruncToLong(base * powerLevel * (over ? 300 : 30));
        default: return 0;
    }
}

BigInt GetEquipmentUpgradeCostByLevel(Type_EquipmentGrade grade, int baseCost, int level, int addLevel,
                                      bool isMaxLevel) {
    if (!isMaxLevel) {
        constexpr int SteeperAbove = 200;
        // The clamp makes levels 0 and 1 cost the same, baseCost, and keeps a negative base out of
        // the fractional power, which would give NaN.
        const float curve = SinglePow(CostStep(std::max(level, 1) - 1), level > SteeperAbove ? 1.6f : 1.47f);
        return BigInt(baseCost) * (TruncToLong(curve) + 1);
    }
    const float surchargeBase = grade == Type_EquipmentGrade::Ancient ? 1000 : 500;
    // In per mille: 100 for each added level of Ancient equipment, 50 for other grades.
    const int64_t surcharge = TruncToLong(static_cast<float>(addLevel) * surchargeBase * 0.1f);
    const BigInt cost = BigInt(baseCost) * (TruncToLong(SquaredCostStep(level + addLevel - 1)) + 1);
    return ToRateMultiple(cost, GameDefine::Rate + surcharge);
}

BigInt GetEquipmentPowerCostByLevel(Type_EquipmentGrade grade, int baseCost, int powerLevel) {
    const int64_t curve = TruncToLong(SinglePow(CostStep(powerLevel + 1), 4.6f));
    return BigInt(baseCost) * curve * (grade == Type_EquipmentGrade::Ancient ? 11 : 10);
}

BigInt GetEquipmentPowerLevelCostByLevel(int) { return 1; }

float GetEquipmentPowerUpRate(int powerLevel) {
    // Power level 1 is certain and level 9 has 0.06. Levels from 10 up, and those below 1, get
    // 0.05.
    return EntryOr(std::array{1.0f, 0.7f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.08f, 0.06f}, powerLevel - 1, 0.05f);
}

}  // namespace GameFormula
