/*
 * Ties one place of the pet group to the battle. The placed pet is looked up by group and slot
 * index, and the view holds the one now shown. Deaths, later group changes and new placements all
 * go through SpawnReady, whose countdown ends by asking the battle to create the pet.
 */
#include "ui/hud/slots/UIBattlePet_Slot.h"

#include "battle/pet/BattlePet.h"
#include "player/Data_User.h"
#include "rules/Data_Stage.h"

using enum MessageID;

void UIBattlePet_Slot::AddMessageListener() {
    AddListener<Event_Battle_Ready>([this](const auto& stage) {
        _currentStage = stage->StageType();
        // A countdown outlasts an event run, but must not bring its pet into a duel.
        if (_currentStage == Type_Stage::PvP) _view->CleanUp();
    });
    AddListener<Event_Battle_Reset>([this] {
        if (_currentStage != Type_Stage::Event) _view->CleanUp();
    });
    AddListener<Event_BattleSkill_ChangeGroup>(&UIBattlePet_Slot::ChangeGroup);
    AddListener<Event_Battle_PetDead>([this](const Handle<BattlePet>& pet) {
        if (!_view->Holds(pet)) return;
        _view->ShowDead(true);
        SpawnReady();
    });
    AddListener<Event_Pet_Skill>([this](const auto& pet) { _view->ShowSkillUse(pet); });
    AddListener<Event_Pet_Placed>(&UIBattlePet_Slot::FollowPlacement);
}

void UIBattlePet_Slot::OnClickImpl() {
    if (_view->Pet()) return SendMessage<Call_Battle_PetSkill>(_view->Pet());
    SendMessage<Call_Content_Move>(Type_ContentMove::Pet);
}

std::shared_ptr<Data_Pet> UIBattlePet_Slot::PlacedPet() { return UserData()->GetPet(_currentGroup, _slotIndex); }

void UIBattlePet_Slot::ChangeGroup(int group) {
    // The battle puts the very first pets on the field itself.
    const bool first = std::exchange(_currentGroup, group) == -1;
    // PlacedPet reads _currentGroup, so the group has to be stored before this call.
    _view->Show(PlacedPet());
    if (!first) SpawnReady();
}

void UIBattlePet_Slot::FollowPlacement() {
    if (_view->Pet() == PlacedPet()) return;
    // The old pet must be sent away before Show replaces it, as the view holds the only reference
    // this slot keeps to it.
    if (_view->Pet() && _currentStage != Type_Stage::PvP) SendMessage<Call_Pet_Remove>(_view->Pet());
    _view->Show(PlacedPet());
    SpawnReady();
    _view->ShowDead(false);
}

void UIBattlePet_Slot::SpawnReady() {
    // Stopped before the checks, so that an earlier wait also ends when the slot is now empty or
    // the stage is PvP.
    _view->StopRespawn();
    if (!_view->Pet() || _currentStage == Type_Stage::PvP) return;
    _view->StartRespawn().OnComplete([this] {
        _view->ShowDead(false);
        // The pet is read when the wait ends, not when it starts.
        if (_view->Pet()) SendMessage<Call_Pet_CreatePet>(_view->Pet());
        _view->StopRespawn();
    });
}
