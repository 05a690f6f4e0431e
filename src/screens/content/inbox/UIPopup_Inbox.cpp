#include "screens/content/inbox/UIPopup_Inbox.h"

#include "rules/Data_Inbox.h"
#include "ui/base/Screen.h"

void UIPopup_Inbox_ItemButton::Set(std::shared_ptr<Data_Inbox> inbox) {
    constexpr int Text_DaysLeft = 142;
    _indexData = std::move(inbox);
    const auto item = _indexData->InboxItem();
    const std::string& title = _indexData->Title;
    _title->SetText(item->Type() == Type_Item::ShopBox ? Format(ToText(Type_Item::ShopBox), title) : title);
    _remainTime->SetText(Format(TextManager::GetText(Text_DaysLeft), _indexData->LeftDays()));
    _item->Set(*item);
}

void UIPopup_Inbox::AddMessageListener() {
    AddListener<MessageID::Event_PlayFab_Inboxes>(&UIPopup_Inbox::OnInboxes);
    AddListener<MessageID::Event_PlayFab_InboxGet>(&UIPopup_Inbox::RemoveRow);
    AddListener<MessageID::Event_PlayFab_InboxGetAll>(&UIPopup_Inbox::ClearRows);
    AddListener<MessageID::Event_User_InboxUpdate>([this] { _net = false; });
    AddListener<MessageID::Call_Inbox_Get>(&UIPopup_Inbox::Get);
    AddListener<MessageID::Call_Inbox_GetAll>(&UIPopup_Inbox::GetAll);
    // A list that cannot be read is answered by the error dialog alone.
    AddListener<MessageID::Call_Popup_Ok>([this] {
        if (_loading) _list->SetStatus(ScrollView::Failed);
    });
}

void UIPopup_Inbox::SetData(const std::any&) {
    ClearRows();
    _inboxInit = false;
    _loading = true;
    _list->SetStatus(ScrollView::Loading);
    _list->SetVerticalNormalizedPosition(1);
    SendMessage<MessageID::Call_PlayFab_Inbox>();
}

void UIPopup_Inbox::OnInboxes(const std::optional<SharedList<Data_Inbox>>& mails) {
    // A quick reopening brings two lists; the later one counts.
    StopAllRoutines();
    ClearRows();
    _inboxInit = false;
    _loading = false;
    if (!mails) return _list->SetStatus(ScrollView::Ready);
    StartRoutine(CreateInboxes(*mails));
}

Task<> UIPopup_Inbox::CreateInboxes(SharedList<Data_Inbox> mails) {
    for (const auto& mail : mails) {
        if (mail->Expired()) continue;
        auto* row = co_await _pool.SpawnInto<UIPopup_Inbox_ItemButton>("UIInboxItemButton", _list->Content());
        _list->SetStatus(row ? ScrollView::Ready : ScrollView::Failed);
        if (!row) co_return;
        _items.push_back(row);
        row->Set(mail);
    }
    _list->SetStatus(ScrollView::Ready);
    _inboxInit = true;
}

void UIPopup_Inbox::Get(const std::shared_ptr<Data_Inbox>& mail) {
    if (_net || !_inboxInit) return;
    if (mail->Expired()) return ShowToast(TextManager::Text_Toast_ExpiredInbox);
    _net = true;
    SendMessage<MessageID::Call_PlayFab_InboxGet>(mail);
}

void UIPopup_Inbox::GetAll() {
    if (_net) return;
    if (!_inboxInit || _items.empty()) return ShowToast(TextManager::Text_Toast_EmptyInbox);
    SharedList<Data_Inbox> mails;
    for (const UIPopup_Inbox_ItemButton* row : _items) mails.push_back(row->IndexData());
    _net = true;
    SendMessage<MessageID::Call_PlayFab_InboxGetAll>(std::move(mails));
}

void UIPopup_Inbox::RemoveRow(const std::shared_ptr<Data_Inbox>& mail) {
    const auto row = std::ranges::find(_items, mail, &UIPopup_Inbox_ItemButton::IndexData);
    if (row == _items.end()) return;
    _pool.Despawn(*row);
    _items.erase(row);
}

void UIPopup_Inbox::ClearRows() {
    _items.clear();
    _pool.Clear();
}
