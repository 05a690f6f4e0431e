/*
 * Opens the exchange for one pet, giving it to the change button and its copies and rate to Offer.
 */
#include "screens/growth/pet/UIPopup_PetChanger.h"

#include "rules/Data_Pet.h"
#include "rules/GameFormula.h"

void UIPopup_PetChanger::SetData(const std::any& data) {
    // The data must hold exactly this pointer type, or any_cast throws.
    const auto pet = std::any_cast<std::shared_ptr<Data_Pet>>(data);
    _changeButton->Set(pet);
    Offer(pet->IconName(), pet->Amount(), GameFormula::GetPetSoulChangePer(pet->Grade()));
}
