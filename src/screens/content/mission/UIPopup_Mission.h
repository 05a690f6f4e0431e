/*
 * Declares the mission window and its parts, which work together through messages. Start chooses
 * the daily tab by sending the message that the tab buttons select by, and which also refreshes
 * the claim-all button. The rows and that button follow the value updates.
 */
#pragma once

#include <QVariantList>

#include "ui/common/UIItem.h"
#include "ui/common/UISelectionTab.h"

class UIPopup_Mission : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    /// For the layout: the rows of the mission table of one Type_Mission.
    Q_INVOKABLE QVariantList rowsOf(int type) const;

protected:
    void Start() override { SendMessage<MessageID::Event_Mission_SelectionTap>(Type_Mission::Daily); }
};

class UIPopup_Mission_TapButton : public UISelectionTab {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override { SelectBy<MessageID::Event_Mission_SelectionTap>(); }
};

/// One mission: its reward, its progress, and the button that claims it.
class UIPopup_Mission_ItemButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_SETTING(int, tableIndex, 0)
    UI_WIDGET(UIItem, item)
    UI_WIDGET(Label, name)
    UI_WIDGET(Label, value)
    UI_WIDGET(Label, maxValue)
    UI_WIDGET(Bar, progress)
    UI_WIDGET(QQuickItem, progressState)
    UI_WIDGET(QQuickItem, completeState)
    UI_WIDGET(QQuickItem, doneState)
    UI_WIDGET(QQuickItem, doneState2)

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnEnable() override { UpdateInfo(); }
    void OnClickImpl() override;

private:
    void UpdateInfo();

    // Set in AwakeImpl, which must run before UpdateInfo or a click reads it. The table owns the
    // row.
    const Table::Mission* _table = nullptr;
};

class UIPopup_Mission_AllReceiveButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override;
    void OnEnable() override { UpdateButton(); }
    // Names no missions: the choice of what to claim is left to the receiver.
    void OnClickImpl() override { SendMessage<MessageID::Call_Mission_AllComplete>(); }

private:
    void UpdateButton();
};
