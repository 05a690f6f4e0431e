#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "frame/define/GameDefine.h"
#include "online/playfab/PlayFabController.h"
#include "online/playfab/Values.h"
#include "player/Data_Save.h"

using enum MessageID;
namespace DataKey = backend::DataKey;

void PlayFabController::ResolveSave(const std::string& cloudText, bool chosen) {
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
    if (localTime && !chosen && (descends || *cloudTime < *localTime)) {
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
