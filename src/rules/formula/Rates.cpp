/*
 * Scales values by rates and rolls the chances for misses, critical hits and plain percentages.
 */
#include "engine/Random.h"
#include "frame/define/GameDefine.h"
#include "rules/GameFormula.h"

namespace GameFormula {

BigInt ToRateMultiple(const BigInt& value, const BigInt& rate) { return value * rate / GameDefine::Rate; }
int64_t ToMultiple(int64_t value, int64_t rate) { return ToRateMultiple(value, rate).ToLong(); }

// The order of the zero checks counts: without avoidance nothing misses, even at zero hit, and the
// division below never sees a zero divisor. Hit 30 against avoid 100 gives 0.3, so a 30 percent
// miss chance; from 0.7 up nothing misses.
bool IsAttackMiss(int64_t attackerHit, int64_t targetAvoid) {
    if (targetAvoid == 0) return false;
    if (attackerHit == 0) return true;
    const float ratio = static_cast<float>(attackerHit) / static_cast<float>(targetAvoid);
    if (ratio < 0.2f) return CheckPercent(50);
    if (ratio < 0.5f) return CheckPercent(30);
    return ratio < 0.7f && CheckPercent(10);
}

bool CheckCritical(int64_t criticalRateValue) {
    // A rate of zero or less fails before a random number is drawn.
    return criticalRateValue > 0 && Random::Range(0, GameDefine::Rate) < criticalRateValue;
}

bool CheckRandom_M(int rate) { return Random::Range(0, 10'000) < rate; }
bool CheckRandom_C(int rate) { return Random::Range(0, GameDefine::Rate) < rate; }
bool CheckPercent(int percent) { return Random::Range(0, 100) < percent; }

}  // namespace GameFormula
