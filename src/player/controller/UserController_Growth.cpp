// Stats, the hero's level, grade options and dice power.

#include "frame/bus/Requests.h"
#include "frame/define/GameDefine.h"
#include "frame/text/TextManager.h"
#include "player/Lookup.h"
#include "player/UserController.h"
#include "rules/Data_Ability.h"
#include "rules/Data_DicePower.h"
#include "rules/GameFormula.h"

using enum MessageID;

namespace {

// The stat has to lie from Attack up to, but not including, Max. A Multiple below 1 or a negative
// Cost is refused here, before it reaches the level and balance changes in the three methods that
// use this test.
bool IsValid(const Msg_StatUp& request) {
    return request.Stat >= Type_Stat::Attack && request.Stat < Type_Stat::Max && request.Multiple > 0 &&
           request.Cost >= 0;
}

/// The guide quest that counts the levels of a stat.
std::optional<Type_GuideQuestCheck> QuestOf(Type_Stat stat) {
    switch (stat) {
        case Type_Stat::Attack: return Type_GuideQuestCheck::Attack;
        case Type_Stat::HP: return Type_GuideQuestCheck::HP;
        case Type_Stat::HPRecovery: return Type_GuideQuestCheck::HPRecovery;
        case Type_Stat::CriticalRate: return Type_GuideQuestCheck::Critical;
        // A stat without a quest counts for nothing in LevelUpStat. Hit and Avoid have quests too,
        // but those are counted in LevelUpLevelStat.
        default: return std::nullopt;
    }
}

}  // namespace

void UserController::AddGrowthListeners() {
    AddListener<Call_Battle_LevelUpStat>(&UserController::LevelUpStat);
    AddListener<Call_Battle_LevelUpLevelStat>(&UserController::LevelUpLevelStat);
    AddListener<Call_Battle_LevelStatReset>(&UserController::ResetLevelStat);
    AddListener<Call_Battle_LevelUpAwakening>(&UserController::LevelUpAwakening);
    AddListener<Call_Battle_CharacterLevelUp>(&UserController::LevelUpCharacter);
    AddListener<Event_Battle_UpdateStat>([this] { _userData->UpdateStat(); });
    AddListener<Event_Battle_MainTap_Hide>([this] { _userData->UpdateStat(); });

    AddListener<Call_User_GradeOptionSelection>([this](int index) {
        // An index that has no options is dropped before it can be stored as the selection.
        if (!_userData->GetGradeOptions(index)) return;
        _userData->SetSelectGradeOption(index);
        SendMessage<Event_GradeOption_ChangeIndex>(index);
    });
    AddListener<Call_User_GradeOptionLock>(
        [this](const Msg_GradeOption& request) { _userData->SetGradeOptionLock(request.Index, request.GradeType); });
    AddListener<Call_GradeOption_Change>(&UserController::ChangeGradeOptions);
    AddListener<Event_User_UpdateGradeOptionValue>([this] { _userData->UpdateSelectGradeOptions(); });

    AddListener<Call_DicePower_StatUpdate>(&UserController::RollDicePower);
    AddListener<Call_DicePower_StatReset>([this](int group) {
        _userData->ResetDicePowerStat(group);
        SendMessage<Event_DicePower_StatUpdate>();
    });
}

void UserController::LevelUpStat(const Msg_StatUp& request) {
    if (!IsValid(request)) return;
    // The levels left below the cap. When there are none, RequireStep turns the request down
    // before the gold is looked at.
    const int room = GameFormula::GetStatMaxLevel(request.Stat) - _userData->AbilityData()->GetStatLevel(request.Stat);
    if (!RequireStep(room > 0) || !CanAfford(Type_Item::Gold, request.Cost)) return;

    _userData->LevelUpStat(request.Stat, std::min(request.Multiple, room));
    MinusItem(Type_Item::Gold, request.Cost);
    SendMessage<Event_Battle_StatLevelUp>(request.Stat);
    if (const auto quest = QuestOf(request.Stat)) AddGuideQuestCheckCount(*quest, request.Multiple);
}

void UserController::LevelUpLevelStat(const Msg_StatUp& request) {
    // The price is one point per level, so the request's Cost is not used beyond the validity
    // test. The balance must cover the full Multiple, even if the cap later cuts it down.
    if (!IsValid(request) || !CanAfford(Type_Item::LevelUpPoint, request.Multiple)) return;
    const int room =
        GameFormula::GetLevelStatMaxLevel(request.Stat) - _userData->AbilityData()->GetLevelStatLevel(request.Stat);
    if (!RequireStep(room > 0)) return;

    // Asking for 10 levels with 4 left below the cap gives 4. The same number is charged and
    // counted for the quest, so the other 6 points stay with the player.
    const int gained = std::min(request.Multiple, room);
    _userData->LevelUpLevelStat(request.Stat, gained);
    MinusItem(Type_Item::LevelUpPoint, gained);
    SendMessage<Event_Battle_LevelStatLevelUp>(request.Stat);
    if (request.Stat == Type_Stat::Hit) AddGuideQuestCheckCount(Type_GuideQuestCheck::Hit, gained);
    if (request.Stat == Type_Stat::Avoid) AddGuideQuestCheckCount(Type_GuideQuestCheck::Avoid, gained);
}

// Takes the same course as LevelUpStat, but against the awakening cap and paid in AwakeningStone.
// Only CriticalRate has a quest here, and it moves the same Critical counter as the gold upgrade
// does.
void UserController::LevelUpAwakening(const Msg_StatUp& request) {
    if (!IsValid(request)) return;
    const int room = GameFormula::GetAwakeningStatMaxLevel(request.Stat) -
                     _userData->AbilityData()->GetAwakeningStatLevel(request.Stat);
    if (!RequireStep(room > 0) || !CanAfford(Type_Item::AwakeningStone, request.Cost)) return;

    _userData->LevelUpAwakeningStat(request.Stat, std::min(request.Multiple, room));
    MinusItem(Type_Item::AwakeningStone, request.Cost);
    SendMessage<Event_Battle_AwakeningStatLevelUp>(request.Stat);
    if (request.Stat == Type_Stat::CriticalRate) {
        AddGuideQuestCheckCount(Type_GuideQuestCheck::Critical, request.Multiple);
    }
}

void UserController::ResetLevelStat() {
    // Tested before anything changes, so a player short of diamonds keeps the levels already
    // placed.
    if (_userData->GetItemValue(Type_Item::Diamond) < GameDefine::LevelUpPointResetCost) {
        ShowToast(TextManager::Text_Toast_DiaLack);
        return;
    }
    MinusItem(Type_Item::Diamond, GameDefine::LevelUpPointResetCost);
    _userData->ResetLevelStat();
    // The reset hands points back inside the user data and not through AddItem, so their new
    // balance has to be announced here.
    SendMessageItemValue(Type_Item::LevelUpPoint);
    SendMessage<Event_Battle_LevelStatReset>();
}

void UserController::LevelUpCharacter() {
    const bool levelled = _userData->LevelUp();
    if (levelled) {
        // The points for the new level are added within LevelUp, so the changed balance is sent
        // out separately.
        SendMessageItemValue(Type_Item::LevelUpPoint);
        if (_userData->CheckSkillUnlock()) SendMessage<Event_Skill_Unlock>();
        const int level = _userData->Level();
        // Equality makes each notice appear on the level-up that lands on that level and not on
        // later ones. If both features opened at the same level, only the dice power notice would
        // be shown.
        if (level == GameFormula::GetDicePowerLockLevel(0)) {
            ShowNotice(TextManager::GetText(TextManager::Text_Msg_OpenDicePower));
        } else if (level == GameDefine::Lock_PvP_NeedLevel) {
            ShowNotice(TextManager::GetText(TextManager::Text_Msg_OpenPvP));
        }
    }
    // A refused level-up still brings a LevelUp quest up to the level the hero has.
    AddGuideQuestCheckCount(Type_GuideQuestCheck::LevelUp, _userData->Level());
    // Sent for a refused level-up as well; the flag tells listeners which of the two it was.
    SendMessage<Event_Battle_CharacterLevelUp>(levelled);
}

void UserController::ChangeGradeOptions(const Msg_GradeOption& request) {
    const auto& lines = request.ChangeGrades;
    // The line numbers come from the request and are cast to grades unchecked, so each must prove
    // to have a stat under this index before it is changed.
    const auto exists = [&](int line) {
        return _userData->GetGradeOptionStat(request.Index, static_cast<Type_Grade>(line)) != nullptr;
    };
    // There is no price for more lines than the grade has opened.
    const int cost = GameFormula::GetGradeOptionCost(static_cast<int>(lines.size()), ToIndex(_userData->Grade()));
    // TryPay is last because it takes the dice, so one line that does not exist refuses the whole
    // request free of charge. A cost of zero or less is a refusal too, not a free change.
    if (cost <= 0 || !std::ranges::all_of(lines, exists) || !TryPay(Type_Item::Dice, cost)) return;

    for (const int line : lines) _userData->ChangeGradeOptions(request.Index, line);
    SendMessage<Event_GradeOption_ChangeComplete>();
}

void UserController::RollDicePower(int group) {
    const Data_DicePower& dice = *_userData->DicePowerData();
    // The group number is checked against the list first, so that IsMaxLevel and GetCount are not
    // asked about a group that does not exist.
    if (!ElementAt(dice.DicePowers(), group) || !RequireStep(!dice.IsMaxLevel(group))) return;
    // The price depends on the group's present count, so it is worked out before the roll below
    // updates the group.
    if (!TryPay(Type_Item::Dice, GameFormula::GetDicePowerCost(group, dice.GetCount(group)))) return;

    Msg_DicePower roll;
    // The call fills in the stat and value of the roll through its arguments, so the message that
    // carries them has to come after it.
    _userData->UpdateDicePowerStat(group, roll.DicePowerStat, roll.Value);
    SendMessage<Event_DicePower_StatUpdateValue>(roll);
    SendMessage<Event_DicePower_StatUpdate>();
}
