/*
 * Two sliders, two on/off switches, the quality buttons and a sleep mode button. The switch base
 * class does the marking and flipping, and its subclasses supply a getter and a setter of
 * SettingManager. Quality buttons don't know of each other: a click stores the level and sends a
 * message, on which each one checks its own mark again. The sleep mode button stores nothing and
 * just sends its message.
 */
#pragma once

#include "frame/settings/SettingManager.h"
#include "ui/base/UIBaseButton.h"
#include "ui/widgets/Inputs.h"

// The controls of the device's own settings. Each change is stored and takes effect at once.

class UIPopup_Setting_BGMSlider : public UIComponent {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Slider, slider)

protected:
    void Awake() override;
};

class UIPopup_Setting_SFXSlider : public UIComponent {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Slider, slider)

protected:
    void Awake() override;
};

/// Flips one setting.
class UIPopup_Setting_Switch : public UIBaseButton {
    Q_OBJECT
    UI_WIDGET(QQuickItem, mark)

protected:
    // Read once, on awaking; after that the switch goes by its mark, so a change made elsewhere
    // doesn't show.
    virtual bool IsOn() const = 0;
    // Receives the state after the flip.
    virtual void Store(bool on) = 0;

    void AwakeImpl() override;
    void OnClickImpl() override;
};

class UIPopup_Setting_CameraShakeButton : public UIPopup_Setting_Switch {
    Q_OBJECT
    QML_ELEMENT

protected:
    bool IsOn() const override { return SettingManager::CameraShake(); }
    void Store(bool on) override { SettingManager::SetCameraShake(on); }
};

class UIPopup_Setting_DamageButton : public UIPopup_Setting_Switch {
    Q_OBJECT
    QML_ELEMENT

protected:
    bool IsOn() const override { return SettingManager::DamageShow(); }
    void Store(bool on) override { SettingManager::SetDamageShow(on); }
};

class UIPopup_Setting_QualityButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(QQuickItem, mark)
    UI_SETTING(int, level, SettingManager::HighQuality)

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void UpdateMark() { ::SetActive(_mark, _level == SettingManager::Quality()); }
};

class UIPopup_Setting_SleepModeButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override { SendMessage<MessageID::Call_SleepMode_On>(); }
};
