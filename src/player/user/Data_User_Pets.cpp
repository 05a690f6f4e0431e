/*
 * Changes the user's pets and their places in the slot groups. Changes to a pet are made on the
 * live record, copied into the save data by Mirror() and then saved, so a step that skips Mirror()
 * would leave the saved entry stale. Placement goes through the slot record instead.
 */
#include "frame/define/GameDefine.h"
#include "player/Data_User.h"
#include "player/Lookup.h"
#include "rules/Data_Pet.h"
#include "rules/Data_PetSlot.h"
#include "rules/GameFormula.h"

void Data_User::Mirror(const Data_Pet& pet) {
    PutEntry(_saveData->Pets, {.ID = pet.ID(), .Level = pet.Level(), .Star = pet.Star(), .Amount = pet.Amount()});
}

std::shared_ptr<Data_Pet> Data_User::GetPet(int group, int slot) const {
    return FindByID(_pets, _petSlots->GetPetID(group, slot));
}

void Data_User::LevelUpPet(Data_Pet& pet) {
    pet.LevelUp();
    Mirror(pet);
    Save();
}

void Data_User::StarUpPet(Data_Pet& pet) {
    // The price depends on the current star, so it must be taken before StarUp() changes the pet.
    pet.SetMinusAmount(GameFormula::GetPetCountFromStar(pet.Star()));
    pet.StarUp();
    Mirror(pet);
    Save();
}

bool Data_User::SetPetChangeSoul(Data_Pet& pet, int amount) {
    if (amount < 0 || amount > pet.Amount()) return false;
    pet.SetMinusAmount(amount);
    Mirror(pet);
    Save();
    return true;
}

void Data_User::AddPet(const std::vector<int>& ids, int copiesEach) {
    for (const int id : ids) {
        if (const auto pet = FindByID(_pets, id)) {
            // Adds only what fits under the cap, and nothing for a negative count: with a cap of
            // 100 and 98 held, 5 copies become 2. An id listed twice is credited twice.
            pet->AddAmount(std::clamp(copiesEach, 0, GameDefine::MaxAmount - pet->Amount()));
            Mirror(*pet);
        }
    }
    Save();
}

bool Data_User::SetPetDirectPlace(int group, int slot, int petID) {
    // Keeps one pet from standing twice in a group; a negative petID skips this test.
    if (petID >= 0 && _petSlots->IsPlace(group, petID)) return false;
    _petSlots->SetDirectPlace(group, slot, petID);
    Save();
    return true;
}

bool Data_User::SetPetPlace(int petID, int group, bool place) {
    bool done = true;
    if (place) {
        // Only placing can fail, and the result is passed on; returning a pet always reports true.
        done = _petSlots->SetPlace(Level(), group, petID);
    } else {
        _petSlots->SetReturn(group, petID);
    }
    Save();
    return done;
}
