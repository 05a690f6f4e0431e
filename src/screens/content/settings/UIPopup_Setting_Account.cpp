/*
 * Runs the account part of the settings: saving by hand, showing the account's kind, logging out
 * and writing to support. The save button combines a time stamp for its cool-down with a flag for
 * an unconfirmed upload. The account panels choose their visible part from the stored login type.
 * Both support buttons build a text and pass it to one mail routine, which falls back to the
 * clipboard.
 */
#include "screens/content/settings/UIPopup_Setting_Account.h"

#include <QUrl>

#include "engine/Device.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "frame/format/Strings.h"
#include "frame/settings/AppSettings.h"
#include "frame/settings/SettingManager.h"
#include "ui/base/Screen.h"

using enum MessageID;

namespace {

Type_Login LoginType() { return static_cast<Type_Login>(Prefs().GetInt(GameDefine::SaveKey_Login_Type)); }

// Keeps characters with a meaning in an address from breaking it up: "a&b" becomes "a%26b", where
// a bare & would end the mail's body.
std::string EscapeUrl(const std::string& text) {
    return QUrl::toPercentEncoding(QString::fromStdString(text)).toStdString();
}

/// A mail is plain text: the table's line breaks become the mail's own.
std::string MailText(int id) {
    return QString::fromStdString(TextManager::GetText(id)).replace("<br>", "\n").toStdString();
}

// Expects the body as plain text with real line breaks, while the subject is a text ID. Both are
// escaped here, so callers must not escape them.
void OpenSupportMail(int subject, const std::string& body) {
    OperatingSystem& system = Device::Current().system;
    const std::string& address = AppSettings::Current().SupportAddress;
    const bool taken = system.OpenUrl(
        fmt::format("mailto:{}?subject={}&body={}", address, EscapeUrl(MailText(subject)), EscapeUrl(body)));
    // A desktop hands the address to a launcher, which may find no mail program to answer. Then, as where nothing took
    // it at all, the player still learns where to write.
    if (taken && system.GetPlatform() != Platform::Desktop) return;
    system.CopyToClipboard(address);
    ShowNotice(Format(TextManager::GetText(TextManager::Text_Mail_NoApp), address));
}

}  // namespace

void UIPopup_Setting_SaveButton::AddMessageListener() {
    AddListener<Event_PlayFab_Save>([this] {
        // Confirmations of other saves come by the same event. The flag limits the toast to a save
        // asked for here and is cleared with it, so it shows once.
        if (std::exchange(_send, false)) ShowToast(TextManager::Text_Toast_Saved);
    });
}

void UIPopup_Setting_SaveButton::OnClickImpl() {
    // A click while the last upload is unconfirmed does nothing, even if the cool-down is over.
    if (std::exchange(_send, true)) return;
    // Must be set before UpdateButton, which derives the cool-down from it.
    _checkTime = UtcNow();
    SendMessage<Call_Playfab_Save>();
    SendMessage<Call_PlayFab_SaveEvent>();
    UpdateButton();
}

void UIPopup_Setting_SaveButton::Update() {
    if (!_delay) return;
    _second += Time::DeltaTime();
    // Refreshes the countdown about once a second, and not at all when no cool-down is running.
    if (_second >= 1) UpdateButton();
}

void UIPopup_Setting_SaveButton::UpdateButton() {
    constexpr int64_t CoolDownSeconds = 30;
    // Milliseconds divided by 1000, rounded down: 12,700 ms count as 12 seconds and show 18 left.
    // Without an earlier manual save the whole cool-down counts as elapsed, so the button is
    // ready.
    const int64_t elapsed =
        _checkTime ? (UtcNow().UnixMilliseconds() - _checkTime->UnixMilliseconds()) / std::milli::den : CoolDownSeconds;
    _delay = elapsed < CoolDownSeconds;
    _second = 0;
    if (_delay) _timeText->SetText(std::to_string(CoolDownSeconds - elapsed));
    SetButtonInteractable(!_delay);
}

void UIPopup_Setting_IDCopyButton::AwakeImpl() {
    UIBaseButton::AwakeImpl();
    _idText->SetText(SettingManager::UserID());
}

void UIPopup_Setting_IDCopyButton::OnClickImpl() {
    Device::Current().system.CopyToClipboard(SettingManager::UserID());
    ShowToast(TextManager::Text_Toast_IDCopy);
}

// At most one part is shown, since each is compared with the one asked for.
void UIPopup_Setting_AccountInfo::ShowOnly(QQuickItem* part) {
    ::SetActive(_google, part == _google);
    ::SetActive(_gameCenter, part == _gameCenter);
    SetActive(part != nullptr);
}

// Guests see the Google part, and for any other login the panel is hidden.
void UIPopup_Setting_AccountGuestInfo::OnEnable() { ShowOnly(LoginType() == Type_Login::Guest ? _google : nullptr); }

// Shows the platform the account is linked to. A guest matches neither and gets no panel.
void UIPopup_Setting_AccountLinkInfo::Start() {
    const Type_Login type = LoginType();
    ShowOnly(type == Type_Login::GameCenter ? _gameCenter : type == Type_Login::Google ? _google : nullptr);
}

void UIPopup_Setting_AccountLink_GameCenterButton::OnClickImpl() {
    AskYesNo(TextManager::GetText(TextManager::Text_Msg_LinkWarning),
             [] { MessageManager::SendMessage<Call_PlayFab_LoginGameCenter_Link>(); });
}

void UIPopup_Setting_CouponButton::OnClickImpl() { OpenPopup(PopupName::UIPopup_Coupon); }

void UIPopup_Setting_LogOutButton::OnClickImpl() {
    AskYesNo(TextManager::GetText(TextManager::Text_Msg_Logout), [] {
        // The logout has to be sent before the program is told to quit.
        MessageManager::SendMessage<Call_User_Logout>();
        Device::Current().system.Quit();
    });
}

// The empty lines after the prompt leave room to write above the block with device, version and
// user ID.
void UIPopup_Setting_ContactButton::OnClickImpl() {
    const OperatingSystem& system = Device::Current().system;
    OpenSupportMail(TextManager::Text_Mail_ContactSubject,
                    fmt::format("{}\n\n\n\n__________\n\n"
                                "Device Model : {}\n\nDevice OS : {}\n\nGame Version : {}\n\n"
                                "UserID : {}\n\n__________",
                                MailText(TextManager::Text_Mail_ContactPrompt), system.DeviceModel(),
                                system.SystemText(), AppSettings::Version(), SettingManager::UserID()));
}

// Name and ID are put in after MailText has converted the line breaks, so a "<br>" within a name
// is left as it is. The user data must be loaded by then.
void UIPopup_Setting_DeleteButton::OnClickImpl() {
    OpenSupportMail(TextManager::Text_Mail_DeleteSubject,
                    Format(MailText(TextManager::Text_Mail_DeleteBody), UserData()->Name(), SettingManager::UserID()));
}
