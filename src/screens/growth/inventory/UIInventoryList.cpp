/*
 * Fills a set of existing cells with the player's equipment of one kind and keeps them current. A
 * sub tab click goes through Switch, which sets the kind and has UpdateList rebuild _items.
 * UpdateList then sends the selection message, and the list's own listener highlights the matching
 * cell from it, just as for a selection sent from elsewhere. Upgrades and merges only redraw the
 * cells already in _items.
 */
#include "screens/growth/inventory/UIInventoryList.h"

#include "rules/Data_Equipment.h"
#include "screens/growth/shared/GrowthTexts.h"
#include "ui/base/Screen.h"

void UIInventoryList::AddMessageListener() {
    using enum MessageID;
    AddListener<Event_Battle_SubTap_Click>(&UIInventoryList::Switch);
    AddListener<Event_Inventory_Select>([this](const std::shared_ptr<Data_Equipment>& selected) {
        for (auto* cell : _items) cell->SetSelect(cell->EquipmentData() == selected);
    });
    AddListener<Event_Inventory_EquipmentUpgradeComplete>([this](const std::shared_ptr<Data_Equipment>& upgraded) {
        const auto cell = std::ranges::find(_items, upgraded, &UIInventoryItem_Button::EquipmentData);
        if (cell != _items.end()) (*cell)->UpdateInfo();
    });
    AddListener<Event_Inventory_InfoUpdate>(&UIInventoryList::UpdateInfo);
    AddListener<Event_Inventory_AllSum>(&UIInventoryList::UpdateInfo);
    AddListener<Event_Inventory_Sum>(&UIInventoryList::UpdateInfo);
}

void UIInventoryList::Switch(Type_SubTap tap) {
    constexpr int RingStage = GameDefine::Lock_EquipmentRing_NeedStage;
    const bool locked = tap == Type_SubTap::Inventory_Ring && UserData()->LastClearStageIndex() < RingStage;
    ::SetActive(_lock, locked);
    if (locked) _lockInfo->SetText(StageLockText(RingStage));

    _currentEquipmentType = EquipmentTypeOf(tap, _currentEquipmentType);
    // The range test needs the equipment tabs to be consecutive in Type_SubTap. A tab outside it
    // still refills the list, but its items are not marked as checked.
    UpdateList(tap >= Type_SubTap::Inventory_Main && tap <= Type_SubTap::Inventory_Ring);
}

void UIInventoryList::UpdateList(bool seen) {
    const auto cells = FindAll<UIInventoryItem_Button>(_scrollView->Content());
    UIInventoryItem_Button* chosen = nullptr;
    _items.clear();
    for (const auto& item : UserData()->Equipments()) {
        // The size test keeps the index into cells valid: once every cell is taken, further items
        // are left out.
        if (item->Type() != _currentEquipmentType || _items.size() == cells.size()) continue;
        auto* cell = _items.emplace_back(cells[_items.size()]);
        cell->Set(item, false, false);
        if (seen) item->SetCheck();
        // The first item is the fallback and a worn one replaces it. For A, B (worn), C the choice
        // goes from A to B and stays there.
        if (!chosen || item->IsEquip()) chosen = cell;
    }
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->SetActive(i < _items.size());
    // An empty kind sends no selection, so the listeners keep the item they had before.
    if (!chosen) return;
    SendMessage<MessageID::Event_Inventory_Select>(chosen->EquipmentData());
    _scrollView->MoveToPosY(chosen, _slotHeight, [this] { return _checkHeight; });
}

void UIInventoryList::UpdateInfo() {
    for (auto* cell : _items) cell->UpdateInfo();
}
