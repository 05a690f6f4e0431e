#pragma once

#include <cmath>

#include "engine/BigInt.h"
#include "frame/define/GameDefine.h"

// Pieces that several formulas share. Where they work in single precision, its rounding is part of the game's numbers.

/// The base of the cost curves: 49 steps stretched to 50.
inline float CostStep(int steps) { return static_cast<float>(steps) * 50 / 49; }
inline float SquaredCostStep(int steps) { return CostStep(steps) * CostStep(steps); }

/// Goes through double because the float overload's last bit differs between platforms.
inline float SinglePow(float base, float exponent) {
    return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

/// A per-mille share of a speed or time. Multiplies first, so it rounds differently from GameFormula::ToMultiple.
inline float ShareOf(float value, int64_t rate) { return value * static_cast<float>(rate) * 0.001f; }

/// Adds a per-mille share of itself to the value.
inline void Increase(BigInt& value, int64_t rate) {
    // For a gain both forms truncate alike, and the first saves an allocation on every late-game hit.
    if (rate > 0) {
        value = value * (BigInt(rate) + GameDefine::Rate) / GameDefine::Rate;
    } else if (rate < 0) {
        value += value * rate / GameDefine::Rate;
    }
}

/// Seconds between two attacks of the hero or a pet; an attack speed of 100 is normal.
inline float AttackPause(int64_t attackSpeed) {
    constexpr float Normal = GameDefine::HeroAttackSpeed;
    return Normal + Normal * (1 - static_cast<float>(attackSpeed) * 0.01f);
}

inline float AttackAnimationSpeed(float attackPause) { return (1 - attackPause) + 2; }
inline float MoveAnimationSpeed(float moveSpeed) { return moveSpeed * 0.1f; }
