#pragma once

#include "ui/base/UIBaseButton.h"
#include "ui/widgets/Widgets.h"

/// The page of the hero's grade and the trials that raise it.
class UICharacterGrade_Info : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Icon, gradeIcon)
    UI_WIDGET(Label, gradeName)
    /// Holds the trials in grade order.
    UI_WIDGET(ScrollView, scrollView)
    /// How far the list can scroll, and the height of one trial.
    UI_SETTING(float, checkHeight, 1800)
    UI_SETTING(float, slotHeight, 250)

protected:
    void AddMessageListener() override;
    void OnEnable() override { Run(ScrollToNextTrial()); }
    void Start() override { UpdateInfo(); }

private:
    void UpdateInfo();
    Task<> ScrollToNextTrial();
};

/// The trial that gives `grade`.
class UICharacterGrade_Stage_Button : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_ENUM(Type_Grade, grade)
    UI_WIDGET(Icon, icon)
    UI_WIDGET(Label, name)
    UI_WIDGET(Label, attackInfo)
    UI_WIDGET(Label, hpInfo)
    UI_WIDGET(QQuickItem, complete)

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnEnable() override { UpdateButton(); }
    void OnClickImpl() override;

private:
    void UpdateButton();
};

class UICharacterGrade_Info_OptionButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};
