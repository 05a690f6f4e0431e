/*
 * Stores the server time when the focus is lost and turns the time since then into reward minutes
 * when a check is called for. Seconds that Update counted without the focus are taken off. The
 * check uses up the stored start, and a further check does nothing until the focus is lost again.
 */
#include "frame/time/OfflineRewardController.h"

#include "engine/Device.h"
#include "engine/Numbers.h"
#include "engine/Preferences.h"
#include "frame/GameUtil.h"
#include "frame/define/GameDefine.h"

namespace {

constexpr double SecondsPerMinute = 60;

std::string StoredStart() { return Prefs().GetString(GameDefine::SaveKey_OfflineTime()); }

void StoreStart() { Prefs().SetString(GameDefine::SaveKey_OfflineTime(), GameUtil::GetNowServerTimeText()); }

}  // namespace

void OfflineRewardController::AddMessageListener() {
    AddListener<MessageID::Call_Offlien_CheckReward>(&OfflineRewardController::CheckOfflineReward);
    AddListener<MessageID::Call_Playfab_Save_Quit>(StoreStart);
}

void OfflineRewardController::Update() {
    if (_pause) _offlineTime += Time::UnscaledDeltaTime();
}

void OfflineRewardController::OnApplicationFocus(bool focused) {
    _pause = !focused;
    if (focused) return;
    if (_checkedThisRun || StoredStart().empty()) StoreStart();
    _check = false;
    _offlineTime = 0;
}

void OfflineRewardController::CheckOfflineReward() {
    if (_check) return;
    // If 600 seconds have passed and the game ran for 120 of them, 480 remain, which gives 8
    // minutes.
    const double secondsAway = GameUtil::ServerTime().SecondsSince(TakeOfflineStart()) - _offlineTime;
    const int minutes = std::min(TruncToInt(secondsAway / SecondsPerMinute), GameDefine::MaxOfflineMinutes);
    // Set before the return below, so an absence of less than a minute also counts as checked.
    _check = true;
    _checkedThisRun = true;
    _offlineTime = 0;
    if (minutes < 1) return;
    SendMessage<MessageID::Call_User_OfflineMinute>(minutes);
    SendMessage<MessageID::Call_Playfab_Save>();
}

DateTime OfflineRewardController::TakeOfflineStart() {
    const std::string stored = StoredStart();
    if (!stored.empty()) Prefs().SetString(GameDefine::SaveKey_OfflineTime(), "");
    // An empty or unreadable start falls back to the last save time, and without an answer to the
    // device's present time.
    if (const auto start = DateTime::TryParse(stored)) return *start;
    return Ask<MessageID::Get_PlayFab_LastSaveTime>().value_or(UtcNow());
}
