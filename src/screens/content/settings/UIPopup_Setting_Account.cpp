#include "screens/content/settings/UIPopup_Setting_Account.h"

#include <QUrl>

#include "engine/Device.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "frame/settings/AppSettings.h"
#include "frame/settings/SettingManager.h"
#include "ui/base/Screen.h"

using enum MessageID;

namespace {

Type_Login LoginType() { return static_cast<Type_Login>(Prefs().GetInt(GameDefine::SaveKey_Login_Type)); }

std::string EscapeUrl(const std::string& text) {
    return QUrl::toPercentEncoding(QString::fromStdString(text)).toStdString();
}

void OpenSupportMail(const std::string& subject, const std::string& body) {
    Device::Current().system.OpenUrl(fmt::format("mailto:{}?subject={}&body={}", AppSettings::Current().SupportAddress,
                                                 EscapeUrl(subject), EscapeUrl(body)));
}

}  // namespace

void UIPopup_Setting_SaveButton::AddMessageListener() {
    AddListener<Event_PlayFab_Save>([this] {
        if (std::exchange(_send, false)) ShowToast(TextManager::Text_Toast_Saved);
    });
}

void UIPopup_Setting_SaveButton::OnClickImpl() {
    if (std::exchange(_send, true)) return;
    _checkTime = UtcNow();
    SendMessage<Call_Playfab_Save>();
    SendMessage<Call_PlayFab_SaveEvent>();
    UpdateButton();
}

void UIPopup_Setting_SaveButton::Update() {
    if (!_delay) return;
    _second += Time::DeltaTime();
    if (_second >= 1) UpdateButton();
}

void UIPopup_Setting_SaveButton::UpdateButton() {
    constexpr int64_t CoolDownSeconds = 30;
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

void UIPopup_Setting_AccountInfo::ShowOnly(QQuickItem* part) {
    ::SetActive(_google, part == _google);
    ::SetActive(_gameCenter, part == _gameCenter);
    SetActive(part != nullptr);
}

void UIPopup_Setting_AccountGuestInfo::OnEnable() { ShowOnly(LoginType() == Type_Login::Guest ? _google : nullptr); }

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
        MessageManager::SendMessage<Call_User_Logout>();
        Device::Current().system.Quit();
    });
}

void UIPopup_Setting_ContactButton::OnClickImpl() {
    const OperatingSystem& system = Device::Current().system;
    OpenSupportMail("문의 메일", fmt::format("문의 내용을 적어주세요.\n\n\n\n__________\n\n"
                                             "Device Model : {}\n\nDevice OS : {}\n\nGame Version : {}\n\n"
                                             "UserID : {}\n\n__________",
                                             system.DeviceModel(), system.SystemText(), AppSettings::Version(),
                                             SettingManager::UserID()));
}

void UIPopup_Setting_DeleteButton::OnClickImpl() {
    OpenSupportMail("계정 삭제",
                    fmt::format("-- 계정 삭제 안내.\n- 영업일 기준 최대 7일이 소요될 수 있습니다.\n"
                                "- 계정 삭제 결과는 보내주신 이메일 주소로 회신해 드리겠습니다.\n\n__________\n\n"
                                "-- 삭제 요청 계정 정보\n- 닉네임 : [{}]\n- ID : [{}]\n__________\n\n\n"
                                "위 정보가 맞고 계정 삭제를 원하시면 메일을 보내주세요.\n",
                                UserData()->Name(), SettingManager::UserID()));
}
