/*
 * Leads the player from sign-in to the battle by messages. The login answer goes straight to the
 * version check or opens the terms or nickname form, and finishing the forms leads to that same
 * check. The title art is hidden while a form is open and returns once the backend reports that it
 * is initialised. The start button then ends the title and asks for the battle scene.
 */
#include "online/title/TitleScene.h"

#include "engine/Preferences.h"
#include "frame/bus/Requests.h"
#include "frame/define/ConstantSets.h"
#include "online/Dialogs.h"
#include "ui/base/Screen.h"

using enum MessageID;

void TitleScene::AddMessageListener() {
    AddListener<Event_Playfab_LoginSucceed>(&TitleScene::OnLogin);
    AddListener<Event_Title_TermsSucceed>(&TitleScene::OnTermsStored);
    AddListener<Event_Title_NicknameComplete>([this] {
        ::SetActive(_nameInput, false);
        SendMessage<Call_PlayFab_VersionCheck>();
    });
    AddListener<Event_Playfab_InitComplete>([this] { SendMessage<Call_Title_ImageOn>(); });
}

void TitleScene::Start() {
    SendMessage<Call_TopLoading_Show>();
    SendMessage<Event_Title_Enter>();
    SendMessage<Call_TopLoading_Hide>(false);
}

void TitleScene::OnLogin(const std::shared_ptr<PlayFabInfo>& account) {
    ::SetActive(_login, false);
    // Stored even when null, because OnTermsStored reads it later to choose between the error, the
    // nickname form and the version check.
    _playFabInfo = account;
    if (!account) return;
    if (account->Terms && !account->DisplayName.empty()) return SendMessage<Call_PlayFab_VersionCheck>();
    ::SetActive(account->Terms ? _nameInput : _terms, true);
    SendMessage<Call_Title_ImageOff>();
}

void TitleScene::OnTermsStored() {
    ::SetActive(_terms, false);
    if (!_playFabInfo) return ShowFatal(Dialogs::ErrorTitle, TextManager::GetText(TextManager::Text_Msg_LoginFailed));
    if (_playFabInfo->DisplayName.empty()) return ::SetActive(_nameInput, true);
    SendMessage<Call_PlayFab_VersionCheck>();
}

void UITtile_GoogleLoginButton::AddMessageListener() {
    AddListener<Event_Playfab_LoginFailed>([this] { SetActive(true); });
}

void UITtile_GoogleLoginButton::Start() {
    const auto stored = static_cast<Type_Login>(Prefs().GetInt(GameDefine::SaveKey_Login_Type));
    // A remembered Google or Custom login takes the same path as a tap; with another stored value
    // the button waits.
    if (stored == Type_Login::Google || stored == Type_Login::Custom) OnClickImpl();
}

void UITtile_GoogleLoginButton::OnClickImpl() {
    SetActive(false);
    SendMessage<Call_PlayFab_LoginGoogle>();
}

void UIMain_Title::AddMessageListener() {
    AddListener<Event_Title_Enter>([this] {
        ::SetActive(_title, true);
        ::SetActive(_info, true);
    });
    AddListener<Call_PlayFab_LoginGoogle>([this] { ::SetActive(_loading, true); });
    AddListener<Call_PlayFab_VersionCheck>([this] { ::SetActive(_loading, true); });
    AddListener<Event_Playfab_LoginFailed>([this] { ::SetActive(_loading, false); });
    // The busy mark goes off too, since the player is now awaited, not the backend.
    AddListener<Call_Title_ImageOff>([this] {
        ::SetActive(_title, false);
        ::SetActive(_loading, false);
    });
    AddListener<Call_Title_ImageOn>([this] { ::SetActive(_title, true); });
    AddListener<Call_Title_End>([this] { Destroy(); });
}

void UIMain_StartButton::OnClickImpl() {
    // UIMain_Title and UIMain_RankUsers destroy themselves on this message; the button removes
    // itself last.
    SendMessage<Call_Title_End>();
    SendMessage<Call_TopLoading_Show>();
    SendMessage<Call_Scene_Load>(std::string(Name_Scene::Battle));
    Destroy();
}
