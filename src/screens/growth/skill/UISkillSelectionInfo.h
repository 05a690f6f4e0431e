#pragma once

#include "screens/growth/skill/UISkillItem_Button.h"
#include "ui/common/UICostInfo.h"

/// The panel that explains the selected skill.
class UISkillSelectionInfo : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UISkillItem_Button, skillItem)
    UI_WIDGET(Label, skillName)
    UI_WIDGET(Label, skillExplain)

protected:
    void AddMessageListener() override;

private:
    void UpdateInfo();

    std::shared_ptr<Data_Skill> _skillData;
};

/// A button of the panel: it acts on the selected skill.
class UISkillSelectionInfo_Button : public UIBaseButton {
    Q_OBJECT

protected:
    void AddMessageListener() override;
    /// Calls UpdateInfo once there is a skill.
    void Refresh();
    virtual void UpdateInfo() {}
    /// Toasts when the skill has too few copies for its next level.
    bool CheckCopies();

    std::shared_ptr<Data_Skill> _currentSkillData;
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
    /// The two captions. The layout colours the button by the one that is shown.
    UI_WIDGET(QQuickItem, equip)
    UI_WIDGET(QQuickItem, unequip)

protected:
    void AddMessageListener() override;
    void UpdateInfo() override;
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
    void UpdateInfo() override;
    void OnClickImpl() override;
};

/// Raises the skill beyond the normal cap, for copies and skill books.
class UISkillSelectionInfo_PowerUpButton : public UISkillSelectionInfo_Button {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UICostInfo, costInfo)
    UI_WIDGET(QQuickItem, fxTarget)

protected:
    void UpdateInfo() override;
    void OnClickImpl() override;
};
