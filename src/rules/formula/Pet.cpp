/*
 * Works out a battle pet's stat bonuses, upgrade prices, level and count limits, soul yield and
 * gacha grade. Most functions look up a small table by grade or star and pass a fallback for an
 * index without an entry. The stat path first turns the pet's level into a rate, then applies that
 * rate to the hero's own stat.
 */
#include "engine/Random.h"
#include "rules/Data_Ability.h"
#include "rules/GameFormula.h"
#include "rules/SmallTables.h"
#include "rules/formula/Curves.h"

namespace GameFormula {

// The product is formed in BigInt, so a large levelStat times level does not overflow an int on
// the way.
int GetPetStatRateValue(int baseStat, int levelStat, int level) {
    return (BigInt(levelStat) * level + baseStat).ToInt();
}

// The battle flag matters for Attack alone; the other stats read the same hero value either way. A
// stat not listed yields 0.
BigInt GetPetStatValue(Type_Stat stat, int baseStat, int levelStat, int level, const Data_Ability& heroAbility,
                       bool battle) {
    const int rate = GetPetStatRateValue(baseStat, levelStat, level);
    switch (stat) {
        case Type_Stat::Attack:
            return ToRateMultiple(battle ? heroAbility.GetResultAttackPoint() : heroAbility.Attack(), rate);
        case Type_Stat::HP: return ToRateMultiple(heroAbility.MaxHP(), rate);
        case Type_Stat::MoveSpeed: return TruncToInt(ShareOf(heroAbility.MoveSpeed(), rate));
        case Type_Stat::AttackSpeed: return ToMultiple(heroAbility.AttackSpeed(), rate);
        default: return 0;
    }
}

int GetPetLevelUpCost(int level, Type_BattlePetGrade grade) {
    constexpr int UnknownGradeCost = 1'000'000;
    const int unit = EntryOr(std::array{50, 100, 200, 300}, ToIndex(grade), 0);
    // The + 1 is inside the product, so a step of 0 still costs one whole unit.
    return unit > 0 ? (TruncToInt(SquaredCostStep(level - 1)) + 1) * unit : UnknownGradeCost;
}

int GetPetStarUpCost(Type_BattlePetGrade grade, int star) {
    constexpr int UnknownGradeCost = 100'000;
    const int unit = EntryOr(std::array{5, 10, 15, 20}, ToIndex(grade), 0);
    // With a unit of 10, a pet at star 2 pays (2 + 1) * 10 = 30.
    return unit > 0 ? (star + 1) * unit : UnknownGradeCost;
}

int GetPetMaxLevelByStar(int star) { return EntryOr(std::array{20, 50, 100, 150, 200}, star, 0); }
int GetPetCountFromStar(int star) { return EntryOr(std::array{5, 10, 15, 20, 30}, star, 0); }
int GetPetSoulChangePer(Type_BattlePetGrade grade) { return EntryOr(std::array{1, 2, 3, 4}, ToIndex(grade), 1); }
int GetPetSoulChange(Type_BattlePetGrade grade, int petAmount) {
    return (BigInt(petAmount) * GetPetSoulChangePer(grade)).ToInt();
}

int GetPetGachaRate(Type_BattlePetGrade grade) { return EntryOr(std::array{7000, 2000, 1000}, ToIndex(grade), 0); }

Type_BattlePetGrade GetPetGachaGrade() {
    using enum Type_BattlePetGrade;
    const int draw = Random::Range(0, 10'000);
    // A single draw is split into adjoining bands: Epic lowest, Rare directly above it, Normal the
    // remainder. Comparing with the sum keeps Rare's share from being eaten by Epic's.
    if (draw < GetPetGachaRate(Epic)) return Epic;
    return draw < GetPetGachaRate(Epic) + GetPetGachaRate(Rare) ? Rare : Normal;
}

}  // namespace GameFormula
