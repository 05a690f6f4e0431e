// What the backend reports about the account: mail, the nickname, the rank and the chat block list.

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "frame/bus/Requests.h"
#include "frame/define/ConstantSets.h"
#include "frame/define/GameDefine.h"
#include "frame/text/TextManager.h"
#include "player/UserController.h"
#include "rules/Data_ChatBlockInfo.h"
#include "rules/Data_Inbox.h"
#include "rules/Data_Rank.h"
#include "rules/Item.h"
#include "tables/Shop.h"

using enum MessageID;

namespace {

/// A purchase arrives as a box that names its shop row.
void Unpack(const Data_Inbox& mail, RecordList<Item>& items) {
    auto item = mail.InboxItem();
    // Anything other than a shop box is already the item to grant and goes into the list as it is.
    if (item->Type() != Type_Item::ShopBox) {
        items.push_back(std::move(item));
        return;
    }
    // The ID of the box is the key of the shop row. A box whose row cannot be found adds nothing
    // to the list.
    const auto* row = Table::Shop::TryGetEntity(item->ID());
    if (!row) return;

    // The bonus needs both a Resource product and "1+1" in the mail's title. A row with two
    // products then gives four items, while the mileage below is added once, outside the loop.
    const bool firstPurchaseBonus =
        row->product_type == ToIndex(Type_ShopProduct::Resource) && mail.Title.find("1+1") != std::string::npos;
    for (int copies = firstPurchaseBonus ? 2 : 1; copies > 0; --copies) {
        for (const Vec3& product : row->product) items.push_back(std::make_shared<Item>(product));
    }
    if (row->mileage > 0) items.push_back(std::make_shared<Item>(Type_Item::Mileage, 0, row->mileage));
}

}  // namespace

void UserController::AddAccountListeners() {
    // An empty optional is shown as an inbox with no mail, and a missing list in the next listener
    // is treated the same way.
    AddListener<Event_PlayFab_InboxCount>([this](std::optional<int> count) { SetInboxCount(count.value_or(0)); });
    AddListener<Event_PlayFab_Inboxes>(
        [this](const auto& mails) { SetInboxCount(mails ? static_cast<int>(mails->size()) : 0); });
    // Taking one mail lowers the stored count by one; taking all of them sets it to zero without
    // asking for a new count.
    AddListener<Event_PlayFab_InboxGet>([this](const auto& mail) { GrantMail({mail}, _userData->InboxCount() - 1); });
    AddListener<Event_PlayFab_InboxGetAll>([this](const auto& mails) { GrantMail(mails, 0); });

    AddListener<Event_User_NickNameChanged>(&UserController::ChangeNickName);
    AddListener<Event_PlayFab_NickNameChanged>([this](const std::shared_ptr<PlayFabInfo>& info) {
        if (!info) return;
        // The name is stored before the message goes out because ChangeNickName listens to that
        // same message. It then finds the name unchanged and returns, so the backend's answer is
        // not charged as another rename.
        _userData->ChangeUserName(info->DisplayName);
        SendMessage<Event_User_NickNameChanged>(info->DisplayName);
    });
    AddListener<Event_PlayFab_MyRank>([this](const Msg_Rank& answer) {
        // An empty answer still reaches OnPvPScore as a score of 0, which lets it mark the PvP
        // score as known. The stage rank has no such need and keeps its old value.
        const Data_Rank* own = answer.Ranks.empty() ? nullptr : answer.Ranks.front().get();
        if (answer.BoardName == Name_ScoreBoard::PvP) OnPvPScore(own ? own->Score() : 0);
        if (answer.BoardName == Name_ScoreBoard::Stage && own) _userData->SetStageRank(own->Rank());
    });

    AddListener<Event_User_ChatBlockInfoUpate>([this](const auto& list) { _userData->SetChatBlockInfo(list); });
    AddListener<Call_Chat_UserBlock>(&UserController::BlockUser);
    AddListener<Call_Chat_UserUnblock>([this](const std::string& id) {
        _userData->ChatBlockInfo()->Remove(id);
        SendMessage<Call_PlayFab_ChatBlockInfoUpdate>(_userData->ChatBlockInfo());
    });
}

// The count is stored first, so that a listener reacting to the message reads the new number.
void UserController::SetInboxCount(int count) {
    _userData->SetInboxCount(count);
    SendMessage<Event_User_InboxUpdate>();
}

// Unpacks the mails into one list, drops bad items, grants the rest and then updates the count,
// the reward window and the save. The caller works out mailsLeft, since this method cannot tell
// one mail from a full collection.
void UserController::GrantMail(const RecordList<Data_Inbox>& mails, int mailsLeft) {
    RecordList<Item> items;
    for (const auto& mail : mails) {
        if (mail) Unpack(*mail, items);
    }
    // A bad item is logged and dropped by itself, so the others from the same mail are still
    // granted. A value of zero passes; a negative one does not.
    std::erase_if(items, [](const std::shared_ptr<Item>& item) {
        if (IsKnownItem(item->Type(), item->ID()) && item->Value() >= 0) return false;
        Log::Error(fmt::format("Skipped the mailed item {}:{} x {}", ToIndex(item->Type()), item->ID(),
                               item->Value().ToString()));
        return true;
    });

    for (const auto& item : items) AddItem(*item);
    SetInboxCount(mailsLeft);
    // The list is moved away here, so the loop that grants the items has to run before this line.
    ShowReward(std::move(items));
    SendMessage<Call_PlayFab_SaveEvent>();
}

// The change is free while the stored count is 0 and costs diamonds after that. An empty or
// unchanged name returns before any payment, and the new name is stored only once the price has
// been met.
void UserController::ChangeNickName(const std::string& name) {
    if (name.empty() || name == _userData->Name()) return;
    const bool free = _userData->NickNameChangeCount() == 0;
    if (!free) {
        if (_userData->GetItemValue(Type_Item::Diamond) < GameDefine::NickNameChangeCost) return;
        MinusItem(Type_Item::Diamond, GameDefine::NickNameChangeCost);
    }
    _userData->ChangeUserName(name);
}

void UserController::BlockUser(const BlockInfo& user) {
    const auto list = _userData->ChatBlockInfo();
    // The list goes to the backend only when AddBlock accepted the user. On a refusal, IsFull
    // decides whether the player reads that the list is full or that the user is already on it.
    if (list->AddBlock(user)) {
        SendMessage<Call_PlayFab_ChatBlockInfoUpdate>(list);
        ShowToast(TextManager::Text_Toast_Block);
    } else {
        ShowToast(list->IsFull() ? TextManager::Text_Toast_BlockFull : TextManager::Text_Toast_AlreadyBlock);
    }
}
