#pragma once

#include "engine/Device.h"
#include "frame/bus/MessageListener.h"

/// Applies the graphics quality: the stored one, or the lowest during sleep mode.
class SettingController : public MessageListener {
private:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void ApplyStoredQuality();
    void UpdateGraphicSetting(int quality);

    /// Resolutions are computed from this, never from the current one.
    ScreenSize _originScreen;
};
