#pragma once

#include "ui/base/UIBaseButton.h"
#include "ui/common/UIItem.h"

/// The current step of the guide quests. A press leads to the screen that serves it, or claims its reward.
class UIGuideQuest_Button : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UIItem, item)
    UI_WIDGET(Label, questName)
    /// The counter.
    UI_WIDGET(QQuickItem, condition1)
    UI_WIDGET(Label, condition1_Value)
    UI_WIDGET(Label, condition1_MaxValue)
    /// The stage to clear.
    UI_WIDGET(Label, condition2_Name)
    /// Shown while the quest is not done.
    UI_WIDGET(QQuickItem, disable)
    UI_WIDGET(QQuickItem, mainMark)
    UI_WIDGET(QQuickItem, subMark)

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override { UpdateQuestInfo(); }
    void OnClickImpl() override;

private:
    void UpdateQuestInfo();
    void SlideIn();

    bool _complete = false;
};
