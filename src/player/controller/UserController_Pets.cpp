/*
 * Answers the requests to place a pet, raise its level or stars, and turn spare copies into souls.
 * Each handler checks the request and takes any price first, then changes the user data, and last
 * sends the event that announces the change.
 */
#include "frame/bus/Requests.h"
#include "frame/text/TextManager.h"
#include "player/UserController.h"
#include "rules/Data_Pet.h"
#include "rules/GameFormula.h"
#include "rules/Item.h"

using enum MessageID;

void UserController::AddPetListeners() {
    AddListener<Call_Pet_SetPlace>(&UserController::PlacePet);
    AddPointerListener<Call_Pet_LevelUp>(&UserController::LevelUpPet);
    AddPointerListener<Call_Pet_StarUp>(&UserController::StarUpPet);
    AddListener<Call_Pet_ChangeSoul>(&UserController::ChangePetToSouls);
}

void UserController::PlacePet(const Msg_PetPlaceInfo& request) {
    if (!request.PetData) return;
    // A refused placement only adds the toast; the placed event is sent in both cases.
    if (!_userData->SetPetPlace(request.PetData->ID(), request.GroupIndex, request.Place)) {
        ShowToast(TextManager::Text_Toast_NoEmptyPetSlot);
    }
    SendMessage<Event_Pet_Placed>();
}

void UserController::LevelUpPet(const std::shared_ptr<Data_Pet>& pet) {
    const bool owned = pet->Level() > 0;
    // TryPay stands last because it takes the meat: a pet at level 0 counts as not owned and must
    // cost nothing, nor may one at its maximum level.
    if (!owned || !RequireStep(!pet->IsMaxLevel()) || !TryPay(Type_Item::Meat, pet->FeeCost())) return;
    _userData->LevelUpPet(*pet);
    SendMessage<Event_Pet_LevelUp>(pet);
}

void UserController::StarUpPet(const std::shared_ptr<Data_Pet>& pet) {
    // Stars open up only at maximum level.
    if (!RequireStep(pet->IsMaxLevel() && !pet->IsMaxStar()) || !TryPay(Type_Item::PetSoul, pet->SoulCost())) return;
    _userData->StarUpPet(*pet);
    SendMessage<Event_Pet_StarUp>(pet);
}

void UserController::ChangePetToSouls(const Msg_PetSoulChange& request) {
    const auto& [pet, copies] = request;
    // The copies must be accepted here before any souls are given.
    if (!pet || !_userData->SetPetChangeSoul(*pet, copies)) return;
    AddItem_RewardPopup(Item(Type_Item::PetSoul, 0, BigInt(copies) * GameFormula::GetPetSoulChangePer(pet->Grade())));
    SendMessage<Event_Pet_ChangeSoul>();
}
