/*
 * Takes one extra slot through its stages: closed by level, closed until bought with diamonds,
 * empty, and holding an item. Start picks the slot's record by index and hands the same one to the
 * buttons inside, which draw themselves from it. Clicks send requests or open the item popup, and
 * the update message makes the slot and its buttons redraw.
 */
#include "screens/growth/storage/UIInventoryInbox_Slot.h"

#include "rules/Data_Equipment.h"
#include "rules/Data_InventoryInbox.h"
#include "tables/InventoryInbox.h"
#include "ui/base/Screen.h"

int UIInventoryInbox::SlotCount() { return Table::InventoryInbox::CountEntities(); }

void InboxSlotButton::AddMessageListener() {
    AddListener<MessageID::Event_Inventory_Inbox_Update>([this] { UpdateInfo(); });
}

void UIInventoryInbox_Slot_UnlockButton::Draw(const Data_InventoryInbox& slot) {
    _costInfo->Set_Type(Type_Item::Diamond, slot.UnlockCost());
}

void UIInventoryInbox_Slot_UnlockButton::OnClickImpl() {
    // The lock is tested again here, so a click on a slot already bought sends no request.
    if (_record && _record->Lock()) SendMessage<MessageID::Call_Inventory_Inbox_Unlock>(_record);
}

void UIInventoryInbox_Slot_EquipButton::Draw(const Data_InventoryInbox& slot) { SetActive(!slot.Equipment()); }

void UIInventoryInbox_Slot_EquipButton::OnClickImpl() {
    if (_record) OpenPopup(PopupName::UIPopup_Equipments, _record);
}

void UIInventoryInbox_Slot_UnequipButton::Draw(const Data_InventoryInbox& slot) {
    SetActive(slot.Equipment() != nullptr);
}

void UIInventoryInbox_Slot_UnequipButton::OnClickImpl() {
    if (_record) SendMessage<MessageID::Call_Inventory_Inbox_Unequip>(_record);
}

void UIInventoryInbox_Slot::AddMessageListener() {
    AddListener<MessageID::Event_Inventory_Inbox_Update>(&UIInventoryInbox_Slot::UpdateInfo);
}

void UIInventoryInbox_Slot::Start() {
    const auto& inboxes = UserData()->InboxEquipments();
    // Indexes start at 0: with 5 records, slot 5 has none, so it hides itself and its record stays
    // null.
    if (_slotIndex >= std::ssize(inboxes)) return SetActive(false);
    _inboxData = inboxes[_slotIndex];
    for (auto* button : FindAll<InboxSlotButton>(this)) button->Set(_inboxData);
    UpdateInfo();
}

void UIInventoryInbox_Slot::UpdateInfo() {
    if (!_inboxData) return;
    // The level lock comes first: the purchase cover shows only once the level is reached.
    const bool tooLow = UserData()->Level() < _inboxData->LimitLevel();
    ::SetActive(_levelLock, tooLow);
    ::SetActive(_diamondLock, !tooLow && _inboxData->Lock());
    _levelLockInfo->SetText(
        Format("{0}:{1}", TextManager::GetText(TextManager::Text_LimitLevel), _inboxData->LimitLevel()));
    if (tooLow || _inboxData->Lock()) return;

    const auto& item = _inboxData->Equipment();
    // Both are cleared on each pass, since an empty slot or an item without power would otherwise
    // keep the figures of the item before.
    _stat1->Clear();
    _stat2->Clear();
    ::SetActive(_empty, !item);
    _inventoryItem->SetActive(item != nullptr);
    if (!item) return;
    _inventoryItem->Set(item, true, false);
    _stat1->Set(item->StatType(), item->Inbox_Value());
    if (item->Power() > 0) _stat2->Set(item->PowerUpStatType(), item->Inbox_PowerValue());
}
