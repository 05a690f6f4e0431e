// Merging copies of equipment into the next stronger item.

#include "frame/bus/Requests.h"
#include "frame/define/GameDefine.h"
#include "frame/text/TextManager.h"
#include "player/Lookup.h"
#include "player/UserController.h"
#include "rules/Data_Costume.h"
#include "rules/Data_Equipment.h"
#include "rules/Item.h"

using enum MessageID;

namespace {

// One merge uses up this many copies and makes one copy of the next item.
constexpr int CopiesPerMerge = GameDefine::UpgradeEquipmentAmount;

/// Ancient items are merged only one by one.
bool IsInAllSum(const Data_Equipment& item, Type_Equipment type) {
    return item.Type() == type && item.Grade() != Type_EquipmentGrade::Ancient;
}

}  // namespace

void UserController::AddMergeListeners() {
    AddPointerListener<Call_Inventory_Sum>(&UserController::RequestSum);
    AddListener<Call_Inventory_AllSum>(&UserController::RequestAllSum);
}

void UserController::RequestSum(const std::shared_ptr<Data_Equipment>& item) {
    // The player is asked only when the merge would use copies that could buy costumes. The work
    // sits in a lambda so that it can run now or after the answer.
    ConfirmMerge(CheckInventory_Sum(*item), TextManager::Text_Msg_InventoryItemSum, [this, item] {
        ShowToast(Inventory_Sum(*item) ? TextManager::Text_Toast_EquipmentSumSucceed
                                       : TextManager::Text_Toast_InventorySumNone);
    });
}

void UserController::RequestAllSum(Type_Equipment type) {
    ConfirmMerge(CheckInventory_AllSum(type), TextManager::Text_Msg_InventoryItemAllSum, [this, type] {
        ShowToast(Inventory_AllSum(type) ? TextManager::Text_Toast_InventoryAllSumComplete
                                         : TextManager::Text_Toast_InventoryAllSumNone);
    });
}

void UserController::ConfirmMerge(bool ask, int questionTextID, std::function<void()> merge) {
    // Without a question the merge has finished by the time this method returns. With one, it runs
    // only after the player answers, so callers must not count on its result here.
    if (!ask) {
        merge();
        return;
    }
    AskYesNo(TextManager::GetText(questionTextID), WhileAlive(merge));
}

// Adds up the copies of one item that the costumes not yet owned ask for. Two such costumes priced
// at 30 and 50 copies give 80, and owned ones no longer count.
int UserController::CostumeNeedCount(int id) const {
    BigInt count;
    for (const auto& costume : _userData->Costumes()) {
        if (costume->IsOwn()) continue;
        for (const auto& price : costume->PurchaseInfos()) {
            if (price->Type() == Type_Item::Equipment && price->ID() == id) count += price->Value();
        }
    }
    return count.ToInt();
}

bool UserController::CheckInventory_Sum(const Data_Equipment& item) const {
    if (item.Amount() < CopiesPerMerge) return false;
    const int needed = CostumeNeedCount(item.ID());
    // A warning makes sense only if the copies now reach the full need. With 80 needed, 90 copies
    // bring up the question and 60 do not; an item that no costume asks for is merged without one.
    return needed > 0 && item.Amount() >= needed;
}

bool UserController::CheckInventory_AllSum(Type_Equipment type) const {
    return std::ranges::any_of(_userData->Equipments(),
                               [&](const auto& item) { return IsInAllSum(*item, type) && CheckInventory_Sum(*item); });
}

// The collection, the save data and the event are brought up to date even if nothing was merged.
// The result only tells the caller which toast to show.
bool UserController::Inventory_Sum(Data_Equipment& item) {
    const bool merged = MergeCopies(item);
    _userData->UpdateEquipmentCollection(item.Type());
    _userData->UpdateSaveEquipmentData();
    SendMessage<Event_Inventory_Sum>();
    return merged;
}

bool UserController::Inventory_AllSum(Type_Equipment type) {
    // From the weakest up, so that what one merge makes is merged on.
    bool merged = false;
    // Copies made by one step are already on the next item when the loop reaches it. If a merge
    // took 5 copies, 25 of the first item would become 5 of the second and then 1 of the third.
    // This relies on the list staying in ID order.
    for (const auto& item : _userData->Equipments()) {
        if (IsInAllSum(*item, type) && MergeCopies(*item)) merged = true;
    }
    _userData->UpdateEquipmentCollection(type);
    _userData->UpdateSaveEquipmentData();
    SendMessage<Event_Inventory_AllSum>();
    return merged;
}

bool UserController::MergeCopies(Data_Equipment& item) {
    // The ID doubles as the position in the list, so the next stronger item is found at ID + 1.
    const auto* next = ElementAt(_userData->Equipments(), item.ID() + 1);
    const int copies = item.Amount();
    // The last item of a type is followed by one of another type or by nothing, and neither can
    // take its copies.
    if (copies < CopiesPerMerge || !next || (*next)->Type() != item.Type()) return false;
    // The remainder stays and the quotient moves up: at 5 copies per merge, 17 would leave 2 and
    // add 3 to the next item. The amount was read into a local beforehand, so this line does not
    // disturb the division after it.
    item.SetAmount(copies % CopiesPerMerge);
    (*next)->AddAmount(copies / CopiesPerMerge);
    AddMissionCheckCount(Type_MissionCheck::EquipmentAdd, 1);
    return true;
}
