#include "screens/content/chat/ChatPopups.h"

#include "engine/Log.h"
#include "rules/Data_ChatBlockInfo.h"
#include "screens/content/chat/ChatText.h"
#include "ui/base/Screen.h"

using enum MessageID;

void UIPopup_ChatUserPop::SetData(const std::any& data) {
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
    if (!_info) return;
    switch (choice) {
        case Choice::Profile: return OpenPopup(PopupName::UIPopup_OtherUserInfo, _info->PlayFabID);
        case Choice::Report: SendMessage<Call_PlayFab_UserReport>(*_info); break;
        case Choice::Block:
            SendMessage<Call_Chat_UserBlock>({.Name = _info->UserName(), .PFID = _info->PlayFabID});
            break;
    }
    SendMessage<Call_Popup_Back>();
}

void UIPopup_ChatBlockList_Button::Set(const BlockInfo& info) {
    ShowOnOneLine(*_name, info.Name);
    _playfabID = info.PFID;
}

void UIPopup_ChatBlockList::AddMessageListener() {
    AddListener<Call_Chat_UserUnblock>(&UIPopup_ChatBlockList::RemoveRow);
}

void UIPopup_ChatBlockList::OnEnable() {
    StopAllRoutines();
    _itemList.clear();
    _pool.Clear();
    _list->SetVerticalNormalizedPosition(1);
    StartRoutine(CreateRows(UserData()->ChatBlockInfo()->Infos));
}

Task<> UIPopup_ChatBlockList::CreateRows(std::vector<BlockInfo> infos) {
    _list->SetStatus(ScrollView::Loading);
    for (const BlockInfo& info : infos) {
        auto* row = co_await _pool.SpawnInto<UIPopup_ChatBlockList_Button>(UIChatBlock, _list->Content());
        _list->SetStatus(row ? ScrollView::Ready : ScrollView::Failed);
        if (!row) co_return;
        row->Set(info);
        _itemList.push_back(row);
    }
    _list->SetStatus(ScrollView::Ready);
}

void UIPopup_ChatBlockList::RemoveRow(const std::string& playfabID) {
    const auto row = std::ranges::find(_itemList, playfabID, &UIPopup_ChatBlockList_Button::PlayfabID);
    if (row == _itemList.end()) return;
    _pool.Despawn(*row);
    _itemList.erase(row);
}
