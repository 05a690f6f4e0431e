#pragma once

#include "screens/growth/loadout/UIGroupButton.h"

class UISkill_GroupButton : public UIGroupButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};

/// One slot of the skill group being edited. Only the slots of the listed kind are shown.
class UISkill_SlotButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    /// From 1; the active slots come first.
    UI_SETTING(int, slotIndex, 1)
    UI_WIDGET(QQuickItem, empty)
    UI_WIDGET(QQuickItem, lock)
    UI_WIDGET(QQuickItem, skillInfo)
    UI_WIDGET(QQuickItem, passive)
    UI_WIDGET(Label, unlockLevel)
    UI_WIDGET(Icon, skillIcon)

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override { SetActive(IsActiveSlot()); }
    void OnClickImpl() override;

private:
    bool IsActiveSlot() const;
    void UpdateInfo();

    int _currentGroup = 1;
    std::shared_ptr<Data_Skill> _skillData;
};
