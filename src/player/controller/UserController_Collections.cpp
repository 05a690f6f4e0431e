// Costumes and artifacts.

#include "frame/bus/Requests.h"
#include "frame/text/TextManager.h"
#include "player/UserController.h"
#include "rules/Data_Artifact.h"
#include "rules/Data_Costume.h"
#include "rules/Item.h"

using enum MessageID;

void UserController::AddCollectionListeners() {
    AddPointerListener<Call_Costume_Purchase>(&UserController::PurchaseCostume);
    AddPointerListener<Call_Costume_Equip>(&UserController::EquipCostume);
    AddPointerListener<Call_Artifact_LevelUp>(&UserController::LevelUpArtifact);
}

void UserController::PurchaseCostume(const std::shared_ptr<Data_Costume>& costume) {
    if (costume->IsOwn() || !costume->IsShow()) return;
    // All the prices are checked before the first one is taken, so a shortage in the second price
    // leaves the first item untouched.
    for (const auto& price : costume->PurchaseInfos()) {
        if (!CanAfford(price->Type(), price->Value(), price->ID())) return;
    }
    for (const auto& price : costume->PurchaseInfos()) MinusItem(*price);

    // Ownership is recorded before the messages, so that listeners to the costume update see it as
    // bought.
    _userData->PurchaseCostume(costume->ID());
    ShowToast(TextManager::Text_Toast_PurchaseComplete);
    SendMessage<Event_Costume_InfoUpdate>(costume);
    AddMissionCheckCount(Type_MissionCheck::CostumeGet, 1);
}

// Works as a toggle: a worn costume comes off and an owned one goes on. One that is not owned
// returns early, so the info update at the end is sent only after a change was asked of the user
// data.
void UserController::EquipCostume(const std::shared_ptr<Data_Costume>& costume) {
    if (costume->IsEquip()) {
        _userData->UnequipCostume(costume->ID());
        SendMessage<Event_Costume_Unequipped>(costume);
    } else if (costume->IsOwn()) {
        // The hero's model needs only the type to clear a slot, and a body replaces itself.
        const auto replaced = _userData->EquipCostume(costume->ID());
        if (replaced && replaced->Type() != Type_Costume::Body) SendMessage<Event_Costume_Unequipped>(costume);
        SendMessage<Event_Costume_Equipped>(costume);
    } else {
        return;
    }
    SendMessage<Event_Costume_InfoUpdate>(costume);
}

void UserController::LevelUpArtifact(const std::shared_ptr<Data_Artifact>& artifact) {
    // The amount is tested first, so an artifact without copies returns before RequireStep is
    // reached.
    if (artifact->Amount() <= 0 || !RequireStep(!artifact->IsMaxLevel())) return;
    // Having a copy and room to grow does not guarantee a level: the attempt can fail. The result
    // only picks the toast, and the event is sent in both cases.
    const bool succeeded = _userData->ArtifactLevelUP(*artifact);
    ShowToast(succeeded ? TextManager::Text_Toast_LevelUpSucceed : TextManager::Text_Toast_LevelUpFailed);
    SendMessage<Event_Artifact_LevelUp>(artifact);
}
