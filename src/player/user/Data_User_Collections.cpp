// Costumes and artifacts.

#include <utility>

#include "player/Data_User.h"
#include "player/Lookup.h"
#include "rules/Data_Ability.h"
#include "rules/Data_Artifact.h"
#include "rules/Data_Costume.h"
#include "rules/Data_Skill.h"

// Joins the IDs of the worn costumes with '#': 3 and 12 give "3#12". The text is empty when none
// is worn.
std::string Data_User::ProfilePhotoString() const {
    std::string text;
    for (const auto& costume : _costumes) {
        if (!costume->IsEquip()) continue;
        if (!text.empty()) text += '#';
        text += std::to_string(costume->ID());
    }
    return text;
}

void Data_User::PurchaseCostume(int id) {
    const auto costume = FindByID(_costumes, id);
    if (!costume) return;
    costume->SetOwn(true);
    // Buying an owned costume again neither adds a second ID nor saves.
    if (!Contains(_saveData->CostumeOwns, id)) {
        _saveData->CostumeOwns.push_back(id);
        Save();
    }
    _abilityData->SetCostume(_costumes);
}

std::shared_ptr<Data_Costume> Data_User::EquipCostume(int id) {
    const auto costume = FindByID(_costumes, id);
    if (!costume || costume->IsEquip()) return nullptr;
    // The exchange puts the new ID in the slot of this costume's type and yields the old one. If
    // no costume has the old ID, the method returns null although the costume was put on, so null
    // alone does not mean failure.
    const auto replaced = FindByID(_costumes, std::exchange(_saveData->CostumeEquips.at(ToIndex(costume->Type())), id));
    if (replaced) replaced->SetEquip(false);
    costume->SetEquip(true);
    Save();
    return replaced;
}

bool Data_User::UnequipCostume(int id) {
    const auto costume = FindByID(_costumes, id);
    if (!costume || !costume->IsEquip()) return false;
    costume->SetEquip(false);
    _saveData->CostumeEquips.at(ToIndex(costume->Type())) = Data_Save::None;
    Save();
    return true;
}

// Copies the live artifact into the save record without storing it. Callers save afterwards, which
// lets AddArtifacts mirror many and store once.
void Data_User::Mirror(const Data_Artifact& artifact) {
    PutEntry(_saveData->Artifacts, {.ID = artifact.ID(), .Level = artifact.Level(), .Amount = artifact.Amount()});
}

void Data_User::AddArtifacts(const std::vector<int>& ids) {
    // An ID that occurs twice adds two copies, and an unknown ID is skipped.
    for (const int id : ids) {
        if (const auto artifact = FindByID(_artifacts, id)) {
            artifact->AddAmount(1);
            Mirror(*artifact);
        }
    }
    Save();
    UpdateArtifactStat();
}

bool Data_User::ArtifactLevelUP(Data_Artifact& artifact) {
    const bool succeeded = artifact.LevelUp();
    // The artifact is mirrored and saved after a failed attempt as well, so whatever LevelUp
    // changed is kept.
    Mirror(artifact);
    Save();
    UpdateArtifactStat();
    return succeeded;
}

void Data_User::UpdateArtifactStat() {
    _abilityData->SetArtifact(_artifacts);
    const auto cooldown = FindByID(_artifacts, ToIndex(Type_Artifact::SkillCoolTimeMinus));
    // Without a levelled cooldown artifact the skills are left as they are. Otherwise each one
    // gets the value, so the skills must have been loaded by then.
    if (!cooldown || cooldown->Level() <= 0) return;
    for (const auto& skill : _skills) skill->SetCooltimeMinus(cooldown->Value());
}
