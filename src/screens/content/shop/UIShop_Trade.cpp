/*
 * Trades one kind of item for another. The source buttons announce the chosen kind with
 * Event_Trade_SelectionItem; every source button sets its mark by it, and every target reprices
 * itself in that kind. A click on a target then sends the pair.
 */
#include "screens/content/shop/UIShop_Trade.h"

#include "engine/Numbers.h"
#include "frame/Analytics.h"
#include "rules/GameFormula.h"
#include "ui/base/Screen.h"

void UIShop_TradeBaseItem::AwakeImpl() {
    UIBaseButton::AwakeImpl();
    ResourceLoad::SetSprite(_icon, ToIconName(_itemType), true);
}

void UIShop_TradeBaseItem::AddMessageListener() {
    AddListener<MessageID::Event_Trade_SelectionItem>([this](Type_Item source) {
        ::SetActive(_selection, source == _itemType);
        // The label is shared, so just the button that matches may write to it.
        if (source == _itemType) _chosenName->SetText(ToText(source));
    });
    AddListener<MessageID::Event_User_ItemValueUpdate>([this](const std::shared_ptr<Item>& item) {
        // Changes are skipped while disabled, as OnEnable writes the current amount anyway.
        if (IsEnabled() && item->Type() == _itemType) ShowAmount();
    });
}

void UIShop_TradeBaseItem::Start() {
    // One kind alone makes the opening choice, the same one that _selectionType starts with in the
    // targets.
    if (_itemType == Type_Item::Ticket_Gold) SendMessage<MessageID::Event_Trade_SelectionItem>(_itemType);
}

void UIShop_TradeBaseItem::ShowAmount() { _value->SetText(ToStringNumber(UserData()->GetItemValue(_itemType))); }

void UIShop_TradeItem::AwakeImpl() {
    UIBaseButton::AwakeImpl();
    ResourceLoad::SetSprite(_icon, ToIconName(_itemType), true);
    _itemName->SetText(ToText(_itemType));
    _value->SetText(Format("x{0}", GameFormula::GetTradeAmount(_itemType)));
}

void UIShop_TradeItem::AddMessageListener() {
    AddListener<MessageID::Event_Trade_SelectionItem>(&UIShop_TradeItem::OnSourceChosen);
}

void UIShop_TradeItem::OnClickImpl() {
    Analytics::DesignEvent(Format("Trade:{0}:{1}", ToIndex(_selectionType), ToIndex(_itemType)));
    SendMessage<MessageID::Call_Trade_TradeItem>({.FromItem = _selectionType, .ToItem = _itemType});
}

void UIShop_TradeItem::OnSourceChosen(Type_Item source) {
    _selectionType = source;
    // A kind can't be traded for itself. The message must reach hidden targets too, since this
    // line also brings them back.
    SetActive(source != _itemType);
    if (source == _itemType) return;
    _costInfo->Reset();
    _costInfo->Set_Type(source, GameFormula::GetTradeCost(source, _itemType));
}
