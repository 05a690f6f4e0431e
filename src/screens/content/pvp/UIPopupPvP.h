#pragma once

#include "screens/content/mode/UIModeButtons.h"
#include "screens/content/rank/UIBoard.h"
#include "ui/common/UISelectionTab.h"
#include "ui/popup/UIPopup_Common.h"

/// The arena's lobby: opponents, the board and the token shop.
class UIPopupPvP : public UIBoard {
    Q_OBJECT
    QML_ELEMENT
    /// For the layout: the rows of the trade table.
    Q_PROPERTY(int tradeCount READ TradeCount CONSTANT)
    UI_WIDGET(QQuickItem, pvpLock)
    UI_WIDGET(Label, pvpLockInfo)

public:
    UIPopupPvP();

    void SetData(const std::any& data) override;

protected:
    bool IsListed(const Data_Rank& entry) const override;
    void AddMessageListener() override;

private:
    static int TradeCount();

    /// The next opening draws new opponents.
    bool _forceUpdate = false;
};

class UIPopupPvP_MenuButton : public UISelectionTab {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override { SelectBy<MessageID::Event_PvPUI_SelectionTap>(); }
};

class UIPopupPvP_HelpButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};

class UIPopupPvP_CloseButton : public UIPopup_CloseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override { CloseOn<MessageID::Call_Battle_EnterPvP>(); }
};

/// An offer for arena tokens.
class UIPopupPvP_TradeButton : public UIModeTradeButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AwakeImpl() override;
    void OnClickImpl() override;

private:
    const Table::PvPTrade* _tradeTable = nullptr;
};
