/*
 * Brings the ways of signing in to one start-up and keeps the account's consent and name in step
 * with the backend. The Google, Game Center and guest forms first authenticate with the game
 * services, whose secret becomes the credential; the custom form uses the id it is given.
 * PlayFabLoginResult copies the sign-in result to the shared `_playFabInfo`, and PlayFabSetTerms
 * and PlayFabDisplayName change that record only once the backend has accepted the new values.
 */
#include <algorithm>

#include "engine/Device.h"
#include "engine/Preferences.h"
#include "frame/Analytics.h"
#include "frame/bus/Requests.h"
#include "frame/define/GameDefine.h"
#include "frame/format/Strings.h"
#include "frame/settings/AppSettings.h"
#include "frame/text/TextManager.h"
#include "online/playfab/PlayFabController.h"

using enum MessageID;
using backend::Provider;

namespace {

/// Names of this length are stored with a blank after them.
constexpr int PaddedNameLength = 2;

// The number itself is stored, so renumbering Type_Login would change the meaning of values
// already on a device. Logout deletes the key.
void StoreLoginType(Type_Login loginType) {
    Prefs().SetInt(GameDefine::SaveKey_Login_Type, static_cast<int>(loginType));
}

TermsInfo ReadTerms(const std::vector<backend::Statistic>& statistics) {
    // Consent counts only as the pair of name and 1; a missing entry and a stored 0 both read as
    // not given. With {Terms, 1} and {Push, 0}, PPYes and TOSYes are true, Push and NightPush
    // false.
    const auto given = [&](const char* name) {
        return std::ranges::count(statistics, backend::Statistic{name, 1}) > 0;
    };
    // One statistic answers for both documents, since PlayFabSetTerms stores it only when both
    // were accepted.
    return {.PPYes = given(backend::Consent::Terms),
            .TOSYes = given(backend::Consent::Terms),
            .Push = given(backend::Consent::Push),
            .NightPush = given(backend::Consent::NightPush)};
}

}  // namespace

Task<> PlayFabController::GoogleLogin() {
    Analytics::ProgressionComplete("Scene2");
    if (!co_await _gameServices.Authenticate()) {
        ToastLoginFailed();
        SendMessage<Event_Playfab_LoginFailed>();
        co_return;
    }
    const AppSettings& settings = AppSettings::Current();
    co_await StartUp({.credential = {Provider::GameAccount, _gameServices.Secret()},
                      .titleId = settings.TitleId,
                      .tags = {{"store", "google"}, {"client", settings.GameServicesClientId}}},
                     Type_Login::Google);
}

void PlayFabController::GameCenterLogin(bool link) { Run(GameCenterAuthenticate(link)); }

Task<> PlayFabController::GameCenterAuthenticate(bool link) {
    if (!co_await _gameServices.Authenticate()) co_return ToastLoginFailed();
    const backend::Credential credential{Provider::GameCenter, _gameServices.Secret()};
    if (link) co_return Link(credential, Type_Login::GameCenter);
    co_await StartUp({.credential = credential, .titleId = AppSettings::Current().TitleId}, Type_Login::GameCenter);
}

void PlayFabController::PlayFabGuestLogin_IOS() { Run(GuestAuthenticate()); }

Task<> PlayFabController::GuestAuthenticate() {
    // The secret serves as the device's unique id.
    if (!co_await _gameServices.Authenticate()) co_return ToastLoginFailed();
    const OperatingSystem& system = Device::Current().system;
    co_await StartUp({.credential = {Provider::Device, _gameServices.Secret()},
                      .titleId = AppSettings::Current().TitleId,
                      .tags = {{"model", system.DeviceModel()}, {"system", system.SystemText()}}},
                     Type_Login::Guest);
}

void PlayFabController::PlayFabCustomLogin(const std::string& id) {
    Run(StartUp({.credential = {Provider::Custom, id}}, Type_Login::Custom));
}

void PlayFabController::PlayFabLinkCustomID(const std::string& id) { Link({Provider::Custom, id}, Type_Login::Custom); }

void PlayFabController::ToastLoginFailed() { ShowToast(TextManager::Text_Toast_LoginFailed); }

// The login type on the device changes only after the backend confirms the link, so a failed
// attempt leaves the former one in place.
void PlayFabController::Link(const backend::Credential& credential, Type_Login loginType) {
    _client.Link(credential, /*force=*/true)
        .Then(
            [this, loginType] {
                StoreLoginType(loginType);
                SendMessage<Event_PlayFab_Login_Link>();
            },
            [this](const backend::Error& error) {
                ToastLoginFailed();
                ErrorPlayFab(error);
            });
}

void PlayFabController::PlayFabLoginResult(const backend::SignInResult& result, Type_Login loginType) {
    _init = true;
    _reconnectUser = result.lastLoginTime.has_value();
    // ResolveDayCheck falls back on this time for a returning account without a readable day
    // check. A first sign-in has no last login and keeps the time set at construction.
    if (_reconnectUser) _lastSaveTime = *result.lastLoginTime;
    Analytics::Login("Login");
    StoreLoginType(loginType);
    _playFabInfo->SetPlayFabID(result.accountId);
    _playFabInfo->DisplayName = result.displayName;
    _playFabInfo->Avatar = result.avatar;
    _playFabInfo->SetTerms(ReadTerms(result.statistics));
    // Sent last, because listeners receive the shared record itself and must find it filled.
    SendMessage<Event_Playfab_LoginSucceed>(_playFabInfo);
}

Task<> PlayFabController::PlayFabSetTerms(TermsInfo terms) {
    // Refusing either document fails at once, without a call to the backend. The two push choices
    // are optional and are stored as 1 or 0.
    if (!terms.TOSYes || !terms.PPYes) co_return SendMessage<Event_Title_TermsFailed>();
    const auto stored = co_await _client.UpdateStatistics({{backend::Consent::Terms, 1},
                                                           {backend::Consent::Push, terms.Push},
                                                           {backend::Consent::NightPush, terms.NightPush}});
    if (stored) {
        _playFabInfo->SetTerms(terms);
        co_return SendMessage<Event_Title_TermsSucceed>();
    }
    ErrorPlayFab(stored.error());
    SendMessage<Event_Title_TermsFailed>();
}

Task<> PlayFabController::PlayFabDisplayName(Msg_NicknameCheck request) {
    // Length is counted in UTF-16 units: "Al" goes out with a blank after it and "Bob" unchanged,
    // while a single emoji that takes two units is padded too. The callback and the record get the
    // padded name, which the boards compare with their rows.
    const std::string name = request.Nickname + (Utf16Length(request.Nickname) == PaddedNameLength ? " " : "");
    const auto answer = [&name, &request](bool accepted) {
        if (request.ResultCallBack) request.ResultCallBack(name, accepted);
    };
    const auto set = co_await _client.SetDisplayName(name);
    if (set) {
        answer(true);
        _playFabInfo->DisplayName = name;
    } else {
        set.error().code == backend::ErrorCode::NameNotAvailable ? answer(false) : ErrorPlayFab(set.error());
    }
}

void PlayFabController::Logout() {
    Prefs().DeleteKey(GameDefine::SaveKey_Login_Type);
    _gameServices.SignOut();
}
