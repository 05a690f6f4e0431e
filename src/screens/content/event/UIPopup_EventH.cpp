/*
 * Shows the seasonal event's end, today's pumpkins and the trade offers, and lets the player
 * enter. Counts come from the user data, while the event's state is requested with Ask and has a
 * default for a missing answer. Entering and trading are checked here and then sent as messages; a
 * trade button redraws its limit when the trade message comes back.
 */
#include "screens/content/event/UIPopup_EventH.h"

#include "frame/define/ConstantSets.h"
#include "tables/EventTrade.h"
#include "ui/base/Screen.h"

using enum MessageID;

void UIPopup_EventH::OnEnable() {
    // The fallback keeps the separator, so that there can be a second part; ends.at(1) throws
    // without one.
    const auto ends = Split(Ask<Get_Event_Halloween_EndTime>().value_or("|"), '|');
    _endTimeInfo->SetText(Format(TextManager::GetText(TextManager::Text_MsgHelp_EventEndInfo), ends.at(0), ends.at(1)));
}

int UIPopup_EventH::TradeCount() { return Table::EventTrade::CountEntities(); }

void UIPopup_EventH_Info::AddMessageListener() {
    AddListener<Event_User_ItemValueUpdate>([this](const std::shared_ptr<Item>& item) {
        // A hidden panel skips the update and catches up in OnEnable.
        if (IsEnabled() && item->Type() == Type_Item::Event_Pumpkin) UpdateInfo();
    });
}

void UIPopup_EventH_Info::UpdateInfo() {
    const int gathered = UserData()->Event_DayPunkinCount();
    // The cast keeps the fraction: 50 of 200 gives 0.25.
    _itemSlider->SetValue(static_cast<float>(gathered) / GameDefine::MaxEvent_PumpkinCount);
    _itemCount->SetText(Format("{0} / {1}", gathered, GameDefine::MaxEvent_PumpkinCount));
}

UIPopup_EventH_Play::UIPopup_EventH_Play() : UIBoard(Name_ScoreBoard::Event, "UIEventHRankInfo") {}

void UIPopup_EventH_EnterButton::OnClickImpl() {
    if (!Ask<Get_Event_Halloween_Enable>().value_or(false)) return ShowToast(TextManager::Text_Toast_EventEnd);
    const auto enter = [] { MessageManager::SendMessage<Call_Battle_EnterEventCheck>(); };
    // The cap does not bar the entrance: a player who has reached it is asked first, and enters on
    // a yes.
    if (UserData()->Event_DayPunkinCount() < GameDefine::MaxEvent_PumpkinCount) return enter();
    AskYesNo(TextManager::GetText(TextManager::Text_Msg_EventLimit), enter);
}

void UIPopup_EventH_RewardInfoButton::OnClickImpl() { OpenPopup(PopupName::UIPopup_EventRewardInfo); }

void UIPopup_EventH_TradeButton::AwakeImpl() {
    UIBaseButton::AwakeImpl();
    _tradeTable = Table::EventTrade::TryGetEntity(_tradeID);
    // An id without a row hides the offer. The table then stays null, which the click and
    // UpdateLimit test for.
    if (!_tradeTable) return SetActive(false);
    ShowOffer(_tradeTable->item, Type_Item::Event_Pumpkin, _tradeTable->price);
}

void UIPopup_EventH_TradeButton::AddMessageListener() {
    AddListener<Event_Event_Halloween_Trade>(&UIPopup_EventH_TradeButton::UpdateLimit);
}

void UIPopup_EventH_TradeButton::OnClickImpl() {
    if (!_tradeTable) return;
    // With no answer the shop counts as open, while the entrance counts as closed.
    if (!Ask<Get_Event_Halloween_ShopEnable>().value_or(true)) return ShowToast(TextManager::Text_Toast_EventEnd);
    if (CanPay(Type_Item::Event_Pumpkin, _tradeTable->price)) SendMessage<Call_Event_Halloween_Trade>(_tradeTable);
}

void UIPopup_EventH_TradeButton::UpdateLimit() {
    if (!_tradeTable) return;
    const int made = UserData()->Event_PunkinTradeLimit().at(_tradeTable->Index);
    _limit->SetText(Format("{0} / {1}", made, _tradeTable->limit_count));
    SetButtonInteractable(UserData()->IsEventItemTradeEnable(*_tradeTable));
}
