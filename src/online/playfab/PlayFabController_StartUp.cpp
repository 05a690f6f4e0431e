#include "engine/Device.h"
#include "engine/Preferences.h"
#include "frame/GameUtil.h"
#include "frame/bus/Requests.h"
#include "frame/define/ConstantSets.h"
#include "frame/define/GameDefine.h"
#include "frame/define/PopupNames.h"
#include "frame/format/Strings.h"
#include "frame/settings/AppSettings.h"
#include "frame/text/TextManager.h"
#include "online/Dialogs.h"
#include "online/playfab/PlayFabController.h"
#include "online/playfab/UploadLog.h"
#include "online/playfab/Values.h"
#include "player/save/SaveRecovery.h"

using enum MessageID;
namespace DataKey = backend::DataKey;
namespace TitleKey = backend::TitleKey;

namespace {

void ErrorPatch(HotPatch::Failure failure) {
    ShowFatal(Dialogs::ErrorTitle, Format("ERROR({0})", static_cast<int>(failure)));
}

/// The cloud copy with that time has progress from another device, and this device has a save to lose to it.
bool IsConflict(DateTime cloud, std::string_view count, std::optional<DateTime> confirmed) {
    if (UploadLog::IsOwn(cloud.ToString())) return false;
    if (confirmed) return cloud > *confirmed || UploadLog::IsAhead(count);
    const auto local = DateTime::TryParse(Prefs().GetString(GameDefine::SaveKey_SaveTime()));
    return local && *local != cloud;
}

}  // namespace

template <class Result>
Task<Result> PlayFabController::UntilAnswered(std::function<backend::Answer<Result>()> call) {
    for (;;) {
        const backend::Outcome<Result> answer = co_await call();
        if (answer) co_return *answer;
        co_await Reply<std::monostate>(
            [this, error = answer.error()](auto closed) { ErrorPlayFab(error, [closed] { closed({}); }); });
    }
}

Task<> PlayFabController::StartUp(backend::SignInRequest request, Type_Login loginType) {
    // The sign-in. A failure ends the start-up, and the title offers its button again.
    request.appVersion = AppSettings::Version();
    const auto account = co_await _client.SignIn(request);
    if (!account) {
        if (loginType != Type_Login::Custom) ToastLoginFailed();
        ErrorPlayFab(account.error());
        co_return SendMessage<Event_Playfab_LoginFailed>();
    }
    // The title may go on at once, for a player who has agreed to the terms and has a name.
    _titleSteps.Open();
    PlayFabLoginResult(*account, loginType);

    // The title asks a new player for consent and a name, as its popups send them, and then lets the start-up go on.
    for (;;) {
        const TitleStep step = co_await _titleSteps.Next();
        if (std::holds_alternative<GoAhead>(step)) break;
        if (const auto* terms = std::get_if<TermsInfo>(&step)) co_await PlayFabSetTerms(*terms);
        if (const auto* name = std::get_if<Msg_NicknameCheck>(&step)) co_await PlayFabDisplayName(*name);
    }
    for (TitleStep& late : _titleSteps.Close()) OnTitleStep(std::move(late));

    // The title data: maintenance, the version that this build must be, and the patch.
    const backend::Values title = co_await UntilAnswered<backend::Values>([this] { return _client.GetTitleData({}); });
    if (const std::string masters = ValueOf(title, TitleKey::Masters); !masters.empty()) {
        _playFabInfo->IsMaster = masters.find(_playFabInfo->PlayFabID) != std::string::npos;
    }
    const std::string maintenance = ValueOf(title, TitleKey::Maintenance);
    if (!_playFabInfo->IsMaster && !maintenance.empty()) co_return ShowMaintenance(maintenance);
    if (NeedsUpdate(title)) {
        co_return SendMessage<Call_Popup_Ok>({.Title = TextManager::GetText(TextManager::Text_UpdateTitle),
                                              .Content = TextManager::GetText(TextManager::Text_Msg_BuildUpdate),
                                              .Callback = [](bool) { GameUtil::GotoStore(); }});
    }
    if (const std::string url = HotPatch::FindUrl(ValueOf(title, TitleKey::Hotfix), _playFabInfo->IsMaster);
        HotPatch::CheckPatch(url)) {
        const std::optional<std::string> bundle = co_await _client.Download(url);
        if (!bundle) co_return ErrorPatch(HotPatch::Failure::NotFetched);
        if (bundle->empty()) co_return ErrorPatch(HotPatch::Failure::NoValidData);
        if (!HotPatch::Store(url, *bundle)) co_return ErrorPatch(HotPatch::Failure::NotStored);
    }
    if (const auto failure = _hotPatch.Load()) co_return ErrorPatch(*failure);

    // The session stamp, which is checked from now on.
    co_await UntilAnswered<std::monostate>([this] {
        _sessionTimeStamp = UtcNow().UnixMilliseconds() / std::milli::den;
        return _client.UpdateUserData({{DataKey::SessionStamp, std::to_string(_sessionTimeStamp)}});
    });
    _sessionCheckDelay = 0;
    _sessionExpireCheck = true;

    // The save check: a cloud copy with progress from another device waits for the player to choose it.
    const backend::Values saved = co_await UntilAnswered<backend::Values>([this] {
        return _client.GetUserData({DataKey::SaveTime, DataKey::SaveCount});
    });
    const std::string cloudText = ValueOf(saved, DataKey::SaveTime);
    bool conflict = false;
    if (const auto cloud = DateTime::TryParse(cloudText)) {
        const auto confirmed = DateTime::TryParse(Prefs().GetString(GameDefine::SaveKey_SaveServerTime()));
        _lastSaveTime = std::max(*cloud, confirmed.value_or(*cloud));
        Prefs().SetString(GameDefine::SaveKey_OfflineTime(), _lastSaveTime.ToString());
        // After damage the newer of the restored copy and the cloud's is taken without asking.
        conflict = !SaveRecovery::Pending() && IsConflict(*cloud, ValueOf(saved, DataKey::SaveCount), confirmed);
        if (conflict) {
            SendMessage<Call_Popup_Open>(
                {.PopupName = PopupName::UIPopup_SaveDiff, .Data = cloudText, .NoneBack = true});
            co_await Reply<std::monostate>([this](auto chosen) { _loadChosen = chosen; });
        } else if (UploadLog::IsOwn(cloudText)) {
            // An upload whose answer never came is confirmed now.
            Prefs().SetString(GameDefine::SaveKey_SaveServerTime(), cloudText);
        }
    }

    // The load, then the server's time.
    if (!co_await LoadCloud(conflict) || !_init) co_return;
    const int64_t serverTime = co_await UntilAnswered<int64_t>([this] { return _client.ServerTime(); });
    SendMessage<Event_Playfab_ServerTime>(serverTime);
    if (!std::exchange(_loginInit, true)) SendMessage<Event_Playfab_InitComplete>(_playFabInfo);
}

void PlayFabController::OnTitleStep(TitleStep step) {
    if (_titleSteps.Put(step)) return;
    // A name chosen later in the game, say. Without a sign-in there is nothing for the go-ahead to start.
    if (const auto* terms = std::get_if<TermsInfo>(&step)) Run(PlayFabSetTerms(*terms));
    if (const auto* name = std::get_if<Msg_NicknameCheck>(&step)) Run(PlayFabDisplayName(*name));
}

Task<bool> PlayFabController::LoadCloud(bool chosen) {
    const backend::Values data = co_await UntilAnswered<backend::Values>([this] {
        SendMessage<Call_PlayFab_LeaderboardSubmit>(
            {.BoardName = Name_ScoreBoard::Stage, .Value = -1, .MyRankRequest = true});
        return _client.GetUserData({DataKey::ChatBlockInfos, DataKey::Inbox, DataKey::Save, DataKey::SaveCount,
                                    DataKey::DayCheck, DataKey::SessionStamp});
    });
    // Only while the session is ours is this the copy that the save check saw.
    if (_cloudLoaded || !ConfirmSession(data)) co_return false;
    SendChatBlockInfos(data);
    SendInboxes(data);
    ResolveSave(ValueOf(data, DataKey::Save), chosen);
    UploadLog::Loaded(ValueOf(data, DataKey::SaveCount));
    ResolveDayCheck(data);
    _cloudLoaded = true;
    co_return true;
}

void PlayFabController::ChooseCloudSave() {
    if (const auto chosen = std::exchange(_loadChosen, nullptr)) return chosen({});
    Run(LoadCloud(false));
}
