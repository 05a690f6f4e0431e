#pragma once

#include "ui/base/UIBaseButton.h"
#include "ui/common/UICostInfo.h"

/// A kind of item that the player can choose to pay with.
class UIShop_TradeBaseItem : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_ENUM(Type_Item, itemType)
    UI_WIDGET(Icon, icon)
    UI_WIDGET(Label, value)
    UI_WIDGET(QQuickItem, selection)
    /// Shared by all of them: names the chosen kind, as the tickets look much alike.
    UI_WIDGET(Label, chosenName)

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnEnable() override { ShowAmount(); }
    void Start() override;
    void OnClickImpl() override { SendMessage<MessageID::Event_Trade_SelectionItem>(_itemType); }

private:
    void ShowAmount();
};

/// A kind of item that can be traded for, priced in the chosen kind.
class UIShop_TradeItem : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_ENUM(Type_Item, itemType)
    UI_WIDGET(UICostInfo, costInfo)
    UI_WIDGET(Icon, icon)
    UI_WIDGET(Label, itemName)
    UI_WIDGET(Label, value)

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void OnSourceChosen(Type_Item source);

    Type_Item _selectionType = Type_Item::Ticket_Gold;
};
