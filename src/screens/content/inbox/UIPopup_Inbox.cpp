/*
 * Lists the player's mail and claims it singly or together. Opening clears the rows and requests
 * the mail; the answer starts a routine that drops what has expired and builds the rest. A click
 * on a row reaches the window as a message, and Get passes the claim on. Two flags hold claims
 * back: _inboxInit until the rows are built, _net while a claim is running.
 */
#include "screens/content/inbox/UIPopup_Inbox.h"

#include "rules/Data_Inbox.h"
#include "ui/base/Screen.h"

void UIPopup_Inbox_ItemButton::Set(std::shared_ptr<Data_Inbox> inbox) {
    // The parameter is empty after the move, so the lines below read the member.
    _indexData = std::move(inbox);
    const auto item = _indexData->InboxItem();
    const std::string& title = _indexData->Title;
    _title->SetText(item->Type() == Type_Item::ShopBox ? Format(ToText(Type_Item::ShopBox), title) : title);
    _remainTime->SetText(Format(TextManager::GetText(TextManager::Text_DaysLeft), _indexData->LeftDays()));
    _item->Set(*item);
}

void UIPopup_Inbox::AddMessageListener() {
    AddListener<MessageID::Event_PlayFab_Inboxes>(&UIPopup_Inbox::OnInboxes);
    // The answer removes the row, not the click, so a mail whose claim brings none stays listed.
    AddListener<MessageID::Event_PlayFab_InboxGet>([this](const std::shared_ptr<Data_Inbox>& mail) {
        _items.Remove(mail, &UIPopup_Inbox_ItemButton::IndexData);
        ShowClaimable();
    });
    AddListener<MessageID::Event_PlayFab_InboxGetAll>([this] {
        _items.Clear();
        ShowClaimable();
    });
    // Reopening the window does not reset _net, so a claim still running goes on blocking new ones
    // until this message.
    AddListener<MessageID::Event_User_InboxUpdate>([this] { _net = false; });
    AddListener<MessageID::Call_Inbox_Get>(&UIPopup_Inbox::Get);
    AddListener<MessageID::Call_Inbox_GetAll>(&UIPopup_Inbox::GetAll);
}

void UIPopup_Inbox::SetData(const std::any&) {
    _items.Clear();
    _inboxInit = false;
    ShowClaimable();
    _list->SetStatus(ScrollView::Loading);
    SendMessage<MessageID::Call_PlayFab_Inbox>();
}

void UIPopup_Inbox::OnInboxes(const std::optional<SharedList<Data_Inbox>>& mails) {
    // A quick reopening brings two lists; the later one counts.
    StopAllRoutines();
    StartRoutine(CreateInboxes(mails.value_or(SharedList<Data_Inbox>())));
}

Task<> UIPopup_Inbox::CreateInboxes(SharedList<Data_Inbox> mails) {
    std::erase_if(mails, [](const auto& mail) { return mail->Expired(); });
    // Stopping the routine during the wait leaves this false, so claims wait for the list that
    // replaces it.
    _inboxInit = false;
    _inboxInit = co_await _items.Build(*_list, std::move(mails));
    ShowClaimable();
}

void UIPopup_Inbox::Get(const std::shared_ptr<Data_Inbox>& mail) {
    if (_net || !_inboxInit) return;
    if (mail->Expired()) return ShowToast(TextManager::Text_Toast_ExpiredInbox);
    _net = true;
    SendMessage<MessageID::Call_PlayFab_InboxGet>(mail);
}

void UIPopup_Inbox::GetAll() {
    // Tested first, so that a second click during a claim stays silent instead of reporting an
    // empty inbox.
    if (_net) return;
    if (!_inboxInit || _items.All().empty()) return ShowToast(TextManager::Text_Toast_EmptyInbox);
    SharedList<Data_Inbox> mails;
    for (const UIPopup_Inbox_ItemButton* row : _items.All()) mails.push_back(row->IndexData());
    _net = true;
    SendMessage<MessageID::Call_PlayFab_InboxGetAll>(std::move(mails));
}
