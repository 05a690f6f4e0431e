/*
 * Connects the message bus to the controller's handlers and runs the checks that repeat each
 * frame. AddMessageListener binds requests to member functions or lambdas: tasks are started
 * through Run, title messages become steps for OnTitleStep, and the save requests meet in
 * PlayFabSave under different types. Update then times two things: the window that holds back
 * repeated uploads, and the pause between session checks.
 */
#include "online/playfab/PlayFabController.h"

#include "engine/Device.h"
#include "engine/SceneObject.h"
#include "frame/bus/Requests.h"
#include "frame/text/TextManager.h"
#include "online/Dialogs.h"

using enum MessageID;

namespace {

// Measured from the start of an upload, not from its answer. The limit itself still counts as
// inside: at half a second per frame, `_saving` holds at 2.0 and drops at 2.5.
constexpr float SaveWindowSeconds = 2;
constexpr float SessionCheckSeconds = 10;

}  // namespace

// Keeps a reference to the client, which must therefore outlive the controller. Both times start
// at the present; a returning account's last login replaces the save time in PlayFabLoginResult.
PlayFabController::PlayFabController(backend::Client& client, const backend::Connection& connection)
    : _client(client),
      _needsNetwork(connection.NeedsNetwork()),
      _lastSaveTime(UtcNow()),
      _pvpDataUpdateCheckTime(UtcNow()) {}

void PlayFabController::AddMessageListener() {
    using Self = PlayFabController;
    AddListener<Call_PlayFab_LoginGoogle>([this] { Run(GoogleLogin()); });
    // Sign-in with these kinds of account is not offered, so the requests do nothing.
    AddListener<Call_PlayFab_LoginGameCenter>([] {});
    AddListener<Call_PlayFab_LoginGameCenter_Link>([] {});
    AddListener<Call_PlayFab_LoginGuest>([] {});
    AddListener<Call_PlayFab_MaintenanceCheck_Interval>(&Self::CheckMaintenance);
    AddListener<Call_PlayFab_VersionCheck_Interval>(&Self::CheckVersion);
    // The go-ahead, the name and the consent share one entry point, since a start-up that waits
    // for the title takes them as steps of a single queue.
    AddListener<Call_PlayFab_VersionCheck>([this] { OnTitleStep(GoAhead{}); });
    AddListener<Call_PlayFab_CheckDayTime>(&Self::SetDayCheckTime);
    AddListener<Call_PlayFab_CheckNickname>([this](const auto& request) { OnTitleStep(request); });
    AddListener<Event_Title_TermsComplete>([this](const auto& terms) { OnTitleStep(terms); });

    AddListener<Call_PlayFab_Inbox>(&Self::PlayFabGetInbox);
    AddListener<Call_PlayFab_InboxCount>(&Self::PlayFabGetInboxCount);
    AddListener<Call_PlayFab_InboxGet>(&Self::PlayFabGetInboxItem);
    AddListener<Call_PlayFab_InboxGetAll>(&Self::PlayFabGetAllInboxItem);

    AddListener<Call_PlayFab_LeaderboardSubmit>(&Self::PlayFabSubmitLeaderboard);
    AddListener<Call_PlayFab_MyRank>(&Self::PlayFabGetMyLeaderboard);
    AddListener<Call_PlayFab_Ranks>(&Self::PlayFabGetLeaderboard);
    AddListener<Call_PlayFab_Ranks_Top3>(&Self::PlayFabGetLeaderboard_Top3);

    AddListener<Call_PlayFab_ChatBlockInfoUpdate>(&Self::PlayFabSetChatBlockInfos);
    AddListener<Call_PlayFab_UserReport>(&Self::PlayFabReportChatUser);
    AddListener<Call_PlayFab_Coupon>(&Self::PlayFabCoupon);
    AddListener<Call_Playfab_ServerTime>(&Self::PlayFabServerTime);

    // The type decides whether the save window applies: None and Minute are dropped while
    // `_saving` is set, whereas Quit, Update and Purchase are not held back by it.
    AddListener<Call_Playfab_Save>([this] { PlayFabSave(SaveType::None); });
    AddListener<Call_Playfab_Save_Quit>([this] { PlayFabSave(SaveType::Quit); });
    AddListener<Call_Playfab_Save_Update>([this] { PlayFabSave(SaveType::Update); });
    AddListener<Call_Playfab_Save_Purchase>([this] { PlayFabSave(SaveType::Purchase); });
    AddListener<Event_Time_UpdateMinute>([this] { PlayFabSave(SaveType::Minute); });
    AddListener<Call_Playfab_UserDataLoad>(&Self::ChooseCloudSave);

    AddListener<Call_User_Logout>(&Self::Logout);
    AddListener<Call_PlayFab_TokenUpdate>([this] { _client.RefreshToken().Then({}, ShowError()); });
    AddListener<Call_PlayFab_News>(&Self::PlayFabGetNews);
    AddListener<Get_PlayFab_LastSaveTime>([this](const auto& answer) { answer(_lastSaveTime); });
    AddListener<Call_PlayFab_CheckSession>(&Self::CheckSessionID);
    AddListener<Call_PlayFab_SaveEvent>(&Self::PlayFabEvent_Data);

    AddListener<Call_PlayFab_GetOpenData>(&Self::PlayFabGetOpenData);
    AddListener<Call_PlayFab_GetUserPvPData>(&Self::PlayFabGetPvPData);
    AddListener<Call_PlayFab_UpdatePvPSlot>(&Self::PlayFabUpdatePvPSlot);
    AddListener<Call_PlayFab_UpdatePvPData>(&Self::PlayFabUpdatePvPData);
}

void PlayFabController::Update() {
    if (_needsNetwork && !Device::Current().system.IsNetworkReachable()) {
        StopGame();
        ShowFatal(Dialogs::ErrorTitle, TextManager::GetText(TextManager::Text_Msg_NetworkInstability));
        Object().SetActive(false);
    }
    if (_saving) {
        // Unscaled time, so the window also closes while the game is paused with a time scale of
        // zero.
        _saveInterval += Time::UnscaledDeltaTime();
        _saving = _saveInterval <= SaveWindowSeconds;
    }
    if (_update && _sessionExpireCheck) {
        _sessionCheckDelay += Time::UnscaledDeltaTime();
        if (_sessionCheckDelay > SessionCheckSeconds) {
            CheckSessionID();
            _sessionCheckDelay = 0;
        }
    }
}
