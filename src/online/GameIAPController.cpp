/*
 * Checks a requested product, sends it to the inbox as a mail and reports the result.
 * _purchaseItem is set for the whole of that time and works as a lock: Buy() ignores requests
 * until OnGranted() or ErrorPlayFab() clears it.
 */
#include "online/GameIAPController.h"

#include <algorithm>

#include "engine/Log.h"
#include "frame/bus/Requests.h"
#include "frame/text/TextManager.h"
#include "online/Dialogs.h"
#include "player/Data_User.h"
#include "tables/Shop.h"

using enum MessageID;

void GameIAPController::AddMessageListener() { AddListener<Call_PlayFab_Buy>(&GameIAPController::Buy); }

void GameIAPController::Buy(const Table::Shop* row) {
    if (_purchaseItem || !row) return;
    // A product listed among the package purchases is refused with a notice, before the lock is
    // taken.
    if (std::ranges::count(_userData->PackagePurchaseIDs(), row->Index) > 0) {
        return ShowNotice(TextManager::GetText(TextManager::Text_Msg_AlreadyPurchaseItem));
    }
    const auto price = static_cast<Type_ShopPrice>(row->price_type);
    // Rows with another price type are dropped without a notice.
    if (price != Type_ShopPrice::Free && price != Type_ShopPrice::Cash && price != Type_ShopPrice::CashDaily) return;
    _purchaseItem = row;
    FreePurchase();
}

void GameIAPController::FreePurchase() {
    backend::Mail mail{.title = TextManager::GetText(_purchaseItem->item_namekey),
                       .type = static_cast<int>(Type_Item::ShopBox),
                       .id = _purchaseItem->Index,
                       .amount = 1,
                       .days = backend::ShopMail::Days};
    const bool resource = static_cast<Type_ShopProduct>(_purchaseItem->product_type) == Type_ShopProduct::Resource;
    // A resource product with no earlier purchase gets the mark added to its mail title.
    if (resource && _userData->GetResourcePurchaseCount(mail.id) == 0)
        mail.title += backend::ShopMail::FirstPurchaseMark;
    _client.AddInboxItem(mail).Then([this] { OnGranted(); },
                                    [this](const backend::Error& error) { ErrorPlayFab(error); });
}

void GameIAPController::OnGranted() {
    // The row is still set while these messages go out, so a purchase requested by one of their
    // listeners is ignored.
    SendMessage<Event_PlayFab_BuyComplete>(_purchaseItem);
    SendMessage<Call_Playfab_Save>();
    SendMessage<Call_PlayFab_SaveEvent>();
    ShowNotice(TextManager::GetText(TextManager::Text_Msg_ProductComplete));
    _purchaseItem = nullptr;
}

void GameIAPController::ErrorPlayFab(const backend::Error& error) {
    // Cleared before the dialog opens, so the player can try again.
    _purchaseItem = nullptr;
    Log::Error(error.Report());
    Dialogs::BackendError(error);
}
