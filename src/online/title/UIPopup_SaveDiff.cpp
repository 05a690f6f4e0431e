/*
 * Shows the cloud save's time beside this device's own, and lets the player load the cloud save or
 * quit.
 */
#include "online/title/UIPopup_SaveDiff.h"

#include "engine/Device.h"
#include "engine/Preferences.h"
#include "ui/base/Screen.h"

namespace {

// Text that does not parse as a time becomes a dash, so the label still shows something.
std::string LocalTimeText(const std::string& stored) {
    const auto time = DateTime::TryParse(stored);
    return time ? time->ToLocal().ToString() : "-";
}

}  // namespace

void UIPopup_SaveDiff::SetData(const std::any& data) {
    _serverTime->SetText(LocalTimeText(std::any_cast<std::string>(data)));
    // A device that has never uploaded may still have a save of its own.
    const std::string uploaded = Prefs().GetString(GameDefine::SaveKey_SaveServerTime());
    _localTime->SetText(LocalTimeText(uploaded.empty() ? Prefs().GetString(GameDefine::SaveKey_SaveTime()) : uploaded));
}

void UIPopup_SaveDiff_LoadButton::OnClickImpl() {
    // The tap alone loads nothing: the callback closes this popup and then asks for the cloud
    // data.
    AskYesNo(TextManager::GetText(TextManager::Text_Msg_SaveFileOverlap), [] {
        ClosePopup(PopupName::UIPopup_SaveDiff);
        MessageManager::SendMessage<MessageID::Call_Playfab_UserDataLoad>();
    });
}

void UIPopup_SaveDiff_ExitButton::OnClickImpl() { Device::Current().system.Quit(); }
