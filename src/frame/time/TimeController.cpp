/*
 * Advances the shared server time by a second per tick and replaces it whenever the backend
 * answers. Ticks and answers both lead to CheckDay, which compares local dates and announces a
 * change. Ticks start when start-up completes and end with Stop. Regaining the focus asks for the
 * server time first, and the offline-reward check waits for that answer.
 */
#include "frame/time/TimeController.h"

#include "engine/Device.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "frame/GameUtil.h"

namespace {

constexpr int SecondsPerMinute = 60;
constexpr int MinutesPerHour = 60;
constexpr int InboxPollMinute = 5;
constexpr int VersionPollMinute = 10;

void ClearCache() {
    const std::filesystem::path cache = Device::Current().system.DataFolder() / "eventcache";
    std::error_code ignored;
    // A folder of this name is left alone, and a failed removal is ignored, as OnMinute tries
    // again.
    if (std::filesystem::is_regular_file(cache, ignored)) std::filesystem::remove(cache, ignored);
}

}  // namespace

void TimeController::AwakeImpl() {
    // The device's clock stands in until the backend first answers.
    GameUtil::SetServerTime(UtcNow());
    SetLoginTime(UtcNow());
    _eventMin = Random::Range(0, MinutesPerHour);
    ClearCache();
}

void TimeController::AddMessageListener() {
    AddListener<MessageID::Event_Time_LastCheckTime>(&TimeController::SetLoginTime);
    AddListener<MessageID::Event_Battle_CreatedGround>(&TimeController::OnCreatedGround);
    // Stop deactivates the object, so a Stop that came before this message keeps the ticks from
    // starting.
    AddListener<MessageID::Event_Playfab_InitComplete>([this] { _timeCheckEnable = Object().ActiveSelf(); });
    AddListener<MessageID::Event_Playfab_ServerTime>(&TimeController::OnServerTime);
    AddListener<MessageID::Event_Playfab_ExpireSession>(&TimeController::Stop);
    AddListener<MessageID::Event_Maintenance>(&TimeController::Stop);
}

void TimeController::Update() {
    if (!_timeCheckEnable) return;
    _sec += Time::UnscaledDeltaTime();
    _min += Time::UnscaledDeltaTime();
    // One frame gives at most one tick, however long it took. The next answer from the server sets
    // the clock again.
    if (_sec > 1) {
        _sec = 0;
        OnSecond();
    }
    if (_min > SecondsPerMinute) {
        _min = 0;
        OnMinute();
    }
}

void TimeController::OnApplicationFocus(bool focused) {
    if (!_timeCheckEnable) return;
    if (!focused) {
        _offlienCheck = true;
        return;
    }
    SendMessage<MessageID::Call_PlayFab_TokenUpdate>();
    SendMessage<MessageID::Call_PlayFab_CheckSession>();
    _sec = 0;
    SendMessage<MessageID::Call_Playfab_ServerTime>();
}

void TimeController::OnSecond() {
    // Listeners to this message still read the time from before the added second.
    SendMessage<MessageID::Event_Time_UpdateSecond>();
    GameUtil::SetServerTime(GameUtil::ServerTime().AddSeconds(1));
    CheckDay();
}

void TimeController::OnMinute() {
    SendMessage<MessageID::Event_Time_UpdateMinute>();
    const int minute = GameUtil::ServerTime().ToLocal().Calendar().minute;
    if (minute == InboxPollMinute) {
        const auto user = Ask<MessageID::Get_UserData>().value_or(nullptr);
        // The count is requested only while the player's record shows an empty inbox.
        if (user && _inboxCountOf(*user) == 0) SendMessage<MessageID::Call_PlayFab_InboxCount>();
    } else if (minute == VersionPollMinute) {
        SendMessage<MessageID::Call_PlayFab_VersionCheck_Interval>();
    }
    // Kept apart from the chain above, because the random minute can also be 5 or 10.
    if (minute == _eventMin) SendMessage<MessageID::Call_PlayFab_SaveEvent>();
    SendMessage<MessageID::Call_PlayFab_MaintenanceCheck_Interval>();
    ClearCache();
}

void TimeController::OnServerTime(int64_t milliseconds) {
    GameUtil::SetServerTime(GameUtil::TimeStampToDateTime(milliseconds));
    // Sent even while the ticks are off, so listeners learn the server time before start-up
    // completes.
    SendMessage<MessageID::Event_Time_UpdateServerTime>(GameUtil::ServerTime());
    if (!_timeCheckEnable) return;
    CheckDay();
    // Taking the mark back makes one loss of focus lead to one check, however many answers follow.
    if (std::exchange(_offlienCheck, false)) SendMessage<MessageID::Call_Offlien_CheckReward>();
}

void TimeController::OnCreatedGround() {
    // The order matters: while the ticks are off, the exchange is not reached and the first check
    // is not used up.
    if (!_timeCheckEnable || std::exchange(_firstCheck, true)) return;
    CheckDay();
    SendMessage<MessageID::Call_Offlien_CheckReward>();
    SendMessage<MessageID::Call_Playfab_Save>();
    SendMessage<MessageID::Call_PlayFab_SaveEvent>();
}

void TimeController::Stop() {
    _timeCheckEnable = false;
    Object().SetActive(false);
}

void TimeController::CheckDay() {
    const DateTime now = GameUtil::ServerTime();
    if (!_timeCheckEnable || now.ToLocal().IsSameDate(_checkLocalLoginTime)) return;
    // The date is stored before the messages go out, so a CheckDay reached from one of their
    // listeners finds the same day and returns.
    SetLoginTime(now);
    SendMessage<MessageID::Event_Time_UpdateDay>();
    SendMessage<MessageID::Event_Time_UpdateServerTime>(now);
    SendMessage<MessageID::Call_PlayFab_CheckDayTime>(now);
}

void TimeController::SetLoginTime(DateTime time) { _checkLocalLoginTime = time.ToLocal(); }
