/*
 * Sets the player and an opponent side by side before an arena fight. SetData draws both cards and
 * their gear, then sends out the opponent's record; the slot buttons and the battle button take it
 * from that message. A slot button shows one pet or skill of either side, but only the player's
 * own slots answer a click.
 */
#include "screens/content/pvp/UIPopupPvPReady.h"

#include "rules/Data_Equipment.h"
#include "rules/Data_PetSlot.h"
#include "rules/Data_SkillSlot.h"
#include "screens/growth/equipment/UIInventoryItem_Button.h"
#include "tables/Pet.h"
#include "tables/Skill.h"
#include "ui/base/Screen.h"

using enum MessageID;

void UIPopupPvPReady::SetData(const std::any& data) {
    const auto opponent = std::any_cast<std::shared_ptr<Data_User>>(data);
    SetUserData(opponent, true);
    SetUserData(UserData(), false);
    SendMessage<Event_PvPReadyUI_Update>(opponent);
}

void UIPopupPvPReady::SetUserData(const std::shared_ptr<Data_User>& record, bool other) {
    (other ? _otherUserCard : _myUserCard)->SetUserData(record);
    (other ? _otherUserName : _myUserName)->SetText(record->Name());

    // A copy, so that dropping the items not worn leaves the record itself untouched.
    auto worn = record->Equipments();
    std::erase_if(worn, [](const auto& item) { return !item->IsEquip(); });
    const auto cells = FindAll<UIInventoryItem_Button>(other ? _otherUserEquipments : _myUserEquipments);
    // Worn items fill the cells from the front in the record's order: with three items and eight
    // cells, 0 to 2 are shown and the rest hidden. Items beyond the last cell are left out.
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i]->SetActive(i < worn.size());
        if (i < worn.size()) cells[i]->Set(worn[i], true, true);
    }
}

void UIPopupPvPReady_SlotButton::AddMessageListener() {
    AddListener<Event_PvPReadyUI_Update>([this](const std::shared_ptr<Data_User>& opponent) {
        // A slot on the player's own side keeps the record it took in OnEnable and is only
        // redrawn.
        if (_other) _checkUserData = opponent;
        UpdateInfo();
    });
    AddListener<Event_PvPReadyUI_BattleItemUpdate>(&UIPopupPvPReady_SlotButton::UpdateInfo);
}

void UIPopupPvPReady_SlotButton::OnEnable() {
    // The opponent is not known yet, and null makes UpdateInfo leave the slot as it is. The update
    // message therefore has to come after the slot is enabled, or the record it brought would be
    // wiped here.
    _checkUserData = _other ? nullptr : UserData();
    UpdateInfo();
}

void UIPopupPvPReady_SlotButton::OnClickImpl() {
    if (_other) return;
    const Msg_PvPBattleItem slot{.ItemType = _popupType, .Index = _index};
    // What ShowIcon last drew decides the click: an empty slot opens the picker, a filled one is
    // emptied.
    if (ActiveSelf(_empty)) return OpenPopup(PopupName::UIPopup_PvPReadyItem, slot);
    SendMessage<Call_PvPReadyUI_UnequipBattleItem>(slot);
}

// An opponent's ids are not to be trusted: one without a row leaves the slot empty.
void UIPopupPvPReady_SlotButton::UpdateInfo() {
    constexpr int Group = GameDefine::PvP_SkillGroupIndex;
    if (!_checkUserData) return;
    if (_popupType == Type_PvPSlot::Pet) {
        const auto* pet = Table::Pet::TryGetEntity(_checkUserData->PetSlots()->GetPetID(Group, _index));
        return ShowIcon(pet ? &pet->icon : nullptr, false);
    }
    // Any slot type other than Pet is read as a skill. Only a skill can light the passive mark.
    const auto* skill = Table::Skill::TryGetEntity(_checkUserData->SkillSlots()->GetSkillID(Group, _index));
    ShowIcon(skill ? &skill->icon_name : nullptr, skill && skill->type == static_cast<int>(Type_Skill::Passive));
}

void UIPopupPvPReady_SlotButton::ShowIcon(const std::string* sprite, bool passive) {
    ::SetActive(_empty, !sprite);
    ::SetActive(_ready, sprite != nullptr);
    ::SetActive(_passive, passive);
    if (sprite) ResourceLoad::SetSprite(_icon, *sprite, true);
}

void UIPopupPvPReady_BattleButton::AddMessageListener() {
    // Kept for the click, which brings no opponent of its own.
    AddListener<Event_PvPReadyUI_Update>([this](const std::shared_ptr<Data_User>& opponent) { _otherData = opponent; });
}

void UIPopupPvPReady_BattleButton::OnClickImpl() {
    SendMessage<Call_Battle_EnterPvPCheck>({.MyData = UserData(), .OtherData = _otherData});
}
