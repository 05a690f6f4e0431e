/*
 * Computes skill values, upgrade prices and slot unlock levels. Values grow by a fraction of the
 * base: normal levels build up the first gain, and power levels keep that gain in full and add a
 * second one.
 */
#include "engine/Numbers.h"
#include "frame/define/GameDefine.h"
#include "frame/format/Extension_Methods.h"
#include "rules/GameFormula.h"
#include "rules/SmallTables.h"

namespace {

/// The fraction gained after `step` of the `steps` over which a per-mille gain builds up.
float GainAfter(int step, int steps, int fullGain) {
    // The gain is rounded to a whole number before ToRate: 5 of 20 steps towards 500 gives 125.
    return ToRate(RoundToInt(static_cast<float>(step) / static_cast<float>(steps) * static_cast<float>(fullGain)));
}

int WithGain(int baseValue, float gain) {
    const auto base = static_cast<float>(baseValue);
    return RoundToInt(gain * base + base);
}

}  // namespace

namespace GameFormula {

int GetSkillValueByLevel(int baseValue, int maxValue, int level) {
    return level <= 1 ? baseValue : WithGain(baseValue, GainAfter(level - 1, GameDefine::MaxSkillLevel, maxValue));
}

int GetPowerSkillValueByLevel(int baseValue, int maxValue1, int maxValue2, int level) {
    constexpr int PowerLevels = GameDefine::MaxSkillPowerLevel - GameDefine::MaxSkillLevel;
    // The + 1 makes MaxSkillLevel itself the first power step, so the second gain is complete one
    // level below MaxSkillPowerLevel.
    return WithGain(baseValue,
                    ToRate(maxValue1) + GainAfter(level - GameDefine::MaxSkillLevel + 1, PowerLevels, maxValue2));
}

int GetSkillUpgradeCostAmountByLevel(int level) {
    constexpr int PowerSurcharge = 5;
    return GameDefine::SkillLevelUpBaseAmount + (level < GameDefine::MaxSkillLevel ? 0 : PowerSurcharge);
}

int GetSkillUpgradeCostSkillBookByLevel(int level) {
    // The price goes from 5 to 10 at MaxSkillLevel, then rises by 10 a level: two levels above it
    // costs 30.
    return level < GameDefine::MaxSkillLevel ? 5 : (level - GameDefine::MaxSkillLevel) * 10 + 10;
}

int GetSkillSlotUnlockLevel(int slot) { return EntryOr(std::array{1, 10, 30, 50, 70, 10, 30, 50}, slot - 1, 0); }

}  // namespace GameFormula
