/*
 * Fills the shop's product cards and turns their clicks into purchases. The base class looks up
 * the shop row on awaking, and the cards built on it read that row for texts, state and clicks.
 * Packages and resource bundles go through RequestPurchase, while free gifts and mileage products
 * send messages of their own. Cards whose look depends on past purchases refresh it in UpdateInfo,
 * on being enabled and on the messages they listen to.
 */
#include "screens/content/shop/UIShop_Products.h"

#include <charconv>

#include "frame/Analytics.h"
#include "screens/content/shop/Purchase.h"
#include "tables/Shop.h"
#include "ui/base/Screen.h"
#include "ui/common/UIItem.h"

namespace {

bool Holds(const std::vector<int>& rows, int row) { return std::ranges::find(rows, row) != rows.end(); }

}  // namespace

void UIShop_ProductButton::AwakeImpl() {
    UIBaseButton::AwakeImpl();
    // Must run before any subclass code that reads _shopTable, which is why each override calls
    // this method first.
    _shopTable = &Table::Shop::GetEntity(_shopID);
    if (_productName) _productName->SetTextId(_shopTable->item_namekey);
    if (_icon) ResourceLoad::SetSprite(_icon, _shopTable->icon_name, true);
}

// Throws std::out_of_range if the row has no product entry.
std::string UIShop_ProductButton::ProductAmount() const { return Item(_shopTable->product.at(0)).Value().ToString(); }

void UIShop_PackageItemButton::AwakeImpl() {
    UIShop_ProductButton::AwakeImpl();
    if (_mileage) _mileage->SetText(std::to_string(_shopTable->mileage));
    // An empty price leaves the text that the layout gave the label.
    if (!_shopTable->price.empty()) _purchaseCost->SetText(_shopTable->price);
    size_t entry = 0;
    for (UIItem* cell : FindAll<UIItem>(this)) {
        // With three products and five cells, cells 0 to 2 are filled and the other two hidden;
        // products beyond the last cell are not shown.
        const bool used = entry < _shopTable->product.size();
        if (used) cell->Set(_shopTable->product[entry++]);
        cell->SetActive(used);
    }
}

void UIShop_PackageItemButton::AddMessageListener() {
    AddListener<MessageID::Event_PlayFab_BuyComplete>(&UIShop_PackageItemButton::UpdateInfo);
    AddListener<MessageID::Event_User_DayCountReset>(&UIShop_PackageItemButton::UpdateInfo);
}

void UIShop_PackageItemButton::OnClickImpl() { RequestPurchase(*_shopTable); }

void UIShop_PackageItemButton::UpdateInfo() {
    // A day reset calls this too, so a package whose ID has left the list goes on sale again.
    const bool bought = Holds(UserData()->PackagePurchaseIDs(), _shopID);
    ::SetActive(_purchaseCompleteButton, bought);
    ::SetActive(_purchaseButton, !bought);
}

void UIShop_ResourceItemButton::AwakeImpl() {
    UIShop_ProductButton::AwakeImpl();
    _mileageValue->SetText(std::to_string(_shopTable->mileage));
    _productValue1->SetText(ProductAmount());
    _productValue2->SetText(ProductAmount());
    _productValueAdd->SetText("+" + ProductAmount());
    _purchaseCost->SetText(_shopTable->price);
}

void UIShop_ResourceItemButton::AddMessageListener() {
    AddListener<MessageID::Event_User_BuyComplete>(&UIShop_ResourceItemButton::UpdateInfo);
}

void UIShop_ResourceItemButton::OnClickImpl() { RequestPurchase(*_shopTable); }

void UIShop_ResourceItemButton::UpdateInfo() {
    const bool bought = Holds(UserData()->ResourcePurchaseIDs(), _shopID);
    ::SetActive(_normal, bought);
    ::SetActive(_event, !bought);
}

void UIShop_ResourceFreeItemButton::AwakeImpl() {
    UIShop_ProductButton::AwakeImpl();
    const std::string& slot = _shopTable->product_id;
    // For this kind of product, product_id holds a number as text. If it doesn't start with one,
    // from_chars leaves _index at -1, and UpdateInfo then returns early.
    std::from_chars(slot.data(), slot.data() + slot.size(), _index);
    _value->SetText(ProductAmount());
    _costInfo->Set_UseMax(0, _shopTable->purchase_count);
}

void UIShop_ResourceFreeItemButton::AddMessageListener() {
    AddListener<MessageID::Event_Shop_PurchaseFreeItemComplete>(&UIShop_ResourceFreeItemButton::UpdateInfo);
    AddListener<MessageID::Event_User_DayCountReset>(&UIShop_ResourceFreeItemButton::UpdateInfo);
    AddListener<MessageID::Event_Time_UpdateSecond>([this] {
        // The tick does work just while a wait is on display. When the wait ends, UpdateInfo
        // clears _updateFree and the ticks fall idle again.
        if (IsEnabled() && _updateFree) UpdateInfo();
    });
}

void UIShop_ResourceFreeItemButton::OnClickImpl() {
    constexpr int FreeClaimEventValue = 2;
    // Checked anew at the click, ahead of the analytics event, so that refused clicks are not
    // counted as claims.
    if (!UserData()->IsFreeShopProductReady(*_shopTable)) return;
    Analytics::DesignEvent(Format("Shop:Free:{0}", _shopID), FreeClaimEventValue);
    SendMessage<MessageID::Call_Shop_PurchaseFreeItem>(_shopTable);
}

void UIShop_ResourceFreeItemButton::UpdateInfo() {
    const Data_User& user = *UserData();
    // Covers an index that was never parsed as well as one beyond the player's list.
    if (_index < 0 || _index >= std::ssize(user.FreePurchaseCount())) return;
    const int left = user.FreePurchaseCount()[_index];
    Write_ready(user.IsFreeShopProductReady(*_shopTable));
    // A wait needs claims left and none ready. With 2 left and not ready, the time shows and the
    // count is hidden; with 0 left, there is no time and the count shows 0.
    _updateFree = left > 0 && !_ready;
    _remainTime->SetText(_updateFree ? ToTimeText(user.FreePurchaseDelaySeconds()[_index].RemainingTime()) : "");
    _costInfo->SetValueShow(!_updateFree);
    if (!_updateFree) _costInfo->SetValue(left);
}

void UIShop_MileageItemButton::AwakeImpl() {
    UIShop_ProductButton::AwakeImpl();
    _value->SetText(ToStringNumber(Item(_shopTable->product.at(0)).Value()));
    const Item price(_shopTable->price_item);
    _costInfo->Set_Type(price.Type(), price.Value());
}

void UIShop_MileageItemButton::OnClickImpl() {
    static constexpr int MileagePurchaseEventValue = 1;
    // IsLack is asked of the cost display, not of the user data, so the display is refreshed
    // first.
    _costInfo->UpdateInfo();
    if (_costInfo->IsLack()) return ShowLackToast(Type_Item::Mileage);
    AskYesNo(TextManager::GetText(TextManager::Text_Msg_PurchaseMileageItem),
             [self = Handle<UIShop_MileageItemButton>(this)] {
                 Analytics::DesignEvent(Format("Shop:Mileage:{0}", self->_shopID), MileagePurchaseEventValue);
                 // The reward window must not open until the dialog has closed.
                 self->SendMessageDelay<MessageID::Call_Shop_PurchaseMileageItem>(self->_shopTable);
             });
}
