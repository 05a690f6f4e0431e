#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "frame/GameUtil.h"
#include "frame/define/GameDefine.h"
#include "online/playfab/PlayFabController.h"
#include "online/playfab/UploadLog.h"
#include "player/Data_User.h"
#include "rules/Data_OpenUserData.h"

namespace DataKey = backend::DataKey;
using SaveType = PlayFabController::SaveType;

namespace {

/// Does what the player asked for after the save.
void Leave(SaveType type) {
    if (type == SaveType::Update) GameUtil::GotoStore();
    if (type == SaveType::Quit) Device::Current().system.Quit();
}

}  // namespace

void PlayFabController::PlayFabSave(SaveType type) {
    // Until the cloud load has finished, the local save may be older than the cloud's.
    if (!_loginInit) return Leave(type);
    const bool urgent = type != SaveType::None && type != SaveType::Minute;
    if (urgent) PlayFabEvent_Data();
    if (_sessionExpired) return Leave(type);
    if (_saving && !urgent) return;
    _saving = true;
    _saveInterval = 0;

    const std::string save = Prefs().GetString(GameDefine::SaveKey_Save());
    const std::string saveTime = Prefs().GetString(GameDefine::SaveKey_SaveTime());
    if (save.empty() || saveTime.empty()) return Leave(type);
    const std::string count = UploadLog::Begin(saveTime);
    // After a power cut the device must still hold what it sent, and know that it sent it: the cloud copy would
    // otherwise look like another device's.
    Prefs().Keep();
    _client.UpdateUserData({{DataKey::Save, save}, {DataKey::SaveTime, saveTime}, {DataKey::SaveCount, count}})
        .Then([=, this] { OnUploaded(type, saveTime, count); },
              [this, type](const backend::Error& error) { OnUploadFailed(type, error); });
}

void PlayFabController::OnUploaded(SaveType type, const std::string& saveTime, const std::string& count) {
    Prefs().SetString(GameDefine::SaveKey_SaveServerTime(), saveTime);
    UploadLog::Confirm(saveTime, count);
    SendMessage<MessageID::Event_PlayFab_Save>();
    Leave(type);
    if (!_userData.Get()) return;
    PlayFabSaveAvatar();
    PlayFabSaveOpenData();
}

void PlayFabController::OnUploadFailed(SaveType type, const backend::Error& error) {
    if (type == SaveType::Update && error.code != backend::ErrorCode::AccountBanned) {
        ErrorPlayFab(error);
        // The update button paused the game.
        if (_update && !_maintenance) Time::SetTimeScale(1);
        return;
    }
    ErrorPlayFab_Silence(error);
    // The local save is on the disk, and goes up at the next start.
    if (type == SaveType::Quit) Leave(type);
}

void PlayFabController::PlayFabSaveAvatar() {
    const std::string photo = _userData->ProfilePhotoString();
    if (photo == _playFabInfo->Avatar) return;
    _client.SetAvatar(photo).Then([this, photo] { _playFabInfo->Avatar = photo; }, LogError());
}

void PlayFabController::PlayFabSaveOpenData() {
    const auto profile = Data_OpenUserData::CreateOpenData(*_userData.Get());
    if (!profile->Name.empty()) WriteUserData(DataKey::OpenData, profile->ToJson());
}

void PlayFabController::PlayFabEvent_Data() {
    _client.WritePlayerEvent("player_saveinfo", Prefs().GetString(GameDefine::SaveKey_Save()),
                             [](const backend::Error& error) { Log::Error(error.Report()); });
}

void PlayFabController::SetDayCheckTime(DateTime time) { WriteUserData(DataKey::DayCheck, time.ToString()); }

void PlayFabController::WriteUserData(const char* key, std::string value) {
    _client.UpdateUserData({{key, std::move(value)}}).Then({}, LogError());
}
