/*
 * Loads another player's record by account id and shows it. SetData notes the id and asks for it
 * unless a request is already pending. OnAnswer then drops the reply, asks again for a newer id,
 * or hands the record to Show; a null reply brings up the error instead.
 */
#include "engine/Log.h"
#include "rules/Data_Costume.h"
#include "rules/Data_Equipment.h"
#include "rules/Data_OpenUserData.h"
#include "screens/content/profile/UIProfilePopup.h"
#include "tables/Costume.h"
#include "tables/Equipment.h"

void UIPopup_OtherUserInfo::SetData(const std::any& data) {
    Log::Info("Call_PlayFab_GetOpenData");
    ::SetActive(_profile, false);
    ::SetActive(_loading, true);
    ::SetActive(_loadingError, false);
    _wantedId = std::any_cast<std::string>(data);
    // If B is opened while A is under way, only _wantedId changes. A's answer then fails the
    // comparison in OnAnswer, and B is requested.
    if (!_askedId) Request();
}

void UIPopup_OtherUserInfo::AddMessageListener() {
    AddListener<MessageID::Event_Other_OpenData>(&UIPopup_OtherUserInfo::OnAnswer);
}

void UIPopup_OtherUserInfo::Request() {
    _askedId = _wantedId;
    SendMessage<MessageID::Call_PlayFab_GetOpenData>(_wantedId);
}

void UIPopup_OtherUserInfo::OnAnswer(const std::shared_ptr<Data_OpenUserData>& answer) {
    // Cleared ahead of the early returns: a reply that comes while the popup is closed would
    // otherwise leave the id set, and SetData would not ask again.
    const auto answeredId = std::exchange(_askedId, std::nullopt);
    if (!answeredId || !IsEnabled()) return;
    if (answeredId != _wantedId) return Request();
    ::SetActive(_loading, false);
    ::SetActive(_loadingError, !answer);
    if (answer) Show(*answer);
}

void UIPopup_OtherUserInfo::Show(const Data_OpenUserData& player) {
    ::SetActive(_profile, true);
    _userName->SetText(player.Name);
    _userCard->SetGrade(static_cast<Type_Grade>(player.Grade));
    _userCard->SetLevel(player.Level);
    _userCard->ProfilePhoto().Set(player.ProfilePhotoString);

    // The loops below only turn cells on, so those of the player shown before must go first.
    HideCells();
    Outfit outfit;
    for (size_t place = 0; place < player.EquipmentEquips.size(); ++place) {
        const Data_OpenUserData::Equipment& worn = player.EquipmentEquips[place];
        const auto* row = Table::Equipment::TryGetEntity(worn.ID);
        if (!row) continue;
        // The figure wears each item that has a table row, even one whose place has no cell. Level
        // and power go to the cell alone.
        outfit.equipments.push_back(std::make_shared<Data_Equipment>(*row));
        if (place >= _inventoryItems.size()) continue;
        _inventoryItems[place]->SetActive(true);
        _inventoryItems[place]->SetView(worn.ID, worn.Level, worn.Power);
    }
    for (size_t place = 0; place < player.CostumeEquips.size(); ++place) {
        const auto* row = Table::Costume::TryGetEntity(player.CostumeEquips[place]);
        if (!row) continue;
        outfit.costumes.push_back(std::make_shared<Data_Costume>(*row, /*own=*/true, /*equip=*/true));
        if (place >= _costumeItems.size()) continue;
        _costumeItems[place]->SetActive(true);
        _costumeItems[place]->SetView(row->Index);
    }
    ShowCharacter(std::move(outfit));
}
