#pragma once

#include "screens/growth/stat/UIStatRow.h"

/// The page on which experience becomes levels, and the points of the levels are spent.
class UICharacterLevelStat : public UIBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
};

/// The page's heading: the level, the experience and the level-up button.
class UICharacterLevel_Info : public UIBase {
    Q_OBJECT
    QML_ELEMENT
};

class UICharacterLevelStat_Multiple_Button : public UIMultipleButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override;
};

class UICharacterLevel_Stat_Button : public UIStatRow {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, buttonValue)

protected:
    void AddMessageListener() override;
    void UpdateInfo() override;
    void ActiveConsecutively() override;

    int Level() override;
    int MaxLevel() const override;
    std::string ValueText(int level) const override;

private:
    bool HasPoints();
};

/// Takes all spent points back, for diamonds.
class UICharacterLevel_Stat_ResetButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};

class UICharacterLevel_Up_Button : public UIBaseConsecutivelyButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(QQuickItem, fxTarget)

protected:
    void AddMessageListener() override;
    void OnEnable() override { UpdateButton(); }
    void ActiveConsecutively() override;

private:
    void UpdateButton();
};
