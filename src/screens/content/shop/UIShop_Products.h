#pragma once

#include "ui/base/UIBaseButton.h"
#include "ui/common/UICostInfo.h"

/// A button that stands for one row of the shop table.
class UIShop_ProductButton : public UIBaseButton {
    Q_OBJECT
    UI_SETTING(int, shopID, 0)
    UI_OPTIONAL(Label, productName)
    UI_OPTIONAL(Icon, icon)

protected:
    void AwakeImpl() override;
    /// The amount of the first product entry, which is the one that a card shows.
    std::string ProductAmount() const;

    const Table::Shop* _shopTable = nullptr;
};

/// A package, which is sold once, or once a day. The item cells inside it show its contents.
class UIShop_PackageItemButton : public UIShop_ProductButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, purchaseCost)
    UI_WIDGET(QQuickItem, purchaseButton)
    UI_WIDGET(QQuickItem, purchaseCompleteButton)
    UI_OPTIONAL(Label, mileage)

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnEnable() override { UpdateInfo(); }
    void OnClickImpl() override;

private:
    void UpdateInfo();
};

/// A bundle that can be bought again and again; the first purchase is delivered twice.
class UIShop_ResourceItemButton : public UIShop_ProductButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, mileageValue)
    UI_WIDGET(Label, productValue1)
    UI_WIDGET(Label, productValue2)
    UI_WIDGET(Label, productValueAdd)
    UI_WIDGET(Label, purchaseCost)
    /// The look before the first purchase, and the one after.
    UI_WIDGET(QQuickItem, event)
    UI_WIDGET(QQuickItem, normal)

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnEnable() override { UpdateInfo(); }
    void OnClickImpl() override;

private:
    void UpdateInfo();
};

/// A gift, free or for an advert, with a few claims a day and a wait between them.
class UIShop_ResourceFreeItemButton : public UIShop_ProductButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UICostInfo, costInfo)
    UI_WIDGET(Label, remainTime)
    UI_WIDGET(Label, value)
    /// For the layout: a claim is possible now.
    UI_SETTING(bool, ready, false)

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnEnable() override { UpdateInfo(); }
    void OnClickImpl() override;

private:
    void UpdateInfo();

    /// A wait is being shown.
    bool _updateFree = false;
    /// The place of this product in the player's lists of free claims.
    int _index = -1;
};

/// A product that is paid for with mileage.
class UIShop_MileageItemButton : public UIShop_ProductButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UICostInfo, costInfo)
    UI_WIDGET(Label, value)

protected:
    void AwakeImpl() override;
    void OnClickImpl() override;
};

/// A mileage product that is only on display: a click sells nothing.
class UIShopMileage_ItemButton : public UIShop_ProductButton {
    Q_OBJECT
    QML_ELEMENT
    UI_OPTIONAL(UICostInfo, productInfo)
    UI_OPTIONAL(UICostInfo, costInfo)
};

/// The player's mileage.
class UIShop_MileageInfo : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UICostInfo, costInfo)

protected:
    void AwakeImpl() override { _costInfo->Set_TypeView(Type_Item::Mileage); }
};
