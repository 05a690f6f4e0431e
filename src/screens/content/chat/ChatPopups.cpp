/*
 * Handles the popup for a chat author and the list of blocked players. The author popup keeps the
 * user it was given and turns each choice into a popup or a message. The block list builds its
 * rows from the user data and drops a row when an unblock message passes.
 */
#include "screens/content/chat/ChatPopups.h"

#include "engine/Log.h"
#include "rules/Data_ChatBlockInfo.h"
#include "screens/content/chat/ChatText.h"
#include "ui/base/Screen.h"

using enum MessageID;

void UIPopup_ChatUserPop::SetData(const std::any& data) {
    // The pointer form of any_cast gives null for empty data or another type instead of throwing,
    // which leaves the popup without a user.
    const auto* user = std::any_cast<Msg_ChatUser>(&data);
    _info = user ? std::optional(*user) : std::nullopt;
    ShowOnOneLine(*_name, user ? user->UserName() : "");
}

void UIPopup_ChatUserPop::AwakeImpl() {
    _profileButton->OnClicked = [this] { OnClick(Choice::Profile); };
    _reportButton->OnClicked = [this] { OnClick(Choice::Report); };
    _blockButton->OnClicked = [this] { OnClick(Choice::Block); };
}

void UIPopup_ChatUserPop::OnClick(Choice choice) {
    if (_info) Log::Info(fmt::format("OnClick:{} [Msg_ChatUser", static_cast<int>(choice)));
    PlaySound("SFX_Click");
    // Without a user the click still sounds, but nothing is sent and the popup stays.
    if (!_info) return;
    switch (choice) {
        case Choice::Profile: return OpenPopup(PopupName::UIPopup_OtherUserInfo, _info->PlayFabID);
        case Choice::Report: SendMessage<Call_PlayFab_UserReport>(*_info); break;
        case Choice::Block:
            SendMessage<Call_Chat_UserBlock>({.Name = _info->UserName(), .PFID = _info->PlayFabID});
            break;
    }
    // Report and Block end here; Profile has already returned, so no Back message follows the
    // window it opens.
    SendMessage<Call_Popup_Back>();
}

void UIPopup_ChatBlockList_Button::Set(const BlockInfo& info) {
    ShowOnOneLine(*_name, info.Name);
    _playfabID = info.PFID;
}

void UIPopup_ChatBlockList::AddMessageListener() {
    // The row is found by its id, so the rest of the list needs no rebuild.
    AddListener<Call_Chat_UserUnblock>(
        [this](const std::string& id) { _itemList.Remove(id, &UIPopup_ChatBlockList_Button::PlayfabID); });
}

Task<> UIPopup_ChatBlockList::CreateRows() { co_await _itemList.Build(*_list, UserData()->ChatBlockInfo()->Infos); }
