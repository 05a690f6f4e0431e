/*
 * Loads a hero's pets one after another and tracks them in three lists: Pets on the field, their
 * records in _petData, and records still in _loading. SetPetSkill() hands _petData to the hero's
 * stats again when a pet joins or leaves. An entry in _loading doubles as permission to appear:
 * taking it out turns away a pet that is still on its way.
 */
#include "battle/pet/BattlePetSquad.h"

#include <algorithm>

#include "battle/pet/BattlePet_Attacker.h"
#include "engine/SceneObject.h"
#include "frame/ResourceLoad.h"
#include "frame/define/GameDefine.h"
#include "player/Data_User.h"
#include "rules/Data_Ability.h"
#include "rules/Data_Pet.h"

using enum MessageID;

void BattlePetSquad::AddMessageListener() {
    AddListener<Event_Battle_StageOver>(&BattlePetSquad::BattleOver);
    AddListener<Event_Battle_PetDead>([this](const Handle<BattlePet>& pet) { RemovePet(pet->PetData()); });
    AddListener<Event_PvPBattle_Start>([this] { _duelBegun = true; });
}

void BattlePetSquad::BattleStart(int group) {
    // Lowered first, because CreatePet() destroys what it has loaded while _battleOver is set.
    _battleOver = _duelBegun = false;
    CancelCreations();
    _petData->clear();
    for (BattlePet* pet : std::exchange(Pets, {})) pet->Object().Destroy();
    _creations.Run(CreateGroup(group));
}

Task<> BattlePetSquad::CreateGroup(int group) {
    for (int index = 0; index < GameDefine::MaxPetSlots; ++index) {
        // Slots count from 1 in the user data and from 0 here; an empty slot is skipped.
        if (const auto record = _userData->GetPet(group, index + 1)) co_await CreatePet(record, index);
    }
}

Task<> BattlePetSquad::CreatePet(std::shared_ptr<Data_Pet> record, int index) {
    if (std::ranges::count(*_petData, record) > 0 || std::ranges::count(_loading, record) > 0) co_return;
    _loading.push_back(record);
    SceneObject* object = co_await ResourceLoad::GetObject(record->ResourceName());
    const bool stillWanted = std::erase(_loading, record) > 0;
    if (!object) co_return;
    // All of this can change during the load: the record may be removed, the stage may end, or
    // other creations may fill the field.
    if (!stillWanted || _battleOver || std::ssize(Pets) >= GameDefine::MaxPetSlots) co_return object->Destroy();

    object->SetParent(Object());
    auto& pet = object->AddComponent<BattlePet_Attacker>();
    Pets.emplace_back(&pet);
    Deploy(pet, record, index);
    // After slow frames a pet may arrive too late to hear the duel begin.
    if (_duelBegun) pet.StartBattle();
    SendMessage<Call_Battle_PetCreateHpBar>(&pet);
    _petData->push_back(record);

    // A hero starts with full HP, though the pets that add to it arrive a few frames after the start.
    Data_Ability& hero = *_userData->AbilityData();
    // Has to be read before SetPetSkill() can raise the maximum: 100 of 100 becomes 120 of 120,
    // while a wounded hero at 80 stays at 80.
    const bool staysFull = index != NoSlot && hero.CurrentHP >= hero.MaxHP();
    hero.SetPetSkill(_petData);
    if (staysFull) hero.CurrentHP = hero.MaxHP();
}

void BattlePetSquad::CancelCreations() {
    _creations.CancelAll();
    _loading.clear();
}

void BattlePetSquad::RemovePet(const std::shared_ptr<Data_Pet>& record) {
    // Done even if the pet isn't on the field yet, which stops one that is still loading.
    std::erase(_loading, record);
    const auto found = std::ranges::find_if(Pets, [&record](const auto& pet) { return pet->PetData() == record; });
    if (found == Pets.end()) return;

    BattlePet& pet = **found;
    Pets.erase(found);
    pet.ForceDead();
    pet.Object().Destroy();
    std::erase(*_petData, record);
    _userData->AbilityData()->SetPetSkill(_petData);
}

void BattlePetSquad::ResetPets() {
    _petData->clear();
    for (BattlePet* pet : std::exchange(Pets, {})) Dismiss(pet->Object());
    // The opponent's squad has no user data outside a duel.
    if (_userData) _userData->AbilityData()->SetPetSkill({});
}

void BattlePetSquad::BattleOver() {
    // Set before the reset, so a pet that finishes loading later is destroyed in CreatePet().
    _battleOver = true;
    ResetPets();
}
