/*
 * Draws one costume cell, either from a live record with its marks and unlock progress, or as a
 * plain picture that ignores clicks.
 */
#include "screens/growth/costume/UICostumeItem_Button.h"

#include "rules/Data_Costume.h"
#include "ui/base/Screen.h"
#include "ui/common/ItemLook.h"

void UICostumeItem_Button::Set(std::shared_ptr<Data_Costume> costume, bool onlyView) {
    _costumeData = std::move(costume);
    _onlyView = onlyView;
    if (_costumeData) ResourceLoad::SetSprite(_icon, _costumeData->IconName(), true);
    if (_onlyView) {
        // UpdateInfo returns early for a view cell, so marks left from an earlier use must be
        // hidden here.
        for (QQuickItem* mark : {_selection, _lock, _equip, _newMark}) ::SetActive(mark, false);
    }
    UpdateInfo();
}

void UICostumeItem_Button::SetView(int id) {
    // Drops any earlier record first; with a null record Set leaves the icon to the lines below.
    Set(nullptr, true);
    const std::string icon = ItemLook::Of(Type_Item::Costume, id).icon;
    ResourceLoad::SetSprite(_icon, icon.empty() ? "ui_help" : icon, true);
}

void UICostumeItem_Button::UpdateInfo() {
    if (!_costumeData || _onlyView) return;
    const bool owned = _costumeData->IsOwn();
    // An owned costume counts as 0, which empties the bar and keeps the new mark off.
    const float progress = owned ? 0 : _costumeData->PurchaseProgress(*UserData());
    ::SetActive(_lock, !owned);
    ::SetActive(_equip, _costumeData->IsEquip());
    ::SetActive(_newMark, progress >= 1);
    _unlockProgress->SetValue(progress);
}

void UICostumeItem_Button::OnClickImpl() {
    if (!_onlyView) SendMessage<MessageID::Event_Costume_Select>(_costumeData);
}
