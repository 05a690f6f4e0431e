#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "frame/bus/Requests.h"
#include "frame/define/GameDefine.h"
#include "frame/format/Strings.h"
#include "frame/text/TextManager.h"
#include "online/playfab/PlayFabController.h"
#include "online/playfab/Values.h"
#include "player/Data_Save.h"
#include "player/save/SaveRecovery.h"

using enum MessageID;
namespace DataKey = backend::DataKey;

namespace {

/// Tells the player what took the place of a damaged local save: `adopted`, which came from the cloud or the device.
void TellOfRecovery(const Data_Save& adopted, bool fromCloud) {
    if (!SaveRecovery::Pending()) return;
    SaveRecovery::Told();
    const auto time = DateTime::TryParse(adopted.SaveTime);
    const int text = !time       ? TextManager::Text_Msg_SaveLost
                     : fromCloud ? TextManager::Text_Msg_SaveRestoredCloud
                                 : TextManager::Text_Msg_SaveRestoredBackup;
    const std::string content = TextManager::GetText(text);
    ShowNotice(time ? Format(content, time->ToLocal().ToString("yyyy/MM/dd HH:mm")) : content);
}

}  // namespace

void PlayFabController::ResolveSave(const std::string& cloudText, bool chosen) {
    const bool fromCloud = AdoptNewer(cloudText, chosen);
    TellOfRecovery(*_playFabInfo->SaveData, fromCloud);
}

bool PlayFabController::AdoptNewer(const std::string& cloudText, bool chosen) {
    const auto local = Data_Save::Load();
    const auto cloud = Data_Save::FromJson(cloudText);
    // Every save that was ever stored has a time, so one without is new or broken.
    const auto localTime = DateTime::TryParse(local->SaveTime);
    const auto cloudTime = cloud ? DateTime::TryParse(cloud->SaveTime) : std::nullopt;

    _playFabInfo->SaveData = local;
    if (!cloud || (localTime && !cloudTime)) {
        if (!cloudText.empty()) Log::Warning("The cloud save cannot be read; the local one is kept.");
        return false;
    }
    cloud->UpdateRange();
    // A local save that grew out of this very copy is the newer one, also within the same second. A copy that took
    // the place of a damaged save may be older than the store's note of the cloud copy, so then only times count; as
    // an upload leaves only once its save is on the disk, a copy as old as the cloud's is that same save.
    const bool recovered = SaveRecovery::Pending();
    const bool descends = !recovered && cloud->SaveTime == Prefs().GetString(GameDefine::SaveKey_SaveServerTime());
    if (localTime && !chosen && (descends || *cloudTime < *localTime || (recovered && *cloudTime == *localTime))) {
        local->PackagePurchaseIDs = cloud->PackagePurchaseIDs;
        return false;
    }
    _playFabInfo->SaveData = cloud;
    cloud->SaveOverlap();
    return true;
}

void PlayFabController::ResolveDayCheck(const backend::Values& data) {
    const DateTime fallback = _reconnectUser ? _lastSaveTime : UtcNow();
    const DateTime lastCheck = DateTime::TryParse(ValueOf(data, DataKey::DayCheck)).value_or(fallback);
    SendMessage<Event_Time_LastCheckTime>(lastCheck);
    if (!data.contains(DataKey::DayCheck)) SetDayCheckTime(lastCheck);
}
