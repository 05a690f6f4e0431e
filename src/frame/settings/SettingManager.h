#pragma once

#include <string>

/// The player's choices on the settings screen. They belong to the device and are never uploaded.
class SettingManager {
public:
    static constexpr int LowQuality = 1;
    static constexpr int MediumQuality = 2;
    static constexpr int HighQuality = 3;

    static float BGM_Volume();
    static float SFX_Volume();
    static int Quality();
    /// These two are true until SetUserID has loaded them.
    static bool CameraShake();
    static bool DamageShow();
    static const std::string& UserID();

    static void SetUserID(std::string id);
    static void SetBGMVolume(float volume);
    static void SetSFXVolume(float volume);
    /// Takes effect on Event_Setting_QualityUpdate.
    static void SetQuality(int level);
    static void SetCameraShake(bool enable);
    static void SetDamageShow(bool show);
};
