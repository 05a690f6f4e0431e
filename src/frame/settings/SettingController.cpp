/*
 * Turns a quality level into a frame rate and a resolution. Waking, the end of sleep mode and a
 * changed setting all apply the stored level; sleep mode applies LowQuality without storing it.
 */
#include "frame/settings/SettingController.h"

#include "frame/settings/SettingManager.h"

void SettingController::AwakeImpl() {
    // Must precede the first UpdateGraphicSetting, which divides this size.
    _originScreen = Device::Current().screen.Size();
    ApplyStoredQuality();
}

void SettingController::AddMessageListener() {
    AddListener<MessageID::Call_SleepMode_On>([this] { UpdateGraphicSetting(SettingManager::LowQuality); });
    AddListener<MessageID::Call_SleepMode_Off>(&SettingController::ApplyStoredQuality);
    AddListener<MessageID::Event_Setting_QualityUpdate>(&SettingController::ApplyStoredQuality);
}

void SettingController::ApplyStoredQuality() { UpdateGraphicSetting(SettingManager::Quality()); }

void SettingController::UpdateGraphicSetting(int quality) {
    constexpr int FullFrameRate = 60;
    constexpr int SavingFrameRate = 30;
    if (quality < SettingManager::LowQuality || quality > SettingManager::HighQuality) return;

    Screen& screen = Device::Current().screen;
    // With an original size of 1080 x 1920, low gives 540 x 960 at 30 frames, medium the full size
    // at 30 and high the full size at 60.
    const int divisor = quality == SettingManager::LowQuality ? 2 : 1;
    screen.SetTargetFrameRate(quality == SettingManager::HighQuality ? FullFrameRate : SavingFrameRate);
    screen.SetResolution({_originScreen.width / divisor, _originScreen.height / divisor});
}
