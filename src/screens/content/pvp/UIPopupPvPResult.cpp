/*
 * Shows a duel's verdict for a moment, then both players' results and the reward, and announces
 * the end of the duel when the result is closed.
 */
#include "screens/content/pvp/UIPopupPvPResult.h"

#include "engine/Wait.h"
#include "ui/base/Screen.h"

Task<> UIPopupPvPVerdict::CloseSoon() {
    constexpr int ShownMilliseconds = 1400;
    co_await Delay(ShownMilliseconds);
    ClosePopup(Name());
}

void UIPopupPvPResult_UserInfo::Set(const std::shared_ptr<Data_User>& record, bool win, bool own) {
    ::SetActive(_win, win);
    ::SetActive(_lose, !win);
    _userCard->SetUserData(record);
    _name->SetText(record->Name());
    _point->SetText(std::to_string(record->PvPPoint()));
    // Only the player's own side shows a gain, which differs for a win and a loss. The other
    // side's text is cleared.
    _plusPoint->SetText(own ? Format("+{0}", win ? GameDefine::PvP_BattleWinPoint : GameDefine::PvP_BattleLosePoint)
                            : "");
}

void UIPopupPvPResult::SetData(const std::any& data) {
    const auto& fight = std::any_cast<const Msg_PvP&>(data);
    // One flag serves both sides, the opponent's being its opposite, so exactly one of them shows
    // the win.
    _myInfo->Set(fight.MyData, fight.MyBattleResultWin, true);
    _otherInfo->Set(fight.OtherData, !fight.MyBattleResultWin, false);
    _reward->Set(Type_Item::PvPToken, 0, GameDefine::PvP_BattleReward);
    _reward->Show(0);
}

void UIPopupPvPResult_CloseButton::OnClickImpl() {
    SendMessage<MessageID::Event_Battle_PvPEnd>();
    ClosePopup(PopupName::UIPopup_PvPResult);
}
