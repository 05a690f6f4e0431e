/*
 * Gives a mode its entry button and its shop button. The first stays locked until the player's
 * last cleared stage reaches the index that a subclass names, and the second draws an offer and
 * checks the balance for it.
 */
#include "screens/content/mode/UIModeButtons.h"

#include "rules/Data_Stage.h"
#include "ui/base/Screen.h"

void UIModeEnterButton::AwakeImpl() {
    UIBaseButton::AwakeImpl();
    _lockInfo->SetText(
        Format(TextManager::GetText(TextManager::Text_EntryLock), Data_Stage::GetStageName(LockStageIndex())));
}

void UIModeEnterButton::AddMessageListener() {
    AddListener<MessageID::Event_Battle_StageCleared>(&UIModeEnterButton::OnEnable);
}

// With a lock index of 50, a last clear of 49 keeps the lock shown and 50 lifts it. OnClickImpl
// goes by this visibility alone, so it has to be refreshed after a clear.
void UIModeEnterButton::OnEnable() { ::SetActive(_stageLock, UserData()->LastClearStageIndex() < LockStageIndex()); }

void UIModeEnterButton::OnClickImpl() {
    if (!ActiveSelf(_stageLock)) Enter();
}

void UIModeTradeButton::ShowOffer(Vec3 item, Type_Item currency, int price) {
    const Item goods(item);
    ResourceLoad::SetSprite(_icon, ToIconName(goods.Type()));
    _amount->SetText(goods.Value().ToString());
    _itemName->SetText(ToText(goods.Type()));
    _costInfo->Set_Type(currency, price);
}

bool UIModeTradeButton::CanPay(Type_Item currency, int price) {
    if (UserData()->GetItemValue(currency) >= price) return true;
    ShowLackToast(currency);
    return false;
}
