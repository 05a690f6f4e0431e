/*
 * Builds one callback that sends the buy message, then runs it at once or leaves it to the guest's
 * dialog.
 */
#include "screens/content/shop/Purchase.h"

#include "engine/Preferences.h"
#include "frame/bus/MessageManager.h"
#include "ui/base/Screen.h"

void RequestPurchase(const Table::Shop& product) {
    // Captures the row's address, so the row must outlive the dialog.
    const auto buy = [row = &product] { MessageManager::SendMessage<MessageID::Call_PlayFab_Buy>(row); };
    if (Prefs().GetInt(GameDefine::SaveKey_Login_Type, 0) != static_cast<int>(Type_Login::Guest)) return buy();
    AskYesNo(TextManager::GetText(TextManager::Text_Msg_GuestPurchase), buy);
}
