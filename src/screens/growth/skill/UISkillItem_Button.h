#pragma once

#include "ui/base/UIBaseButton.h"
#include "ui/widgets/Widgets.h"

/// The picture of one skill, with its level and copies. The skin is SkillCell.
class UISkillItem_Button : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(QQuickItem, equip)
    UI_WIDGET(QQuickItem, selection)
    UI_WIDGET(QQuickItem, lock)
    UI_WIDGET(Label, unlockLevel)
    UI_WIDGET(Label, level)
    UI_WIDGET(Label, count)
    UI_WIDGET(Icon, icon)
    UI_WIDGET(Bar, ownProgress)

public:
    /// An `onlyView` cell selects nothing and is never marked as selected.
    void Set(std::shared_ptr<Data_Skill> skill, bool onlyView);
    void UpdateInfo();

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    int _currentGroup = 1;
    std::shared_ptr<Data_Skill> _skillData;
};
