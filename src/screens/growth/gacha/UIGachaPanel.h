#pragma once

#include "screens/growth/gacha/UIGacha_Button.h"
#include "screens/growth/shared/UIStageLockedPage.h"

/// The page of the equipment, skill and artifact gachas.
class UIGachaTap : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(QQuickItem, ringGachaButton)

protected:
    void OnEnable() override;
};

/// The page of the pet gacha, covered until pets open.
class UIGachaPanel_Pet : public UIStageLockedPage {
    Q_OBJECT
    QML_ELEMENT

protected:
    int UnlockStage() const override;
};

class UIGachaPanel_LevelRewardButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

public:
    void Set(Type_Gacha gachaType) { _gachaType = gachaType; }

protected:
    void OnClickImpl() override { SendMessage<MessageID::Call_Gacha_LevelReward>(_gachaType); }

private:
    Type_Gacha _gachaType{};
};

class UIGachaPanel_GachaRateButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

public:
    void Set(Type_Gacha gachaType) { _gachaType = gachaType; }

protected:
    void OnClickImpl() override;

private:
    Type_Gacha _gachaType{};
};

/// One kind of gacha. Only the equipment kinds have a level, and need the widgets for it.
class UIGachaPanel : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UIGacha_Button, freeOneButton)
    UI_WIDGET(UIGacha_Button, oneButton)
    UI_WIDGET(UIGacha_Button, tenButton)
    UI_WIDGET(UIGachaPanel_GachaRateButton, gachaRateButton)
    UI_OPTIONAL(UIGachaPanel_LevelRewardButton, levelRewardButton)
    UI_OPTIONAL(Label, level)
    UI_OPTIONAL(Label, exp)
    UI_OPTIONAL(Bar, expSlider)
    UI_ENUM(Type_Gacha, gachaType)

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnEnable() override { UpdateInfo(); }

private:
    void UpdateInfo();
};
