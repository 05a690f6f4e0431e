// Gacha draws, and all else that an advert pays for.

#include "frame/bus/Requests.h"
#include "frame/define/GameDefine.h"
#include "frame/define/PopupNames.h"
#include "frame/text/TextManager.h"
#include "player/Lookup.h"
#include "player/UserController.h"
#include "rules/Data_Gacha.h"
#include "rules/Item.h"
#include "tables/GachaGroup.h"
#include "tables/Shop.h"

using enum MessageID;

namespace {

/// What counts the draws of one kind of gacha.
struct DrawCounters {
    std::optional<Type_GuideQuestCheck> quest;
    std::optional<Type_MissionCheck> mission;
};

DrawCounters CountersOf(Type_Gacha type) {
    switch (type) {
        case Type_Gacha::Sword: return {Type_GuideQuestCheck::GachaSword, Type_MissionCheck::WeaponGacha};
        case Type_Gacha::Shield: return {Type_GuideQuestCheck::GachaShield, Type_MissionCheck::AccessoryGacha};
        case Type_Gacha::Ring: return {.quest = Type_GuideQuestCheck::GachaRing};
        // Skill and Artifact draws feed the same mission counter and no guide quest.
        case Type_Gacha::Skill:
        case Type_Gacha::Artifact: return {.mission = Type_MissionCheck::SkillGacha};
        default: return {};
    }
}

}  // namespace

void UserController::AddGachaListeners() {
    AddListener<Call_Gacha_Play>(&UserController::PlayGacha);
    AddListener<Call_Gacha_LevelReward>(&UserController::ClaimGachaLevelReward);
    AddListener<Call_AdBuff>(&UserController::StartAdBuff);
    AddPointerListener<Call_Shop_PurchaseFreeItem>(&UserController::ClaimFreeProduct);
}

void UserController::WatchAdvert(std::string name, std::function<void()> reward) {
    // The callback runs later, outside this call, and uses the controller, so it is wrapped in
    // WhileAlive before it is handed over.
    SendMessage<Call_AD>({.ADName = std::move(name), .Callback = WhileAlive(std::move(reward))});
}

// Called from inside the reward callbacks, so an advert counts only once its reward is due.
void UserController::CountAdvert() {
    AddMissionCheckCount(Type_MissionCheck::AdPlay, 1);
    AddGuideQuestCheckCount(Type_GuideQuestCheck::Ads, 1);
}

void UserController::PlayGacha(const Msg_GachaRequest& request) {
    // One row can serve several kinds of gacha, so it is found by searching its list of types and
    // not by an index.
    const auto* group = Table::GachaGroup::FindEntity(
        [&](const Table::GachaGroup& row) { return Contains(row.gacha_types, ToIndex(request.GachaType)); });
    const auto gacha = _userData->GetGachaData(request.GachaType);
    // A count below 1 is refused here, before it can turn the ticket test or the diamond price
    // into zero or a negative amount.
    if (!group || !gacha || request.Count < 1) return;

    if (request.Ad) {
        if (!_userData->IsFreeGachaPlay(request.GachaType)) return;
        // The free draw is used up inside the callback, not when the advert is asked for. The
        // request is captured by value, because the reference it came in by may be gone by then.
        WatchAdvert("gacha", [this, request, gacha] {
            _userData->FreeGachaPlay(request.GachaType);
            CountAdvert();
            Gacha(request, *gacha);
        });
        return;
    }

    const auto ticket = static_cast<Type_Item>(group->gacha_itemtype);
    // Tickets are used first, one per draw, but only if they cover the whole request; they are not
    // mixed with diamonds. With 7 tickets, 10 draws and a price of 50 each, the tickets stay and
    // 500 diamonds are taken.
    const BigInt diamonds = BigInt(request.Count) * group->cost_per_dia;
    if (_userData->GetItemValue(ticket) >= request.Count) {
        MinusItem(ticket, request.Count);
    } else if (_userData->GetItemValue(Type_Item::Diamond) >= diamonds) {
        MinusItem(Type_Item::Diamond, diamonds);
    } else {
        SendMessage<Event_Gacha_Cancel>();
        ShowToast(TextManager::Text_Toast_DiaLack);
        return;
    }
    Gacha(request, *gacha);
}

// The shared end of paid and advert draws, called once the payment or the free draw has been
// settled. It draws, stores the gacha's progress, adds what was drawn, and then handles the
// counters, the result window and the save.
void UserController::Gacha(const Msg_GachaRequest& request, Data_Gacha& gacha) {
    const Msg_GachaResult result{request, request.GachaType, gacha.Gacha(request.Count)};
    _userData->UpdateGachaInfo(gacha);
    switch (request.GachaType) {
        case Type_Gacha::Skill: _userData->AddSkills(result.ItemIndexes); break;
        case Type_Gacha::Artifact: _userData->AddArtifacts(result.ItemIndexes); break;
        case Type_Gacha::Pet: _userData->AddPet(result.ItemIndexes); break;
        // Every kind not named above yields equipment, so a new kind of gacha with other contents
        // needs its own case here.
        default: _userData->AddEquipments(result.ItemIndexes);
    }

    const DrawCounters counters = CountersOf(request.GachaType);
    if (counters.quest) AddGuideQuestCheckCount(*counters.quest, request.Count);
    OpenPopup(PopupName::UIPopup_GachaResult, result);
    SendMessage<Event_Gacha_Play>(result);
    if (counters.mission) AddMissionCheckCount(*counters.mission, request.Count);
    SendMessage<Call_Playfab_Save>();
}

void UserController::ClaimGachaLevelReward(Type_Gacha type) {
    auto rewards = _userData->GetGachaLevelReward(type);
    if (rewards.empty()) {
        ShowToast(TextManager::Text_Toast_NoneGachaReward);
        return;
    }
    ShowReward(std::move(rewards));
    SendMessage<Event_Gacha_LevelReward>();
}

void UserController::StartAdBuff(Type_ADBuff buff) {
    // Checked before the advert starts, so the player is not made to watch one for a buff that
    // cannot be taken.
    if (!_userData->IsEnableAdBuff(buff)) return;
    WatchAdvert("buff", [this, buff] {
        CountAdvert();
        _userData->AddADBuffSecond(buff, GameDefine::AdBuffSeconds);
        SendMessage<Event_AdBuff_Apply>();
    });
}

void UserController::ClaimFreeProduct(const Table::Shop& row) {
    if (!_userData->IsFreeShopProductReady(row)) return;
    // The row is held by reference while an advert runs, so it has to be one that outlives this
    // call, such as a row of the loaded table, and not a temporary.
    const auto claim = [this, &row] {
        _userData->GetFreeShopProduct(row);
        // Only the first product of the row is granted, and at() throws if the row has none.
        AddItem_RewardPopup(Item(row.product.at(0)));
        SendMessage<Event_Shop_PurchaseFreeItemComplete>();
    };
    // The two price types exclude each other, so the claim runs at most once per call. A row with
    // another price type gives nothing.
    if (row.price_type == ToIndex(Type_ShopPrice::AD)) {
        WatchAdvert("dia", [this, claim] {
            CountAdvert();
            claim();
        });
    }
    if (row.price_type == ToIndex(Type_ShopPrice::Free)) claim();
}
