/*
 * Brings a Data_Save into the ranges that the rest of the game expects, changing values in place
 * and reporting nothing. Limits that depend on tables, formulas or neighbouring entries are
 * written out in the passes for growth, belongings, slots and shop. LimitFields then applies the
 * simple rule that SaveFields.inc gives for each field, choosing the Apply overload by the rule's
 * type.
 */
#include "player/save/SaveLimits.h"

#include <algorithm>
#include <span>

#include "frame/define/Enums.h"
#include "frame/define/GameDefine.h"
#include "player/Data_Save.h"
#include "player/Lookup.h"
#include "player/save/FreeProducts.h"
#include "rules/GameFormula.h"
#include "tables/AccountLevel.h"
#include "tables/Costume.h"
#include "tables/Equipment.h"
#include "tables/GuideQuest.h"
#include "tables/Pet.h"
#include "tables/Skill.h"
#include "tables/Stage.h"

namespace {

constexpr int None = Data_Save::None;

// Both lie far above anything a player reaches. The first keeps parsing quick, the second the stat sums in 64 bits.
constexpr size_t MaxAmountDigits = 300;
constexpr int MaxGradeOptionValue = 10'000'000;

// Without arguments this turns negative values into 0 and cuts large ones at MaxAmount. std::clamp
// requires that min is not above max.
void Limit(int& value, int min = 0, int max = GameDefine::MaxAmount) { value = std::clamp(value, min, max); }

// The limits of SaveFields.inc.
constexpr struct FreeLimit {
} Free;
// Does as little as Free in LimitFields; fields with either rule pass through untouched.
constexpr struct ByHandLimit {
} ByHand;
constexpr struct AmountLimit {
} Amount;
struct Between {
    constexpr Between(int min, int max) : min(min), max(max) {}
    int min, max;
};
// A lower bound only; large values stay as they are.
struct AtLeast {
    constexpr explicit AtLeast(int min) : min(min) {}
    int min;
};

void Apply(auto&, FreeLimit) {}
void Apply(auto&, ByHandLimit) {}
void Apply(int& value, Between limit) { Limit(value, limit.min, limit.max); }
void Apply(int& value, AtLeast limit) { value = std::max(value, limit.min); }
void Apply(std::string& text, AmountLimit) {
    // Only plain digits pass, so "-5", "1.5" and an empty text all become "0". A number that is
    // too long turns into 300 nines instead of being cut, which keeps it at the top of the range.
    if (text.empty() || text.find_first_not_of("0123456789") != text.npos) text = "0";
    if (text.size() > MaxAmountDigits) text.assign(MaxAmountDigits, '9');
}
// Applies a rule meant for one value to each entry of a list. Free and ByHand are excluded because
// their overloads above would match a vector equally well and make the call ambiguous.
template <class Element, class Rule>
    requires(!std::same_as<Rule, FreeLimit> && !std::same_as<Rule, ByHandLimit>)
void Apply(std::vector<Element>& list, Rule limit) {
    for (Element& entry : list) Apply(entry, limit);
}

void LimitFields(Data_Save& save) {
// The limit column becomes the second argument, so each rule named there needs an Apply overload
// that fits the field's type.
#define SAVE_FIELD(type, name, key, initial, limit) Apply(save.name, limit);
#include "player/save/SaveFields.inc"
#undef SAVE_FIELD
}

/// A stat that cannot be raised may still stand at its starting level of 1.
void LimitStatLevels(std::vector<int>& levels, int (*maxLevel)(Type_Stat)) {
    // The list is indexed without a check, so it must already hold an entry for each stat.
    for (int stat = 0; stat < ToIndex(Type_Stat::Max); ++stat) {
        Limit(levels[stat], 0, std::max(1, maxLevel(static_cast<Type_Stat>(stat))));
    }
}

void LimitGrowth(Data_Save& save) {
    LimitStatLevels(save.StatLevel, GameFormula::GetStatMaxLevel);
    LimitStatLevels(save.LevelStatLevel, GameFormula::GetLevelStatMaxLevel);
    LimitStatLevels(save.AwakeningStatLevel, GameFormula::GetAwakeningStatMaxLevel);

    // An index that leads to no page falls back to the first one.
    if (!save.GradeOptionPage(save.GradeOptionIndex)) save.GradeOptionIndex = 0;
    // Ends at the first page number for which there is no page.
    for (int page = 0; auto* options = save.GradeOptionPage(page); ++page) {
        for (auto& option : *options) {
            // An unknown stat empties the option, since its value would have no meaning; only the
            // lock is kept.
            if (option.Stat < 0 || option.Stat >= option.NoStat) option = {.Lock = option.Lock};
            Limit(option.Level, 0, GameDefine::Grade_OptionMaxLevel);
            Limit(option.Value, 0, MaxGradeOptionValue);
        }
    }

    constexpr int Rolls = GameDefine::MaxDicePowerCount;
    for (int group = 0; group < GameDefine::MaxDicePowerSlot; ++group) {
        auto& dice = save.DicePowers[group];
        Limit(dice.Count, 0, Rolls);
        for (int stat = 0; stat < ToIndex(Type_DicePowerStat::Max); ++stat) {
            const int bestRoll = GameFormula::GetDicePowerStatMaxValue(group, static_cast<Type_DicePowerStat>(stat));
            // The cap is the best roll taken the maximum number of times: with 10 rolls of at most
            // 5, a stat may hold 50. It does not depend on the saved Count.
            Limit(dice.Stats[stat], 0, Rolls * bestRoll);
        }
    }
}

/// The records that are built from these entries keep their own upper caps on levels.
void LimitBelongings(Data_Save& save) {
    for (auto& item : save.Equipments) {
        for (int* value : {&item.Level, &item.Amount, &item.Power, &item.OverPower, &item.AddLevel}) Limit(*value);
    }
    for (auto& skill : save.Skills) {
        for (int* value : {&skill.Level, &skill.Amount}) Limit(*value);
    }
    for (auto& artifact : save.Artifacts) {
        Limit(artifact.Level);
        // Artifacts have a cap on copies of their own, lower levels of detail being left to the
        // general limit.
        Limit(artifact.Amount, 0, GameDefine::MaxArtifact);
    }
    for (auto& pet : save.Pets) {
        for (int* value : {&pet.Level, &pet.Amount}) Limit(*value);
        Limit(pet.Star, 0, GameDefine::MaxPetStar);
    }
}

/// The list is indexed by the type of the rows that it names.
template <class Row>
void LimitWorn(std::vector<int>& idByType) {
    for (int type = 0; type < std::ssize(idByType); ++type) {
        // An entry must name an existing row whose type equals its position; a row of type 2 at
        // position 0 is taken off.
        const Row* row = Row::TryGetEntity(idByType[type]);
        if (!row || row->type != type) idByType[type] = None;
    }
}

/// Empties the slots past `slots`, and those that name no row or repeat an earlier slot.
template <class Row>
void LimitGroups(Data_Save::SlotGroups& groups, int slots) {
    for (auto& group : groups) {
        // Needs groups of at least `slots` entries, as the iterators are not checked.
        std::fill(group.begin() + slots, group.end(), None);
        for (auto slot = group.begin(); slot != group.begin() + slots; ++slot) {
            // The search covers only the slots before this one, so the first of several equal IDs
            // survives: 7, 7, 3 becomes 7, None, 3.
            if (!Row::TryGetEntity(*slot) || std::find(group.begin(), slot, *slot) != slot) *slot = None;
        }
    }
}

void LimitSlots(Data_Save& save) {
    LimitWorn<Table::Equipment>(save.EquipmentEquips);
    LimitWorn<Table::Costume>(save.CostumeEquips);
    LimitGroups<Table::Pet>(save.PetSlots, GameDefine::MaxPetSlots);
    LimitGroups<Table::Skill>(save.SkillSlots, GameDefine::MaxSkillSlots);
    for (auto& group : save.SkillSlots) {
        // Active slots may not hold passive skills. This has to follow LimitGroups, which has
        // already removed IDs without a row, so GetEntity is asked only for rows that exist.
        for (int& id : std::span(group).first(GameDefine::MaxSkillActiveSlots)) {
            if (id > 0 && Table::Skill::GetEntity(id).type == ToIndex(Type_Skill::Passive)) id = None;
        }
    }
}

void LimitShop(Data_Save& save) {
    for (int type = 0; type < ToIndex(Type_Gacha::Max); ++type) {
        auto& gacha = save.GachaInfos[type];
        // The position decides the type; whatever the save held is overwritten.
        gacha.Type = type;
        Limit(gacha.Exp);
        Limit(gacha.LastRewardLevel, 1);
        Limit(save.FreeGachaInfos[type].Count);
    }
    for (int slot = 0; slot < FreeProducts::Count; ++slot) {
        // A shorter list is tolerated. The IDs are rewritten from the position, so slots 0, 1 and
        // 2 get rows 6, 7 and 8.
        if (auto* product = ElementAt(save.FreePurchaseInfos, slot)) {
            product->ID = FreeProducts::FirstRow + slot;
            Limit(product->Count);
        }
    }
    for (auto& pass : save.GamePassInfos) {
        // The floor is None instead of 0, so that a track marked None keeps that mark.
        Limit(pass.Normal, None);
        Limit(pass.Pass, None);
    }
}

}  // namespace

// The lists must have their full length before this is called, because several passes index them
// directly.
void ApplySaveLimits(Data_Save& save) {
    LimitGrowth(save);
    LimitBelongings(save);
    LimitSlots(save);
    LimitShop(save);
    LimitFields(save);
}
