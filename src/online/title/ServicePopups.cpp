/*
 * Fills the save conflict and advert popups and handles the clicks on the exit, review and save
 * conflict buttons. SetData takes its value as a std::any that must hold exactly the expected
 * type, or any_cast throws.
 */
#include "online/title/ServicePopups.h"

#include "engine/Device.h"
#include "engine/Numbers.h"
#include "engine/Preferences.h"
#include "frame/GameUtil.h"
#include "online/advert/CardAdClient.h"
#include "ui/base/Screen.h"

namespace {

std::string LocalTimeText(const std::string& stored) {
    const auto time = DateTime::TryParse(stored);
    return time ? time->ToLocal().ToString() : "-";
}

}  // namespace

void UIPopupExit_QuitButton::OnClickImpl() {
    // Time stops before the save is requested, and the quitting itself is left to the handler of
    // that message.
    Time::SetTimeScale(0);
    SendMessage<MessageID::Call_Playfab_Save_Quit>();
}

void UIPopupExit_ReviewButton::OnClickImpl() {
    SendMessage<MessageID::Event_GameReview>();
    GameUtil::GotoStore();
    ClosePopup(PopupName::UIPopup_Review);
}

void UIPopup_SaveDiff::SetData(const std::any& data) {
    _serverTime->SetText(LocalTimeText(std::any_cast<std::string>(data)));
    // A device that has never uploaded may still have a save of its own.
    const std::string uploaded = Prefs().GetString(GameDefine::SaveKey_SaveServerTime());
    _localTime->SetText(LocalTimeText(uploaded.empty() ? Prefs().GetString(GameDefine::SaveKey_SaveTime()) : uploaded));
}

void UIPopup_SaveDiff_LoadButton::OnClickImpl() {
    // The start-up waits behind this popup, so the load is requested from the answer's callback
    // and not from the click itself.
    AskYesNo(TextManager::GetText(TextManager::Text_Msg_SaveFileOverlap), [] {
        ClosePopup(PopupName::UIPopup_SaveDiff);
        MessageManager::SendMessage<MessageID::Call_Playfab_UserDataLoad>();
    });
}

void UIPopup_SaveDiff_ExitButton::OnClickImpl() { Device::Current().system.Quit(); }

void UIPopup_Advert::SetData(const std::any& data) {
    _card = std::any_cast<std::shared_ptr<const AdvertCard>>(data);
    Update();
}

void UIPopup_Advert::Update() {
    constexpr int Text_AdvertWait = 23020;
    constexpr int Text_AdvertDone = 23021;
    // There is nothing to draw until SetData has brought a card.
    if (!_card) return;
    // Must precede the text below, which picks its wording by _watched.
    Write_watched(_card->IsWatched());
    // The bar fills as the time runs out: with a quarter of Seconds left it stands at 0.75. The
    // label rounds up, so 0.2 seconds left still shows as 1.
    _progress->SetValue(1 - _card->SecondsLeft / AdvertCard::Seconds);
    _timeLeft->SetText(
        Format(TextManager::GetText(_watched ? Text_AdvertDone : Text_AdvertWait), CeilToInt(_card->SecondsLeft)));
}
