/*
 * Decides the dots for the player's own growth: stats, dice power, grade options, equipment,
 * artifacts, skills and costumes. The checks read the user record afresh, reduce it to yes or no
 * and hand that to Mark, which also switches a dot off when its reason is gone. They keep nothing
 * between runs and announce nothing, so NoticeController's message handlers send the update
 * afterwards.
 */
#include <algorithm>
#include <array>

#include "frame/define/GameDefine.h"
#include "online/notice/NoticeController.h"
#include "player/Data_User.h"
#include "rules/Data_Ability.h"
#include "rules/Data_Artifact.h"
#include "rules/Data_Costume.h"
#include "rules/Data_DicePower.h"
#include "rules/Data_Equipment.h"
#include "rules/Data_GradeStat.h"
#include "rules/Data_InventoryInbox.h"
#include "rules/Data_Skill.h"
#include "rules/GameFormula.h"
#include "rules/Item.h"

namespace {

// A stat missing from this list cannot light the Character_Stat dot, however cheap its upgrade is.
constexpr std::array CheckStats{Type_Stat::Attack, Type_Stat::HP, Type_Stat::HPRecovery, Type_Stat::CriticalRate,
                                Type_Stat::CriticalValue};
constexpr std::array CheckAwakeningStats{
    Type_Stat::AddAttack,        Type_Stat::AddHP,        Type_Stat::AddHPRecovery,
    Type_Stat::AddCriticalValue, Type_Stat::AddGold,      Type_Stat::AddExp,
    Type_Stat::AddUpgradeStone,  Type_Stat::AddMoveSpeed, Type_Stat::AddAttackSpeed};

/// Something of the type is new, or better than what is worn. Nothing counts as better than row 0.
bool HasEquipmentToSee(const RecordList<Data_Equipment>& equipments, Type_Equipment type) {
    // Zero means that no worn item has been met yet. The list is walked once, so an item is
    // compared only with a worn one listed before it; the result relies on higher IDs coming
    // later.
    int wornID = 0;
    for (const auto& item : equipments) {
        if (item->Type() != type) continue;
        if (item->IsEquip()) wornID = item->ID();
        // With item 5 worn, a later item 7 counts at level 1 but not at level 0. A new item counts
        // in either case, even when nothing is worn.
        if (item->IsNew() || (wornID > 0 && item->ID() > wornID && item->Level() > 0)) return true;
    }
    return false;
}

}  // namespace

void NoticeController::CheckStat() {
    const BigInt gold = _userData->GetItemValue(Type_Item::Gold);
    const auto affordable = [&](Type_Stat stat) {
        const int level = _userData->AbilityData()->GetStatLevel(stat);
        // The maximum is tested first, so no cost is looked up beyond the last level. At level 9
        // of 10 the gold is compared with the cost for level 10; at level 10 the stat is passed
        // over. One affordable stat is enough for the dot.
        return level < GameFormula::GetStatMaxLevel(stat) &&
               gold >= GameFormula::GetStatUpgradeCostByLevel(stat, level + 1, 1);
    };
    Mark(Type_Notice::Character_Stat, std::ranges::any_of(CheckStats, affordable));
}

void NoticeController::CheckLevelStat() {
    Mark(Type_Notice::Character_LevelUp, _userData->EnableLevelUp() || Owns(Type_Item::LevelUpPoint));
}

void NoticeController::CheckAwakeningStat() {
    const BigInt stones = _userData->GetItemValue(Type_Item::AwakeningStone);
    const auto affordable = [&](Type_Stat stat) {
        const int level = _userData->AbilityData()->GetAwakeningStatLevel(stat);
        // The same test as in CheckStat, but with awakening levels, limits and stones.
        return level < GameFormula::GetAwakeningStatMaxLevel(stat) &&
               stones >= GameFormula::GetAwakeningStatUpgradeCostByLevel(stat, level + 1, 1);
    };
    Mark(Type_Notice::Character_Awakening, std::ranges::any_of(CheckAwakeningStats, affordable));
}

void NoticeController::CheckDicePower() {
    const Data_DicePower& dicePower = *_userData->DicePowerData();
    const BigInt dice = _userData->GetItemValue(Type_Item::Dice);
    bool rollable = false;
    // The loop ends at the first group that can be rolled. A group has to pass three tests: below
    // its maximum, unlocked at the player's level, and covered by the dice held. The cost depends
    // on the group's own count, so it has to be asked for per group.
    for (int group = 0; group < GameDefine::MaxDicePowerSlot && !rollable; ++group) {
        rollable = !dicePower.IsMaxLevel(group) && _userData->Level() >= GameFormula::GetDicePowerLockLevel(group) &&
                   dice >= GameFormula::GetDicePowerCost(group, dicePower.GetCount(group));
    }
    Mark(Type_Notice::Character_DicePower, rollable);
}

void NoticeController::CheckGradeOption() {
    const auto grade = static_cast<size_t>(_userData->Grade());
    bool unrolled = false;
    for (int page = 0; page < Data_User::GradeOptionPageCount; ++page) {
        const RecordList<Data_GradeStat>& lines = *_userData->GetGradeOptions(page);
        for (size_t line = 1; line <= grade && line < lines.size(); ++line) unrolled |= lines[line]->Level() == 0;
    }
    Mark(Type_Notice::Character_Grade_Option, unrolled);
}

void NoticeController::CheckEquipment() {
    // The kinds are judged separately, so a better ring leaves the sword and shield dots alone.
    Mark(Type_Notice::Inventory_Sword, HasEquipmentToSee(_userData->Equipments(), Type_Equipment::Sword));
    Mark(Type_Notice::Inventory_Shield, HasEquipmentToSee(_userData->Equipments(), Type_Equipment::Shield));
    Mark(Type_Notice::Inventory_Ring, HasEquipmentToSee(_userData->Equipments(), Type_Equipment::Ring));
}

void NoticeController::CheckInventoryInbox() {
    const auto usable = [&](const auto& slot) {
        // A slot counts while its Equipment() tests false and the player has reached its level: a
        // limit of 20 passes at level 20 but not at 19. This is why a level-up reruns the check.
        return !slot->Equipment() && slot->LimitLevel() <= _userData->Level();
    };
    Mark(Type_Notice::Inventory_Inbox, std::ranges::any_of(_userData->InboxEquipments(), usable));
}

void NoticeController::CheckArtifact() {
    // Amounts left over on an artifact at its maximum level do not count, as there is nothing to
    // raise with them.
    const auto raisable = [](const auto& artifact) { return artifact->Amount() > 0 && !artifact->IsMaxLevel(); };
    Mark(Type_Notice::Artifact, std::ranges::any_of(_userData->Artifacts(), raisable));
}

void NoticeController::CheckSkill() {
    // The active and passive tabs have separate dots, so a new passive skill does not light the
    // active one.
    const auto hasNew = [&](Type_Skill type) {
        return std::ranges::any_of(_userData->Skills(),
                                   [type](const auto& skill) { return skill->Type() == type && skill->IsNew(); });
    };
    Mark(Type_Notice::Skill_Active, hasNew(Type_Skill::Active));
    Mark(Type_Notice::Skill_Passive, hasNew(Type_Skill::Passive));
}

void NoticeController::CheckCostume() {
    Mark(Type_Notice::Costume_Head, CheckPurchaseEnableCostume(Type_Costume::Head));
    Mark(Type_Notice::Costume_Body, CheckPurchaseEnableCostume(Type_Costume::Body));
    Mark(Type_Notice::Costume_Etc, CheckPurchaseEnableCostume(Type_Costume::Etc));
    Mark(Type_Notice::Costume_Weapon, CheckPurchaseEnableCostume(Type_Costume::Weapon));
    Mark(Type_Notice::Costume_Shield, CheckPurchaseEnableCostume(Type_Costume::Shield));
}

bool NoticeController::CheckPurchaseEnableCostume(Type_Costume type) const {
    return std::ranges::any_of(_userData->Costumes(), [&](const auto& costume) {
        // A progress of 1 means that the condition is met in full. Owned costumes are ruled out
        // first, so a dot goes off after the purchase even though the progress may still be
        // complete.
        return costume->Type() == type && !costume->IsOwn() && costume->PurchaseProgress(*_userData) >= 1;
    });
}
