/*
 * Binds the settings controls to SettingManager. Each slider takes its start value from there,
 * then stores every drag and sends the volume on as a message. The switch and the quality buttons
 * keep a mark in step with the stored value.
 */
#include "screens/content/settings/UIPopup_Setting_Options.h"

using enum MessageID;

void UIPopup_Setting_BGMSlider::Awake() {
    _slider->SetValue(SettingManager::BGM_Volume());
    _slider->OnDragged = [](float volume) {
        SettingManager::SetBGMVolume(volume);
        MessageManager::SendMessage<Event_Audio_BGMVolume>(volume);
    };
}

void UIPopup_Setting_SFXSlider::Awake() {
    _slider->SetValue(SettingManager::SFX_Volume());
    _slider->OnDragged = [](float volume) {
        SettingManager::SetSFXVolume(volume);
        MessageManager::SendMessage<Event_Audio_SFXVolume>(volume);
    };
}

void UIPopup_Setting_Switch::AwakeImpl() {
    UIBaseButton::AwakeImpl();
    ::SetActive(_mark, IsOn());
}

void UIPopup_Setting_Switch::OnClickImpl() {
    ::SetActive(_mark, !ActiveSelf(_mark));
    // The mark itself holds the state between clicks, so it is flipped first and its new state is
    // what gets stored.
    Store(ActiveSelf(_mark));
}

void UIPopup_Setting_QualityButton::AwakeImpl() {
    UIBaseButton::AwakeImpl();
    UpdateMark();
}

void UIPopup_Setting_QualityButton::AddMessageListener() {
    AddListener<Event_Setting_QualityUpdate>(&UIPopup_Setting_QualityButton::UpdateMark);
}

void UIPopup_Setting_QualityButton::OnClickImpl() {
    SettingManager::SetQuality(_level);
    // Sent after the store, because UpdateMark reads the quality back from SettingManager.
    SendMessage<Event_Setting_QualityUpdate>();
}
