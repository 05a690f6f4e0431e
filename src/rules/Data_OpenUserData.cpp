/*
 * Builds a profile of a player from the live record, as a new object on each call.
 */
#include "rules/Data_OpenUserData.h"

#include "rules/Data_Costume.h"
#include "rules/Data_Equipment.h"
#include "rules/IPlayerRecord.h"

std::shared_ptr<Data_OpenUserData> Data_OpenUserData::CreateOpenData(const IPlayerRecord& userData) {
    auto profile = std::make_shared<Data_OpenUserData>();
    profile->Name = userData.Name();
    profile->Level = userData.Level();
    profile->Grade = ToIndex(userData.Grade());
    profile->ProfilePhotoString = userData.ProfilePhotoString();
    // Only what is worn goes in: costumes as bare ids, equipment with the total level and power it
    // has at this moment.
    for (const auto& costume : userData.Costumes()) {
        if (costume->IsEquip()) profile->CostumeEquips.push_back(costume->ID());
    }
    for (const auto& item : userData.Equipments()) {
        if (item->IsEquip()) profile->EquipmentEquips.push_back({item->ID(), item->TotalLevel(), item->Power()});
    }
    return profile;
}
