#pragma once

#include "screens/growth/gacha/UIGachaItem.h"
#include "ui/base/UIBaseButton.h"

/// A grade and its chance. The skin is GachaRateLine.
class GachaRate : public UIComponent {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, title)
    UI_WIDGET(Label, rateValue)
    UI_WIDGET(Bar, share)

public:
    void Set(const std::string& grade, Color color, int millionths);
};

/// The rates and the reward of each level of an equipment gacha. Its data is a Msg_GachaRate.
class UIPopup_GachaRate : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, levelText)
    UI_WIDGET(QQuickItem, levelRewardText)
    UI_WIDGET(UIGachaItem, levelReward)
    UI_WIDGET(QQuickItem, leftButton)
    UI_WIDGET(QQuickItem, rightButton)

public:
    void SetData(const std::any& data) override;

protected:
    void AddMessageListener() override;

private:
    void ShowLevel(int level);

    Type_Gacha _gachaType{};
    int _level = 1;
    int _maxLevel = 1;
};

class UIPopup_GachaRate_LeftButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override { SendMessage<MessageID::Event_GachaRate_LeftClick>(); }
};

class UIPopup_GachaRate_RightButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override { SendMessage<MessageID::Event_GachaRate_RightClick>(); }
};

/// The chance of a pet grade, and under it each of its pets with its own.
class PetGachaRates : public UIComponent {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(GachaRate, rate)
    UI_ENUM(Type_BattlePetGrade, grade)

public:
    /// How many cells the layout must make for a grade.
    Q_INVOKABLE int petCount(int grade) const;

protected:
    void Awake() override;
};
