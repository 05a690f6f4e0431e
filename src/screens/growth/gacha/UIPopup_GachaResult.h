#pragma once

#include "screens/growth/gacha/UIGachaItem.h"
#include "screens/growth/gacha/UIGacha_Button.h"

/// Reveals a draw and offers the next. Its data is a Msg_GachaResult. Closing it ends continuous drawing.
class UIPopup_GachaResult : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int cellCount READ CellCount CONSTANT)
    UI_WIDGET(QQuickItem, items)
    UI_WIDGET(UIGacha_Button, oneButton)
    UI_WIDGET(UIGacha_Button, tenButton)
    UI_WIDGET(UIGacha_Button, thirtyButton)
    UI_WIDGET(UIGacha_Button, thirtyCButton)
    UI_WIDGET(UIBaseButton, okButton)
    /// The cells in use, for the layout to arrange them by.
    UI_SETTING(int, count, 0)
    /// The best Type_EquipmentGrade on display, for the layout to celebrate.
    UI_SETTING(int, bestGrade, 0)

public:
    void SetData(const std::any& data) override;

protected:
    void AddMessageListener() override;
    void OnDisable() override { HideCells(); }

private:
    static int CellCount();

    void Show(const Msg_GachaResult& result);
    Task<> Present();
    void Fill(UIGachaItem& cell, int row);
    void HideCells();
    void EnableButtons(bool enable);

    Msg_GachaResult _currentResultMsg;
    int64_t _openedOnFrame = -1;
};
