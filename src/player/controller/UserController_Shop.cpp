// Purchases, game passes and trades.

#include "frame/bus/Requests.h"
#include "frame/text/Extension_Text.h"
#include "frame/text/TextManager.h"
#include "player/Lookup.h"
#include "player/UserController.h"
#include "rules/Data_GamePass.h"
#include "rules/GameFormula.h"
#include "rules/Item.h"
#include "rules/SaturatingAdd.h"
#include "tables/EventTrade.h"
#include "tables/PvPTrade.h"
#include "tables/Shop.h"

using enum MessageID;

void UserController::AddShopListeners() {
    AddPointerListener<Event_PlayFab_BuyComplete>(&UserController::OnBuyComplete);
    AddPointerListener<Call_Shop_PurchaseMileageItem>(&UserController::PurchaseMileageItem);
    AddListener<Call_GamePass_Reward>(&UserController::ClaimPassReward);
    AddListener<Call_GamePass_RewardAll>(&UserController::ClaimAllPassRewards);
    AddListener<Call_Trade_TradeItem>(&UserController::TradeItem);
    AddPointerListener<Call_Event_Halloween_Trade>(&UserController::TradeEventItem);
    AddPointerListener<Call_PvPShop_Trade>(&UserController::TradePvPItem);
}

/// The goods wait in the inbox.
void UserController::OnBuyComplete(const Table::Shop& row) {
    // The saturating sum keeps the counter at its limit instead of overflowing.
    _userData->SetInboxCount(SaturatingAdd(_userData->InboxCount(), 1));
    _userData->PurchaseShopItem(row);
    if (row.product_type == ToIndex(Type_ShopProduct::Resource)) _userData->PurchaseShopResourceItem(row);
    SendMessage<Event_User_BuyComplete>();
}

void UserController::PurchaseMileageItem(const Table::Shop& row) {
    // Rows that are sold for money have no item price.
    const Item price(row.price_item);
    // Checked before anything is charged, which also makes the front() below valid.
    if (price.Value() <= 0 || row.product.empty()) return;
    if (_userData->GetItemValue(price.Type()) < price.Value()) {
        ShowLackToast(Type_Item::Mileage);
        return;
    }
    // Only the first entry of the product list is handed out.
    MinusItem(price.Type(), price.Value());
    AddItem_RewardPopup(Item(row.product.front()));
    SendMessage<Call_Playfab_Save>();
}

// Each pass has a free track and a paid one, and both are claimed strictly in order. If step 4 was
// the last one claimed, step 5 pays, step 7 shows a toast, and step 4 again pays nothing.
void UserController::ClaimPassReward(const Msg_GamePass& request) {
    const auto& [pass, step, normal] = request;
    // The step comes from the message, so its range is checked before it is used to look up a
    // reward.
    if (!pass || step < 0 || step >= pass->Count() || !pass->CheckEnableItem(step)) return;

    const int next = (normal ? pass->NormalRewardIndex() : pass->PassRewardIndex()) + 1;
    // The free track is open to everyone, the paid one only while the pass is enabled. A request
    // on a closed track falls through all the branches without a toast, yet the rewarded event is
    // still sent.
    const bool trackOpen = normal || pass->IsPassEnable();
    if (trackOpen && step > next) {
        ShowToast(TextManager::Text_Toast_GamePassReward);
    } else if (normal && step == next) {
        _userData->SetGamePass_NormalRewardCheck(pass->Type(), step);
        AddItem_RewardPopup(*pass->GetNormalRewardItem(step));
    } else if (trackOpen && step == next) {
        // The index is moved forward together with the reward, so that repeating the request finds
        // step below next.
        _userData->SetGamePass_PassRewardCheck(pass->Type(), step);
        AddItem_RewardPopup(*pass->GetPassRewardItem(step));
    }
    SendMessage<Event_GamePass_Rewarded>();
}

void UserController::ClaimAllPassRewards() {
    // Passes pay only diamonds.
    Item total(Type_Item::Diamond, 0, 0);
    // Tracks whether a reward was found at all, independently of the total's value.
    bool any = false;
    for (const auto& pass : _userData->GamePassInfos()) {
        for (const auto& reward : pass->GetEnableAllReward()) {
            total.AddValue(reward->Value());
            any = true;
        }
    }
    if (!any) {
        ShowToast(TextManager::Text_Toast_GamePassRewardAll);
        return;
    }
    AddItem_RewardPopup(total);
    // Marks everything as claimed only after the loop has read the claimable rewards from the
    // passes.
    _userData->SetGamePass_AllReward();
    SendMessage<Event_GamePass_RewardedAll>();
}

void UserController::TradeItem(const Msg_ItemTrade& trade) {
    const auto [from, to] = trade;
    // Both item types are checked before TryPay, so that a trade with an unknown type on either
    // side costs nothing.
    if (!IsKnownItem(from, 0) || !IsKnownItem(to, 0) || !TryPay(from, GameFormula::GetTradeCost(from, to))) return;
    AddItem_RewardPopup(Item(to, 0, GameFormula::GetTradeAmount(to)));
}

void UserController::TradeEventItem(const Table::EventTrade& row) {
    // The trade's own condition comes first, because TryPay already takes the pumpkins.
    // TradeEventItem then records the trade before the item is given.
    if (!_userData->IsEventItemTradeEnable(row) || !TryPay(Type_Item::Event_Pumpkin, row.price)) return;
    _userData->TradeEventItem(row);
    AddItem_RewardPopup(Item(row.item));
    SendMessage<Event_Event_Halloween_Trade>();
}

void UserController::TradePvPItem(const Table::PvPTrade& row) {
    // No condition besides the price applies here.
    if (TryPay(Type_Item::PvPToken, row.price)) AddItem_RewardPopup(Item(row.item));
}
