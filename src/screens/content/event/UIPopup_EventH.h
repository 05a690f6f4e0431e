/*
 * Declares the seasonal event's window and the parts in it, which reach each other through
 * messages. Start opens the info tab by sending the message that the tab buttons select by. The
 * info panel and the trade buttons read the user data on being enabled and again when an update
 * message arrives.
 */
#pragma once

#include "screens/content/mode/UIModeButtons.h"
#include "screens/content/rank/UIBoard.h"
#include "ui/common/UISelectionTab.h"
#include "ui/popup/UIPopup_Common.h"

/// The window of the seasonal event.
class UIPopup_EventH : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT
    /// For the layout: the rows of the trade table.
    Q_PROPERTY(int tradeCount READ TradeCount CONSTANT)
    UI_WIDGET(Label, endTimeInfo)

protected:
    void OnEnable() override;
    void Start() override { SendMessage<MessageID::Event_Event_Halloween_SelectionTap>(Type_Event_Halloween::Info); }

private:
    static int TradeCount();
};

class UIPopup_EventH_TapButton : public UISelectionTab {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override { SelectBy<MessageID::Event_Event_Halloween_SelectionTap>(); }
};

class UIPopup_EventH_CloseButton : public UIPopup_CloseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    // The enter button sends Call_Battle_EnterEventCheck, a different message, so the window stays
    // open until the entry itself is called.
    void AddMessageListener() override { CloseOn<MessageID::Call_Battle_EnterEvent>(); }
};

/// Today's pumpkins against the daily cap.
class UIPopup_EventH_Info : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Bar, itemSlider)
    UI_WIDGET(Label, itemCount)

protected:
    void AddMessageListener() override;
    void OnEnable() override { UpdateInfo(); }

private:
    void UpdateInfo();
};

// The event's score board: UIBoard does the work, and the constructor tells it which board to
// show.
class UIPopup_EventH_Play : public UIBoard {
    Q_OBJECT
    QML_ELEMENT

public:
    UIPopup_EventH_Play();
};

class UIPopup_EventH_EnterButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};

class UIPopup_EventH_RewardInfoButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};

/// An offer for pumpkins, which can be taken a limited number of times.
class UIPopup_EventH_TradeButton : public UIModeTradeButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, limit)

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnEnable() override { UpdateLimit(); }
    void OnClickImpl() override;

private:
    void UpdateLimit();

    // Points into the trade table and owns nothing. It is set in AwakeImpl, and stays null when
    // the trade id has no row.
    const Table::EventTrade* _tradeTable = nullptr;
};
