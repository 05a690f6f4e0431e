#pragma once

#include "screens/growth/shared/GrowthButtons.h"
#include "ui/common/UICostInfo.h"

/// The page on which dice buy random stats, group by group. Groups count from 0.
class UICharacterDicePower : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int groupCount READ GroupCount CONSTANT)
    /// The roll button's only lock, so it must keep presses from it.
    UI_WIDGET(QQuickItem, lock)
    UI_WIDGET(Label, lockLevel)
    UI_WIDGET(Bar, progress)
    UI_WIDGET(Label, progressValue)

protected:
    void AddMessageListener() override;
    void OnEnable() override { UpdateProgress(); }
    void Start() override { SendMessage<MessageID::Event_DicePower_GroupSelection>(0); }

private:
    int GroupCount() const;
    void UpdateProgress();

    int _currentGroup = 0;
};

class UICharacterDicePower_GroupButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_SETTING(int, group, 0)
    UI_WIDGET(QQuickItem, enable)

protected:
    void AddMessageListener() override;
    void OnClickImpl() override { SendMessage<MessageID::Event_DicePower_GroupSelection>(_group); }
};

/// Rolls.
class UICharacterDicePower_GetButton : public UIGrowButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UICostInfo, costInfo)

protected:
    void AddMessageListener() override;
    void ActiveConsecutively() override;

private:
    BigInt Price();
    bool IsFull();
    void UpdateInfo();

    int _currentGroup = 0;
};

class UICharacterDicePower_ResetButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    int _currentGroup = 0;
};

class UICharacterDicePower_HelpButton : public UIHelpButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};

/// What the group's rolls have given one stat.
class UICharacterDicePower_Stat : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_ENUM(Type_DicePowerStat, stat)
    UI_WIDGET(Label, statName)
    UI_WIDGET(Label, statValue)
    /// The last roll's gain. It rests at y 0 and floats up from there.
    UI_WIDGET(Label, addStatValue)
    UI_WIDGET(Bar, progress)
    UI_WIDGET(QQuickItem, fx)

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    /// With `reset` the bar grows from 0, else from where it is.
    void UpdateValue(bool reset);
    void ShowGain(int value);

    int _currentGroup = 0;
};
