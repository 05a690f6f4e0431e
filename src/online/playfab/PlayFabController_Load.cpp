#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "frame/define/ConstantSets.h"
#include "frame/define/GameDefine.h"
#include "online/playfab/PlayFabController.h"
#include "online/playfab/UploadLog.h"
#include "online/playfab/Values.h"
#include "player/Data_Save.h"

using enum MessageID;
namespace DataKey = backend::DataKey;

namespace {

/// The cloud copy with that time has progress from another device, and this device has a save to lose to it.
bool IsConflict(DateTime cloud, std::string_view count, std::optional<DateTime> confirmed) {
    if (UploadLog::IsOwn(cloud.ToString())) return false;
    if (confirmed) return cloud > *confirmed || UploadLog::IsAhead(count);
    const auto local = DateTime::TryParse(Prefs().GetString(GameDefine::SaveKey_SaveTime()));
    return local && *local != cloud;
}

}  // namespace

void PlayFabController::PlayFabCheckSaveDiff() {
    _client.GetUserData(
        {DataKey::SaveTime, DataKey::SaveCount}, [this](const backend::Values& data) { OnCloudSaveTime(data); },
        ShowError(&PlayFabController::PlayFabCheckSaveDiff));
}

void PlayFabController::OnCloudSaveTime(const backend::Values& data) {
    const std::string cloudText = ValueOf(data, DataKey::SaveTime);
    const auto cloud = DateTime::TryParse(cloudText);
    if (!cloud) return PlayFabGetUserData();

    const auto confirmed = DateTime::TryParse(Prefs().GetString(GameDefine::SaveKey_SaveServerTime()));
    _lastSaveTime = std::max(*cloud, confirmed.value_or(*cloud));
    Prefs().SetString(GameDefine::SaveKey_OfflineTime(), _lastSaveTime.ToString());
    _saveConflict = IsConflict(*cloud, ValueOf(data, DataKey::SaveCount), confirmed);
    if (_saveConflict) {
        return SendMessage<Call_Popup_Open>({.PopupName = "UIPopup_SaveDiff", .Data = cloudText, .NoneBack = true});
    }
    // An upload whose answer never came is confirmed now.
    if (UploadLog::IsOwn(cloudText)) Prefs().SetString(GameDefine::SaveKey_SaveServerTime(), cloudText);
    PlayFabGetUserData();
}

void PlayFabController::PlayFabGetUserData() {
    SendMessage<Call_PlayFab_LeaderboardSubmit>(
        {.BoardName = Name_ScoreBoard::Stage, .Value = -1, .MyRankRequest = true});
    _client.GetUserData(
        {DataKey::ChatBlockInfos, DataKey::Inbox, DataKey::Save, DataKey::SaveCount, DataKey::DayCheck,
         DataKey::SessionStamp},
        [this](const backend::Values& data) {
            // Only while the session is ours is this the copy that the save check saw.
            if (_cloudLoaded || !ConfirmSession(data)) return;
            SendChatBlockInfos(data);
            SendInboxes(data);
            if (data.contains(DataKey::Save)) ResolveSave(data.at(DataKey::Save));
            UploadLog::Loaded(ValueOf(data, DataKey::SaveCount));
            ResolveDayCheck(data);
            _cloudLoaded = true;
            PlayFabServerTime();
        },
        ShowError(&PlayFabController::PlayFabGetUserData));
}

void PlayFabController::ResolveSave(const std::string& cloudText) {
    const auto local = Data_Save::Load();
    const auto cloud = Data_Save::FromJson(cloudText);
    // Every save that was ever stored has a time, so one without is new or broken.
    const auto localTime = DateTime::TryParse(local->SaveTime);
    const auto cloudTime = cloud ? DateTime::TryParse(cloud->SaveTime) : std::nullopt;

    _playFabInfo->SaveData = local;
    if (!cloud || (localTime && !cloudTime))
        return Log::Warning("The cloud save cannot be read; the local one is kept.");
    cloud->UpdateRange();
    // A local save that grew out of this very copy is the newer one, also within the same second.
    const bool descends = cloud->SaveTime == Prefs().GetString(GameDefine::SaveKey_SaveServerTime());
    if (localTime && !_saveConflict && (descends || *cloudTime < *localTime)) {
        local->PackagePurchaseIDs = cloud->PackagePurchaseIDs;
    } else {
        _playFabInfo->SaveData = cloud;
        cloud->SaveOverlap();
    }
}

void PlayFabController::ResolveDayCheck(const backend::Values& data) {
    const DateTime fallback = _reconnectUser ? _lastSaveTime : UtcNow();
    const DateTime lastCheck = DateTime::TryParse(ValueOf(data, DataKey::DayCheck)).value_or(fallback);
    SendMessage<Event_Time_LastCheckTime>(lastCheck);
    if (!data.contains(DataKey::DayCheck)) SetDayCheckTime(lastCheck);
}
