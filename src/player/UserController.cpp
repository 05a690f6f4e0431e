/*
 * Wires the bus to the player's record and holds the shared steps for crediting, paying and
 * answering. AddMessageListener registers the general requests here and leaves each feature to its
 * own Add...Listeners method. OnInitComplete fills the record once the online start-up has
 * finished. Credits pass through the three-argument AddItem and debits through the matching
 * MinusItem, which change the record first and announce the new amount afterwards.
 */
#include "player/UserController.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "frame/Analytics.h"
#include "frame/bus/Requests.h"
#include "frame/define/PopupNames.h"
#include "frame/format/Strings.h"
#include "frame/settings/SettingManager.h"
#include "frame/text/Extension_Text.h"
#include "frame/text/TextManager.h"
#include "rules/Item.h"
#include "tables/Costume.h"
#include "tables/Equipment.h"
#include "tables/Pet.h"

using enum MessageID;

void UserController::AddMessageListener() {
    // Answers with the shared pointer itself, so receivers see later changes and may ask before
    // the record is loaded.
    AddListener<Get_UserData>([this](const auto& answer) { answer(_userData); });
    AddPointerListener<Event_Playfab_InitComplete>(&UserController::OnInitComplete);
    AddListener<Call_User_AddItem>([this](const std::shared_ptr<Item>& item) {
        if (item) AddItem(*item);
    });
    AddListener<Call_User_AddItems>([this](const RecordList<Item>& items) {
        for (const auto& item : items) {
            if (item) AddItem(*item);
        }
    });

    AddStageListeners();
    AddContentListeners();
    AddGrowthListeners();
    AddCollectionListeners();
    AddEquipmentListeners();
    AddMergeListeners();
    AddGachaListeners();
    AddSkillListeners();
    AddPetListeners();
    AddMissionListeners();
    AddTimeListeners();
    AddAccountListeners();
    AddShopListeners();
}

// The order matters: the guide quest check reads the player's state and so needs the loaded save,
// and _gamePlay is set before the event so that its listeners run with loading marked as done.
void UserController::OnInitComplete(const std::shared_ptr<PlayFabInfo>& info) {
    // Everyone keeps pointers into the record, so it is built only once.
    if (_gamePlay) return;
    Analytics::ProgressionComplete("Scene3");
    _userData->SetLocalUser();
    _userData->Load(info->SaveData);
    _userData->SetPlayFabID(info->PlayFabID);
    _userData->SetUserName(info->DisplayName);
    SettingManager::SetUserID(info->PlayFabID);
    CheckGuideQuest();
    _gamePlay = true;
    SendMessage<Event_User_DataLoadComplete>();
}

// Equipment, pets and costumes need a table row for the id. For other kinds the id is ignored and
// the kind must lie from Gold up to, but not including, Max.
bool UserController::IsKnownItem(Type_Item itemType, int id) {
    switch (itemType) {
        case Type_Item::Equipment: return Table::Equipment::TryGetEntity(id);
        case Type_Item::Pet: return Table::Pet::TryGetEntity(id);
        case Type_Item::Costume: return Table::Costume::TryGetEntity(id);
        default: return itemType >= Type_Item::Gold && itemType < Type_Item::Max;
    }
}

// An unknown item is logged and dropped before the record is touched, and no update event follows.
void UserController::AddItem(Type_Item itemType, int id, const BigInt& value) {
    if (!IsKnownItem(itemType, id)) {
        Log::Error(fmt::format("Cannot credit the unknown item {}:{}", ToIndex(itemType), id));
        return;
    }
    switch (itemType) {
        // Besides the credit, this can change the unlimited advert buff and the guide quest, so
        // both are refreshed at once.
        case Type_Item::AdRemove:
            _userData->AddItem(itemType, value);
            _userData->CheckUnlimitedAdBuff();
            CheckGuideQuest();
            SendMessage<Event_GuideQuest_ValueUpdate>();
            break;
        case Type_Item::Equipment: _userData->AddEquipment(id, value.ToInt()); break;
        case Type_Item::Pet: _userData->AddPet({id}, value.ToInt()); break;
        case Type_Item::Event_Pumpkin:
            // The record decides how many are accepted, and only that number is credited: if 4 of
            // 10 are accepted, the balance rises by 4. With none accepted, both the log entry and
            // the credit are skipped.
            if (const int accepted = _userData->AddEventValue_Pumpkin(value.ToInt(), false); accepted > 0) {
                SendMessage<Call_Battle_Log>(std::make_shared<Item>(itemType, id, value));
                _userData->AddItem(itemType, accepted);
            }
            break;
        case Type_Item::Costume:
            _userData->PurchaseCostume(id);
            SendMessage<Event_Costume_InfoUpdate>(nullptr);
            break;
        default: _userData->AddItem(itemType, value);
    }
    SendMessageItemValue(itemType);
}

void UserController::AddItem(const Item& item) { AddItem(item.Type(), item.ID(), item.Value()); }

// Does not test the balance, so the caller must have done so, as TryPay does. The id counts only
// for equipment.
void UserController::MinusItem(Type_Item itemType, int id, const BigInt& value) {
    if (itemType == Type_Item::Equipment) {
        _userData->MinusEquipment(id, value.ToInt());
    } else {
        _userData->MinusItem(itemType, value);
    }
    SendMessageItemValue(itemType);
}

void UserController::MinusItem(const Item& item) { MinusItem(item.Type(), item.ID(), item.Value()); }

// Every pointer is dereferenced, so the list must hold no nulls. Crediting comes first, so the
// popup opens over a record that already has the items.
void UserController::AddItem_RewardPopup(const RecordList<Item>& items) {
    for (const auto& item : items) AddItem(*item);
    ShowReward(items);
}

// Wraps a copy, so the popup's list does not depend on the caller's item staying alive.
void UserController::AddItem_RewardPopup(const Item& item) { AddItem_RewardPopup(RecordList<Item>{item.Copy()}); }

void UserController::SendMessageItemValue(Type_Item itemType) {
    // Nothing is sent for a kind that has no item in the record.
    if (auto item = _userData->GetItem(itemType)) SendMessage<Event_User_ItemValueUpdate>(std::move(item));
}

bool UserController::CanAfford(Type_Item itemType, const BigInt& cost, int id) {
    // Holding exactly the cost is enough.
    if (cost <= _userData->GetItemValue(itemType, id)) return true;
    ShowLackToast(itemType);
    return false;
}

// Debits only on success, so callers must grant the purchase only when this answers true. It
// checks and pays with id 0, so it does not suit equipment, which is debited by id.
bool UserController::TryPay(Type_Item itemType, const BigInt& cost) {
    if (!CanAfford(itemType, cost)) return false;
    MinusItem(itemType, cost);
    return true;
}

// Passes its argument through, so a caller can test and explain the refusal in one condition.
bool UserController::RequireStep(bool available) {
    if (!available) ShowToast(TextManager::Text_Toast_MaxLevel);
    return available;
}

void UserController::ShowReward(RecordList<Item> items) { OpenPopup(PopupName::UIPopup_Reward, std::move(items)); }

void UserController::SubmitScore(std::string boardName, int value) {
    SendMessage<Call_PlayFab_LeaderboardSubmit>({.BoardName = std::move(boardName), .Value = value});
}
