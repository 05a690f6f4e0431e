/*
 * Declares the adventure window, its tab and close buttons, and the dragon nest page. The parts do
 * not call each other but are tied together by messages.
 */
#pragma once

#include "screens/content/mode/UIModeButtons.h"
#include "ui/common/UISelectionTab.h"
#include "ui/popup/UIPopup_Common.h"

/// The entrance to the two boss dungeons.
class UIPopup_Adventure : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT

protected:
    // Announces the dragon nest as the first selection; the tap buttons listen for this same
    // message.
    void Start() override { SendMessage<MessageID::Event_Adventure_SelectionTap>(Type_Adventure::DragonNest); }
};

class UIPopup_Adventure_TapButton : public UISelectionTab {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override { SelectBy<MessageID::Event_Adventure_SelectionTap>(); }
};

class UIPopup_Adventure_CloseButton : public UIPopup_CloseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override {
        // Closing follows the actual enter messages. The enter button below sends only the Check
        // message, so a click on it does not by itself close the window through this listener.
        CloseOn<MessageID::Call_Battle_EnterDragonNest, MessageID::Call_Battle_EnterDarkArmory>();
    }
};

/// The dragon nest's page, with its drop list.
class UIPopup_Adventure_DN : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UICostInfo, costInfo)
    UI_WIDGET(QQuickItem, contents)

protected:
    void AwakeImpl() override;

private:
    Task<> CreateDropList();
};

class UIPopup_Adventure_DN_EnterButton : public UIModeEnterButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    int LockStageIndex() const override;
    void Enter() override { SendMessage<MessageID::Call_Battle_EnterDragonNestCheck>(); }
};
