/*
 * Draws one equipment cell, from a live record that can be redrawn or from bare numbers through
 * SetView. A click announces the item unless the cell is for viewing.
 */
#include "screens/growth/equipment/UIInventoryItem_Button.h"

#include "rules/Data_Equipment.h"
#include "screens/growth/shared/GrowthTexts.h"
#include "ui/base/Screen.h"
#include "ui/common/ItemLook.h"

void UIInventoryItem_Button::Set(std::shared_ptr<Data_Equipment> equipment, bool onlyView, bool onlyViewUpdateLock) {
    _equipmentData = std::move(equipment);
    _onlyView = onlyView;
    _onlyViewUpdateLock = onlyViewUpdateLock;
    if (_equipmentData) ShowRow(_equipmentData->ID());
    UpdateInfo();
}

void UIInventoryItem_Button::SetView(int id, int level, int power) {
    // Clearing the record makes UpdateInfo return at once, so a later call can't overwrite what is
    // drawn below.
    Set(nullptr, true, true);
    ShowRow(id);
    ShowGrowth(level, level >= GameDefine::MaxEquipmentLevel, power);
    SetSelect(false);
}

void UIInventoryItem_Button::UpdateInfo() {
    if (!_equipmentData) return;
    const Data_Equipment& item = *_equipmentData;
    // Total level 0 stands for an item not yet owned; its copies are then shown as 0.
    const bool owned = item.TotalLevel() > 0;
    const int copies = owned ? item.Amount() : 0;

    ShowGrowth(item.TotalLevel(), item.IsMaxLevel(), item.Power());
    ::SetActive(_level, owned);
    ::SetActive(_equip, owned && item.IsEquip());
    // An unowned item is locked in a normal cell, but in a view cell just when the caller asked
    // for it.
    SetForceLock(!owned && (!_onlyView || _onlyViewUpdateLock));
    _amount->SetText(Format("{0} / {1}", CopiesText(copies), GameDefine::UpgradeEquipmentAmount));
    _amountSlider->SetValue(static_cast<float>(copies) / GameDefine::UpgradeEquipmentAmount);
    if (_onlyView) SetSelect(false);
}

void UIInventoryItem_Button::OnClickImpl() {
    if (!_onlyView) SendMessage<MessageID::Event_Inventory_Select>(_equipmentData);
}

void UIInventoryItem_Button::ShowRow(int id) {
    const ItemLook look = ItemLook::Of(Type_Item::Equipment, id);
    // An id without an icon draws the question mark.
    ResourceLoad::SetSprite(_icon, look.icon.empty() ? "ui_help" : look.icon, true);
    _background->SetColor(look.gradeColor.value_or(ToGradeColor(Type_EquipmentGrade::Normal)));
    _subGrade->SetText(look.subGrade);
}

void UIInventoryItem_Button::ShowGrowth(int level, bool atCap, int power) {
    constexpr Color CapYellow{1, 235 / 255.f, 4 / 255.f};
    _level->SetText(LevelText(level));
    _level->SetColor(atCap ? CapYellow : Color{});
    // A power of 5 reads "+5"; zero or less leaves the label empty.
    _power->SetText(power > 0 ? Format("+{0}", power) : "");
}
