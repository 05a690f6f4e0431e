#pragma once

#include "ui/base/UIBaseButton.h"
#include "ui/common/UICostInfo.h"

/// The way into a mode that opens when a certain stage has been cleared.
class UIModeEnterButton : public UIBaseButton {
    Q_OBJECT
    UI_WIDGET(QQuickItem, stageLock)
    UI_WIDGET(Label, lockInfo)

protected:
    virtual int LockStageIndex() const = 0;
    virtual void Enter() = 0;

    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnEnable() override;
    void OnClickImpl() override;
};

/// An offer in a mode's own shop, paid in that mode's currency.
class UIModeTradeButton : public UIBaseButton {
    Q_OBJECT
    UI_WIDGET(Icon, icon)
    UI_WIDGET(Label, amount)
    UI_WIDGET(Label, itemName)
    UI_WIDGET(UICostInfo, costInfo)
    /// The row of the mode's trade table.
    UI_SETTING(int, tradeID, 0)

protected:
    /// `item` is a table's (kind, id, amount).
    void ShowOffer(Vec3 item, Type_Item currency, int price);
    /// Says so in a toast when the player cannot.
    bool CanPay(Type_Item currency, int price);
};
