#pragma once

#include "screens/growth/shared/Follower.h"
#include "screens/growth/skill/UISkillItem_Button.h"
#include "ui/common/UICostInfo.h"

/// The panel that explains the selected skill.
class UISkillSelectionInfo : public UIBase, Follower<Data_Skill> {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UISkillItem_Button, skillItem)
    UI_WIDGET(Label, skillName)
    UI_WIDGET(Label, skillExplain)

protected:
    void AddMessageListener() override;
    void Draw(const Data_Skill& skill) override;
};

/// A button of the panel: it acts on the selected skill.
class UISkillSelectionInfo_Button : public UIBaseButton, protected Follower<Data_Skill> {
    Q_OBJECT

protected:
    void AddMessageListener() override;
    /// Toasts when the skill has too few copies for its next level.
    bool CheckCopies();
};

class UISkillSelectionInfo_ChangeButton : public UISkillSelectionInfo_Button {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};

/// Puts the skill into the group being edited, or takes it out.
class UISkillSelectionInfo_EquipButton : public UISkillSelectionInfo_Button {
    Q_OBJECT
    QML_ELEMENT
    /// For the layout to choose the label and the colour by.
    UI_SETTING(bool, worn, false)

protected:
    void AddMessageListener() override;
    void Draw(const Data_Skill& skill) override;
    void OnClickImpl() override;

private:
    int _currentSlotGroup = 1;
};

/// Raises the skill up to the normal cap, for copies.
class UISkillSelectionInfo_UpgradeButton : public UISkillSelectionInfo_Button {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(QQuickItem, fxTarget)

protected:
    void Draw(const Data_Skill& skill) override;
    void OnClickImpl() override;
};

/// Raises the skill beyond the normal cap, for copies and skill books.
class UISkillSelectionInfo_PowerUpButton : public UISkillSelectionInfo_Button {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UICostInfo, costInfo)
    UI_WIDGET(QQuickItem, fxTarget)

protected:
    void Draw(const Data_Skill& skill) override;
    void OnClickImpl() override;
};
