#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "backend/protocol/Client.h"
#include "engine/ReplyQueue.h"
#include "frame/bus/MessageListener.h"
#include "online/UserRecord.h"
#include "online/device/GameServices.h"
#include "online/playfab/HotPatch.h"

/// Talks to the backend for the whole game: it takes requests from the bus and answers with events and dialogs.
///
/// A sign-in begins the start-up, one task from top to bottom (StartUp, in PlayFabController_StartUp.cpp): the sign-in,
/// the consent and the name that the title's popups send for a new player, until the title goes on with
/// Call_PlayFab_VersionCheck; then title data, hot patch, session stamp, save check (which may wait for the player),
/// cloud load, server time, and Event_Playfab_InitComplete. A call of the last part that fails shows the error dialog,
/// and is made again when that closes.
class PlayFabController : public MessageListener {
public:
    enum class SaveType { None, Quit, Update, Minute, Purchase };

    PlayFabController(backend::Client& client, const backend::Connection& connection);

    // The forms that no message starts.
    void GameCenterLogin(bool link);
    void PlayFabGuestLogin_IOS();
    void PlayFabCustomLogin(const std::string& id);
    void PlayFabLinkCustomID(const std::string& id);
    void PlayFabSetLoginPlatform() { PlayFabEvent_Data(); }
    void PlayFabGetChatBlockInfos();

private:
    using Failed = backend::Client::Failed;
    /// Asks the backend for mail, and grants what it hands over.
    using Claim = std::function<void(Failed)>;

    struct PvPSlotInfo {
        std::string PlayfabID;
        std::string DisplayName;
        int Value = 0;
    };

    void AddMessageListener() override;
    void Update() override;

    // Account.
    Task<> GoogleLogin();
    Task<> GameCenterAuthenticate(bool link);
    Task<> GuestAuthenticate();
    void Link(const backend::Credential& credential, Type_Login loginType);
    static void ToastLoginFailed();
    void PlayFabLoginResult(const backend::SignInResult& result, Type_Login loginType);
    Task<> PlayFabSetTerms(TermsInfo terms);
    Task<> PlayFabDisplayName(Msg_NicknameCheck request);
    void Logout();

    // The start-up, and the cloud load that it ends with.
    /// Call_PlayFab_VersionCheck: the title lets the start-up go on.
    struct GoAhead {};
    /// What the title sends the start-up: consent and a name from a new player, and then the go-ahead.
    using TitleStep = std::variant<GoAhead, TermsInfo, Msg_NicknameCheck>;
    Task<> StartUp(backend::SignInRequest request, Type_Login loginType);
    /// Hands the step to the start-up while that waits for the title; serves consent and names at other times too.
    void OnTitleStep(TitleStep step);
    /// Makes the call until it is answered. Each error shows its dialog, and the call is made again once that closes.
    template <class Result>
    Task<Result> UntilAnswered(std::function<backend::Answer<Result>()> call);
    /// False when there is nothing to load: the copy was loaded before, or the session is no longer ours.
    Task<bool> LoadCloud(bool chosen);
    /// The player took the cloud copy over the local one.
    void ChooseCloudSave();

    // Title data.
    void CheckMaintenance();
    void CheckVersion();
    static void ShowMaintenance(const std::string& message);
    static bool NeedsUpdate(const backend::Values& data);

    // Session and errors.
    void CheckSessionID();
    /// Expires the session unless the data hold this device's stamp.
    bool ConfirmSession(const backend::Values& data);
    void ExpireSession();
    void StopGame();
    void ErrorPlayFab(const backend::Error& error, std::function<void()> closed = {});
    void ErrorPlayFab_Silence(const backend::Error& error);
    // The two as error handlers.
    Failed ShowError();
    Failed LogError();

    // Cloud save.
    void PlayFabSave(SaveType type);
    void OnUploaded(SaveType type, const std::string& saveTime, const std::string& count);
    void OnUploadFailed(SaveType type, const backend::Error& error);
    void PlayFabSaveAvatar();
    void PlayFabSaveOpenData();
    void PlayFabEvent_Data();
    void SetDayCheckTime(DateTime time);
    /// Nothing waits for the answer.
    void WriteUserData(const char* key, std::string value);

    // Cloud load. `chosen`: the player chose the cloud copy. An empty text is no copy.
    void ResolveSave(const std::string& cloudText, bool chosen);
    /// True when the cloud copy was taken over the local one.
    bool AdoptNewer(const std::string& cloudText, bool chosen);
    void ResolveDayCheck(const backend::Values& data);

    // Scripts.
    void PlayFabGetInbox();
    void SendInboxes(const backend::Values& data);
    void PlayFabGetInboxCount();
    void PlayFabGetInboxItem(const std::shared_ptr<Data_Inbox>& mail);
    void PlayFabGetAllInboxItem(const SharedList<Data_Inbox>& mails);
    void SendClaim(const Claim& claim, const Failed& report);
    void RepeatUnansweredClaim();
    void OnInboxCleared(const SharedList<Data_Inbox>& mails, std::vector<int64_t> removed);
    void CheckMailRefreshInbox();
    void PlayFabCoupon(const std::string& code);
    void PlayFabServerTime();

    // Boards.
    void PlayFabSubmitLeaderboard(const Msg_Rank& request);
    void PlayFabGetMyLeaderboard(const Msg_Rank& request);
    void PlayFabGetLeaderboard(const Msg_Rank& request);
    void PlayFabGetLeaderboardNet(const std::string& board);
    void PlayFabGetLeaderboard_Top3(const Msg_Rank& request);

    // Other players.
    void PlayFabGetOpenData(const std::string& id);
    void PlayFabUpdatePvPData();
    void PlayFabUpdatePvPSlot(bool force);
    void SendPvPSlotInfo(bool reset);
    void PlayFabGetPvPData(const std::string& id);
    std::shared_ptr<Data_User> ReadOpponent(const std::string& id, const backend::Values& data);

    // News and moderation.
    void PlayFabGetNews();
    void PlayFabReportChatUser(const Msg_ChatUser& user);
    void PlayFabSetChatBlockInfos(const std::shared_ptr<Data_ChatBlockInfo>& list);
    void SendChatBlockInfos(const backend::Values& data);

    backend::Client& _client;
    const bool _needsNetwork;
    GameServices _gameServices;
    HotPatch _hotPatch;
    UserRecord _userData;
    const std::shared_ptr<PlayFabInfo> _playFabInfo = std::make_shared<PlayFabInfo>();

    /// Signed in.
    bool _init = false;
    /// Open while the start-up waits for the title.
    ReplyQueue<TitleStep> _titleSteps;
    /// The backend knew an earlier sign-in.
    bool _reconnectUser = false;
    /// While the start-up waits for the player to choose the cloud copy: what goes on with it.
    Reply<std::monostate>::Handler _loadChosen;
    bool _cloudLoaded = false;
    /// The start-up has ended; nothing is uploaded before.
    bool _loginInit = false;

    /// False once the game is stopped for good.
    bool _update = true;
    bool _maintenance = false;
    bool _banShown = false;
    bool _sessionExpired = false;
    bool _sessionExpireCheck = false;
    int64_t _sessionTimeStamp = 0;
    float _sessionCheckDelay = 0;

    /// An upload began less than the save window ago, `_saveInterval` seconds.
    bool _saving = false;
    float _saveInterval = 0;
    DateTime _lastSaveTime;

    /// The backend may have removed its mail, so it is repeated until an answer comes.
    Claim _unansweredClaim;

    std::map<std::string, Msg_Rank> _rankDatas;
    /// A board with a list and no time here is outdated by a submit.
    std::map<std::string, DateTime> _lastRankRequestTimes;

    std::vector<PvPSlotInfo> _pvpSlotInfo;
    Msg_PvPOtherInfo _pvpOtherInfo;
    /// Opponents' records by account id.
    std::map<std::string, std::shared_ptr<Data_User>> _pvpSlotData;
    /// Of the last fetch of any opponent.
    DateTime _pvpDataUpdateCheckTime;
};
