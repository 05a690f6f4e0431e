// What the player gains by the passing of time: loot, the day's tickets, play time and the offline reward.

#include "frame/bus/Requests.h"
#include "frame/define/PopupNames.h"
#include "player/UserController.h"
#include "player/controller/ModeUnlocks.h"
#include "rules/Data_Ability.h"
#include "rules/Data_Stage.h"
#include "rules/GameFormula.h"
#include "rules/Item.h"

using enum MessageID;

namespace {

// The rate bonus is added first and the buff then doubles the sum: loot of 100 with a bonus of 50
// gives 150, or 300 with the buff. Experience has a rate but no doubling, and other item types
// pass through unchanged.
BigInt WithLootBonus(const Item& loot, const Data_Ability& ability) {
    const auto raised = [&](int64_t rate, bool doubled) {
        return (loot.Value() + GameFormula::ToRateMultiple(loot.Value(), rate)) * (doubled ? 2 : 1);
    };
    switch (loot.Type()) {
        case Type_Item::Gold: return raised(ability.AddGold(), ability.IsGoldBuff());
        case Type_Item::UpgradeStone: return raised(ability.AddUpgradeStone(), ability.IsUpgradeStone());
        case Type_Item::Exp: return raised(ability.AddExp(), false);
        default: return loot.Value();
    }
}

}  // namespace

void UserController::AddTimeListeners() {
    AddPointerListener<Event_Battle_LootItemGet>(&UserController::CreditLoot);
    AddListener<Event_Time_UpdateDay>(&UserController::OnNewDay);
    AddListener<Event_Time_UpdateSecond>(&UserController::OnSecond);
    AddListener<Event_Time_UpdateMinute>([this] { _userData->UpdatePlayMinutes(); });
    AddListener<Call_User_OfflineMinute>(&UserController::OfferOfflineReward);
}

void UserController::CreditLoot(const std::shared_ptr<Item>& item) {
    // Written into the message, so that the battle's totals, which listen later, see the raised amount.
    if (_currentStage && _currentStage->StageType() == Type_Stage::Normal) {
        // Only normal stages raise the loot; in the other modes the amount stays as it was
        // dropped.
        item->SetValue(WithLootBonus(*item, *_userData->AbilityData()));
    }
    // Pumpkins are logged once the day's cap has let them in.
    if (item->Type() != Type_Item::Event_Pumpkin) SendMessage<Call_Battle_Log>(item);
    AddItem(*item);
}

void UserController::OnNewDay() {
    constexpr int TicketsPerDay = 2;
    // The day's counters are reset before the new tickets are handed out.
    _userData->ResetDay();
    for (const auto ticket : {Type_Item::Ticket_Gold, Type_Item::Ticket_UpgradeStone, Type_Item::Ticket_Dice}) {
        // Added to what is left, so unused tickets of these kinds pile up from day to day.
        AddItem(ticket, TicketsPerDay);
    }
    for (const ModeUnlock& mode : ModeUnlocks()) {
        // Modes without a ticket, or whose stage has not been cleared yet, give nothing.
        if (mode.ticket && _userData->LastClearStageIndex() >= mode.stageIndex) AddItem(*mode.ticket, TicketsPerDay);
    }

    const auto topUp = [this](Type_Item ticket, int amount) {
        // Fills up to the day's amount without stacking: with an amount of 3, a player holding 1
        // ends at 3 and one holding 5 keeps 5.
        if (_userData->GetItemValue(ticket) < amount) _userData->SetItem(ticket, amount);
    };
    topUp(Type_Item::Ticket_Event, GameDefine::Event_DayPunkinPlayCount);
    topUp(Type_Item::Ticket_PvP, GameDefine::PvP_DayPlayCount);

    SendMessage<Event_User_DayCountReset>();
    SendMessage<Call_Playfab_Save>();
}

void UserController::OnSecond() {
    // Outside play neither the play-time mission nor the advert buffs advance.
    if (!_gamePlay) return;
    AddMissionCheckCount(Type_MissionCheck::PlayTime, 1);

    bool counted = false;
    for (int buff = 0; buff < ToIndex(Type_ADBuff::Max); ++buff) {
        // Buffs that have run out are skipped, so their time does not fall below zero here.
        if (_userData->AdBuffSeconds()[buff] <= 0) continue;
        _userData->UpdateAdBuffSeconds(buff);
        counted = true;
    }
    // Sent once for all buffs, including for the second in which the last one ends.
    if (counted) SendMessage<Event_AdBuff_UpdateSecond>();
}

void UserController::OfferOfflineReward(int minutes) {
    const auto reward = _userData->GetOfflineReward(minutes);
    // No reward, no popup.
    if (!reward) return;
    for (const auto& item : reward->Items) SendMessageItemValue(item->Type());
    // The reward is passed on to the popup; this method itself adds no items.
    OpenPopup(PopupName::UIPopup_Offline, *reward);
}
