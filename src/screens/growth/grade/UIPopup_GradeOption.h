#pragma once

#include <optional>

#include "rules/Records.h"
#include "screens/growth/shared/GrowthButtons.h"
#include "ui/common/UICostInfo.h"

/// The window of the random bonus that each grade carries, on three pages.
class UIPopup_GradeOption : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UICostInfo, costInfo)

protected:
    void Start() override;
};

/// Makes page `index` the active one.
class UIPopup_GradeOption_SlotButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_SETTING(int, index, 0)
    UI_WIDGET(QQuickItem, disable)

protected:
    void AddMessageListener() override;
    void OnClickImpl() override { SendMessage<MessageID::Call_User_GradeOptionSelection>(_index); }
};

/// One grade's line. A click locks or unlocks it.
class UIPopup_GradeOption_ItemButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_ENUM(Type_Grade, grade)
    UI_WIDGET(Icon, icon)
    UI_WIDGET(QQuickItem, changeLock)
    UI_WIDGET(QQuickItem, gradeLock)
    UI_WIDGET(Label, optionValue)

protected:
    void AddMessageListener() override;
    void OnEnable() override { UpdateInfo(); }
    void OnClickImpl() override;

private:
    void UpdateInfo();

    /// None until the window has announced its page.
    std::optional<int> _currentIndex;
};

/// Rolls every unlocked line of the page anew.
class UIPopup_GradeOption_ChangeButton : public UIGrowButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UICostInfo, costInfo)

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnEnable() override { UpdateInfo(); }
    void ActiveConsecutively() override;

private:
    void UpdateInfo();
    void AskToDiscardTopLines();
    void RequestChange();

    /// None until the window has announced its page.
    std::optional<int> _currentIndex;
    std::vector<int> _changeReadyGrade;
    /// Those of the lines to roll that stand at the top level.
    RecordList<Data_GradeStat> _resultStat;
    /// The confirmation is open.
    bool _changeStop = false;
};

class UIPopup_GradeOption_HelpButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};

/// The chance of each option level, and each option's range at each level.
class UIPopup_GradeOptionHelp : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, percent)
    UI_WIDGET(Label, info)

protected:
    void Start() override;
};
