/*
 * Lets the player pick an owned item for an extra slot. Opening announces the slot to the list,
 * which passes it on to its rows; a tab message makes the list refill its fixed set of rows with
 * items of that kind. A click on a row sends the request to place its item, and the close button
 * hears the same request and closes the window.
 */
#include "screens/growth/storage/UIPopup_Equipments.h"

#include "rules/Data_Equipment.h"
#include "rules/Data_InventoryInbox.h"
#include "ui/base/Screen.h"

void UIPopup_Equipments::SetData(const std::any& data) {
    const auto* slot = std::any_cast<std::shared_ptr<Data_InventoryInbox>>(&data);
    // The slot goes out before the tab message, so that rows built on the first opening already
    // get it. Data of another type gives a null slot.
    SendMessage<MessageID::Event_EquipmentList_InboxData>(slot ? *slot : nullptr);
    // Only the first opening picks a tab; later ones keep the list as it was left.
    if (!std::exchange(_init, true)) SendMessage<MessageID::Event_EquipmentList_SelectionTap>(Type_Equipment::Sword);
}

void UIPopup_Equipments::MakeAhead() {
    // The list that it opens on, so that its rows are painted while it waits. The player's record may not be read yet.
    if (!UserData()) return;
    for (UIPopup_Equipments_List* list : FindAll<UIPopup_Equipments_List>(this)) list->Build(Type_Equipment::Sword);
}

void UIPopup_Equipments_ItemButton::Set(std::shared_ptr<Data_InventoryInbox> inventoryInbox,
                                        std::shared_ptr<Data_Equipment> equipmentData) {
    _equipmentData = std::move(equipmentData);
    _inventoryItem->Set(_equipmentData, true, false);
    SetInventoryInbox(std::move(inventoryInbox));
}

// Each opening comes through here for the rows in use, so the mark follows items placed or removed
// since the last one.
void UIPopup_Equipments_ItemButton::SetInventoryInbox(std::shared_ptr<Data_InventoryInbox> inventoryInbox) {
    _inventoryInbox = std::move(inventoryInbox);
    ::SetActive(_placeMark, IsPlaced());
}

void UIPopup_Equipments_ItemButton::OnClickImpl() {
    if (_equipmentData->IsEquip()) return ShowToast(TextManager::Text_Toast_InboxAlreadyEquipped);
    if (IsPlaced()) return ShowToast(TextManager::Text_Toast_InboxAlreadyPlace);
    SendMessage<MessageID::Call_Inventory_Inbox_Equip>({.Inbox = _inventoryInbox, .Equipment = _equipmentData});
}

bool UIPopup_Equipments_ItemButton::IsPlaced() {
    return std::ranges::any_of(UserData()->InboxEquipments(), [this](const auto& slot) {
        return slot->Equipment() && slot->Equipment()->ID() == _equipmentData->ID();
    });
}

void UIPopup_Equipments_List::AddMessageListener() {
    AddListener<MessageID::Event_EquipmentList_InboxData>([this](const std::shared_ptr<Data_InventoryInbox>& slot) {
        _inventoryInbox = slot;
        for (auto* row : _items) row->SetInventoryInbox(slot);
    });
    AddListener<MessageID::Event_EquipmentList_SelectionTap>(&UIPopup_Equipments_List::Build);
}

void UIPopup_Equipments_List::Build(Type_Equipment type) {
    const auto rows = FindAll<UIPopup_Equipments_ItemButton>(this);
    _items.clear();
    for (const auto& item : UserData()->Equipments()) {
        if (item->Type() != type || item->Level() <= 0) continue;
        // The number of rows in use is also the index of the next free one: the third match goes
        // to row 2. With more matches than rows, at() throws.
        _items.emplace_back(rows.at(_items.size()))->Set(_inventoryInbox, item);
    }
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->SetActive(i < _items.size());
}

void UIPopup_Equipments_CloseButton::AddMessageListener() {
    AddListener<MessageID::Call_Inventory_Inbox_Equip>([this] { OnClickImpl(); });
}
