/*
 * Fills the pet page and handles the groups that pets are placed in. The group button announces a
 * group number, and the slots, cells and move buttons each remember it. A click on a cell or a
 * filled slot announces the selected pet, which the detail and move buttons store for their own
 * clicks. A placing message then makes slots and move buttons read the player's data again.
 */
#include "screens/growth/pet/UIPet.h"

#include "rules/Data_Pet.h"
#include "rules/Data_PetSlot.h"
#include "tables/Pet.h"
#include "ui/base/Screen.h"

int UIPet::UnlockStage() const { return GameDefine::Lock_Pet_NeedStage; }

void UIPet::Start() {
    const auto& pets = UserData()->Pets();
    const auto cells = FindAll<UIPetItem>(_petItemContent);
    // Stops at the shorter of the two lists, so neither index runs past its end.
    for (size_t i = 0; i < std::min(pets.size(), cells.size()); ++i) cells[i]->Set(pets[i], false);
}

int UIPet::CellCount() { return Table::Pet::CountEntities(); }

void UIPet_GroupButton::OnClickImpl() {
    // The number wraps round: with three groups, clicks give 2, 3, 1.
    SendMessage<MessageID::Event_Pet_GroupNumberUpdate>(NextGroup(GameDefine::MaxPetGroup));
}

void UIPetItem_Slot::AddMessageListener() {
    AddListener<MessageID::Event_Pet_GroupNumberUpdate>([this](int group) {
        _currentGroup = group;
        UpdateInfo();
    });
    AddListener<MessageID::Event_Pet_Placed>(&UIPetItem_Slot::UpdateInfo);
}

void UIPetItem_Slot::OnClickImpl() {
    // An empty slot selects nothing.
    if (_petData) SendMessage<MessageID::Event_Pet_Selection>(_petData);
}

void UIPetItem_Slot::UpdateInfo() {
    _petData = UserData()->GetPet(_currentGroup, _slotIndex);
    ::SetActive(_empty, !_petData);
    _petItem->SetActive(_petData != nullptr);
    // Also called with an empty pointer, to drop the former pet. UIPetItem::Set returns early
    // then, and the cell has been hidden above.
    _petItem->Set(_petData, true);
}

void UIPetItem_DetailButton::AddMessageListener() {
    AddListener<MessageID::Event_Pet_Selection>([this](const std::shared_ptr<Data_Pet>& pet) { _selectionPet = pet; });
}

void UIPetItem_DetailButton::OnClickImpl() { OpenPopup(PopupName::UIPopup_PetDetail, _selectionPet); }

void UIPetItem_MoveButton::AddMessageListener() {
    // Only stored here; visibility is worked out again at the next selection or placing message.
    AddListener<MessageID::Event_Pet_GroupNumberUpdate>([this](int group) { _currentGroupIndex = group; });
    AddListener<MessageID::Event_Pet_Selection>([this](const std::shared_ptr<Data_Pet>& pet) {
        _selectionPet = pet;
        UpdateInfo();
    });
    AddListener<MessageID::Event_Pet_Placed>(&UIPetItem_MoveButton::UpdateInfo);
}

void UIPetItem_MoveButton::OnClickImpl() {
    SendMessage<MessageID::Call_Pet_SetPlace>(
        {.GroupIndex = _currentGroupIndex, .PetData = _selectionPet, .Place = _place});
}

void UIPetItem_MoveButton::UpdateInfo() {
    // Shown when the pet's present state differs from the one this button brings about. For a pet
    // outside the group, false != true shows the place button, and false != false hides the return
    // button.
    if (_selectionPet) SetActive(UserData()->PetSlots()->IsPlace(_currentGroupIndex, _selectionPet->ID()) != _place);
}
