/*
 * Runs the arena lobby and its token shop. For a player below the needed level SetData shows the
 * lock and stops; otherwise it sends the init message, asks for the opponent slots and selects the
 * battle tab. A trade button looks up its own table row and sends that row on when the player can
 * pay.
 */
#include "screens/content/pvp/UIPopupPvP.h"

#include "frame/Analytics.h"
#include "frame/define/ConstantSets.h"
#include "rules/Data_Rank.h"
#include "tables/PvPTrade.h"
#include "ui/base/Screen.h"

using enum MessageID;

UIPopupPvP::UIPopupPvP() : UIBoard(Name_ScoreBoard::PvP, "UIPvPRankInfo") {}

void UIPopupPvP::SetData(const std::any&) {
    const bool locked = UserData()->Level() < GameDefine::Lock_PvP_NeedLevel;
    ::SetActive(_pvpLock, locked);
    if (locked)
        return _pvpLockInfo->SetText(
            Format(TextManager::GetText(TextManager::Text_LevelLock), GameDefine::Lock_PvP_NeedLevel));

    SendMessage<Event_PvP_Init>();
    // The exchange hands over the flag and clears it, so entering a fight forces one update at the
    // next opening that is not locked, and later ones pass false.
    SendMessage<Call_PlayFab_UpdatePvPSlot>(std::exchange(_forceUpdate, false));
    SendMessage<Event_PvPUI_SelectionTap>(Type_PvPTab::Battle);
}

// A score of zero keeps a player off the board.
bool UIPopupPvP::IsListed(const Data_Rank& entry) const { return entry.Score() > 0; }

void UIPopupPvP::AddMessageListener() {
    UIBoard::AddMessageListener();
    AddListener<Call_Battle_EnterPvP>([this] { _forceUpdate = true; });
}

int UIPopupPvP::TradeCount() { return Table::PvPTrade::CountEntities(); }

void UIPopupPvP_HelpButton::OnClickImpl() {
    SendMessage<Call_Popup_Ok>({.Title = TextManager::GetText(TextManager::Text_PvPHelp),
                                .Content = TextManager::GetText(TextManager::Text_MsgHelp_PvP),
                                .TextAlignmentOptions = TextAlignment::Left});
}

void UIPopupPvP_TradeButton::AwakeImpl() {
    UIBaseButton::AwakeImpl();
    _tradeTable = Table::PvPTrade::TryGetEntity(_tradeID);
    // An id without a row hides the button, and the click checks the pointer again before using
    // it.
    if (!_tradeTable) return SetActive(false);
    ShowOffer(_tradeTable->item, Type_Item::PvPToken, _tradeTable->price);
}

void UIPopupPvP_TradeButton::OnClickImpl() {
    if (!_tradeTable || !CanPay(Type_Item::PvPToken, _tradeTable->price)) return;
    Analytics::DesignEvent(Format("PvPTrade:{0}", _tradeTable->Index));
    SendMessage<Call_PvPShop_Trade>(_tradeTable);
}
