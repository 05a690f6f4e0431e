/*
 * Reads and writes the settings in the preferences store. Volumes and quality are fetched from it
 * at each call, while the two switches are answered from memory, which SetUserID fills and the
 * setters keep in step with the store.
 */
#include "frame/settings/SettingManager.h"

#include "engine/Engine.h"
#include "engine/Preferences.h"

namespace {

constexpr std::string_view BGMVolumeKey = "BGM_Volume";
constexpr std::string_view SFXVolumeKey = "SFX_Volume";
constexpr std::string_view QualityKey = "Quality";
constexpr std::string_view CameraShakeKey = "CameraShake";
constexpr std::string_view DamageShowKey = "DamageShow";

struct Loaded {
    std::string userID;
    bool cameraShake = true;
    bool damageShow = true;
};

Loaded& State() { return Engine::Service<Loaded>(); }

}  // namespace

float SettingManager::BGM_Volume() { return Prefs().GetFloat(BGMVolumeKey, 1); }

float SettingManager::SFX_Volume() { return Prefs().GetFloat(SFXVolumeKey, 1); }

int SettingManager::Quality() { return Prefs().GetInt(QualityKey, HighQuality); }

bool SettingManager::CameraShake() { return State().cameraShake; }

bool SettingManager::DamageShow() { return State().damageShow; }

const std::string& SettingManager::UserID() { return State().userID; }

void SettingManager::SetUserID(std::string id) {
    // Replaces the whole state, in the order of Loaded's fields. A switch that was never stored
    // reads as 1, so true; any number other than 1 is false.
    State() = {std::move(id), Prefs().GetInt(CameraShakeKey, 1) == 1, Prefs().GetInt(DamageShowKey, 1) == 1};
}

void SettingManager::SetBGMVolume(float volume) { Prefs().SetFloat(BGMVolumeKey, volume); }

void SettingManager::SetSFXVolume(float volume) { Prefs().SetFloat(SFXVolumeKey, volume); }

// Stored as given; SettingController ignores a level outside 1 to 3.
void SettingManager::SetQuality(int level) { Prefs().SetInt(QualityKey, level); }

void SettingManager::SetCameraShake(bool enable) {
    State().cameraShake = enable;
    Prefs().SetInt(CameraShakeKey, enable);
}

void SettingManager::SetDamageShow(bool show) {
    State().damageShow = show;
    Prefs().SetInt(DamageShowKey, show);
}
