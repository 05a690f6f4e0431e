#pragma once

#include "ui/base/UIBaseButton.h"
#include "ui/common/UICostInfo.h"

/// The page on which gold buys stat levels.
class UICharacterStat : public UIBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
};

/// Chooses how many levels one press buys.
class UICharacterStat_Multiple_Button : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_SETTING(int, multiple, 1)
    UI_WIDGET(QQuickItem, disable)

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
};

/// One stat's row.
class UICharacterStat_Stat_Button : public UIBaseConsecutivelyButton {
    Q_OBJECT
    QML_ELEMENT
    UI_ENUM(Type_Stat, stat)
    UI_WIDGET(Label, statName)
    UI_WIDGET(Label, curLevel)
    UI_WIDGET(Label, maxLevel)
    UI_WIDGET(Label, curStat)
    UI_WIDGET(Label, nextStat)
    UI_WIDGET(QQuickItem, nextStatArrow)
    UI_WIDGET(UICostInfo, costInfo)
    UI_WIDGET(QQuickItem, levelLock)
    UI_WIDGET(Label, levelLockLevel)
    UI_WIDGET(QQuickItem, icon)

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnEnable() override { UpdateInfo(); }
    void Start() override;
    void ActiveConsecutively() override;

private:
    int LevelOf(Type_Stat stat);
    void UpdateInfo();
    void ShowLocked(int textId);
    void UpdateButton();

    int _currentLevel = 0;
    /// 0 while no press is possible.
    BigInt _nextCost;
    /// 0 until the page announces the stored choice.
    int _multiple = 0;
};
