/*
 * Fills the opponent slots of a duel lobby and limits how often new opponents are drawn. A refresh
 * sends the request for a draw, which also resets the slots. The answer gives each slot an ID, a
 * name and points by its index, and the slot then requests that player's record. The matching
 * record fills the card, and the loading cover goes shortly after.
 */
#include "screens/content/pvp/UIPopupPvP_Opponents.h"

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Wait.h"
#include "ui/base/Screen.h"

using enum MessageID;

void UIpopupPvP_OtherSlot::AddMessageListener() {
    AddListener<Event_PvP_Init>(&UIpopupPvP_OtherSlot::Reset);
    AddListener<Call_PlayFab_UpdatePvPSlot>(&UIpopupPvP_OtherSlot::Reset);
    AddListener<Event_PlayFab_UpdatePvPSlot>(&UIpopupPvP_OtherSlot::TakeOpponent);
    AddListener<Event_PlayFab_GetUserPvPData>(&UIpopupPvP_OtherSlot::ShowOpponent);
}

void UIpopupPvP_OtherSlot::OnClickImpl() {
    // Null until the record has arrived, so earlier clicks do nothing.
    if (_otherData) OpenPopup(PopupName::UIPopup_PvPReady, _otherData);
}

void UIpopupPvP_OtherSlot::Reset() {
    ::SetActive(_loading, true);
    _playfabID.clear();
    _drawnPoint = 0;
    _otherData = nullptr;
    // An uncovering still pending from the former opponent would otherwise lift the cover while
    // the next one loads.
    _loadingEnd.CancelAll();
}

void UIpopupPvP_OtherSlot::TakeOpponent(const Msg_PvPOtherInfo& draw) {
    Reset();
    // With two IDs drawn, slots 0 and 1 are shown and slot 2 is hidden.
    const bool drawn = _index < std::ssize(draw.PlayfabIDs);
    SetActive(drawn);
    if (!drawn) return;
    _playfabID = draw.PlayfabIDs[_index];
    _displayName = draw.DisplayName.at(_index);
    _drawnPoint = draw.Values.at(_index);
    SendMessage<Call_PlayFab_GetUserPvPData>(_playfabID);
}

void UIpopupPvP_OtherSlot::ShowOpponent(const std::shared_ptr<Data_User>& record) {
    if (!record) return;
    if (record->PlayFabID().empty()) return Log::Error("GetUserPvPData:" + _playfabID);
    // Every slot hears every record and takes only the one it asked for. This also drops a late
    // answer for an opponent from an earlier draw.
    if (record->PlayFabID() != _playfabID) return;

    _otherData = record;
    // The name and points of the draw replace those in the record, so the ready screen opened with
    // it gets the same values as this card.
    _otherData->SetUserName(_displayName);
    _otherData->SetPvPPoint(_drawnPoint);
    _point->SetText(std::to_string(_drawnPoint));
    _name->SetText(_otherData->Name());
    _userCard->SetUserData(_otherData);
    _loadingEnd.Restart(EndLoading());
}

// The card's pictures arrive under the cover.
Task<> UIpopupPvP_OtherSlot::EndLoading() {
    constexpr int CoverMilliseconds = 500;
    co_await Delay(CoverMilliseconds);
    ::SetActive(_loading, false);
}

void UIPopupPvP_RefreshButton::AwakeImpl() {
    UIBaseButton::AwakeImpl();
    _checkDateTime = UtcNow();
    SetCooldown(0);
}

void UIPopupPvP_RefreshButton::AddMessageListener() {
    AddListener<Event_PvP_Init>([this] {
        // Takes the time away off the seconds left: 20 left and 7.6 seconds away give 13. After 30
        // seconds the result is -10, which the clamp turns into 0. A clock set back cannot push it
        // above the full delay.
        const double left = _checkSecond - std::trunc(UtcNow().SecondsSince(_checkDateTime));
        SetCooldown(TruncToInt(std::clamp<double>(left, 0, GameDefine::PvP_SlotUpdateDelaySeconds)));
    });
}

// Marks the moment at which the stored seconds were still right, for the subtraction on the next
// opening.
void UIPopupPvP_RefreshButton::OnDisable() { _checkDateTime = UtcNow(); }

void UIPopupPvP_RefreshButton::OnClickImpl() {
    if (_checkSecond > 0) return ShowToast(TextManager::Text_Toast_PvPRefreshDelay);
    _checkDateTime = UtcNow();
    SetCooldown(GameDefine::PvP_SlotUpdateDelaySeconds);
    SendMessage<Call_PlayFab_UpdatePvPSlot>(true);
}

void UIPopupPvP_RefreshButton::Update() {
    if (_checkSecond <= 0) return;
    _second += Time::DeltaTime();
    if (_second > 1) SetCooldown(_checkSecond - 1);
}

void UIPopupPvP_RefreshButton::SetCooldown(int seconds) {
    _checkSecond = seconds;
    _second = 0;
    ::SetActive(_enable, seconds <= 0);
    ::SetActive(_disable, seconds > 0);
    _seconds->SetText(std::to_string(seconds));
}
