#pragma once

#include "screens/growth/equipment/EquipmentLevelUpButton.h"
#include "screens/growth/equipment/EquipmentStat.h"
#include "screens/growth/equipment/UIInventoryItem_Button.h"

/// Shows the item selected in the list.
class UIInventorySelectionInfo : public UIBase, Follower<Data_Equipment> {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UIInventoryItem_Button, inventoryItem)
    UI_WIDGET(Label, title)
    /// For an item without power.
    UI_WIDGET(EquipmentStat, statGroup1)
    /// For a powered item: it holds the next two.
    UI_WIDGET(QQuickItem, statGroup2)
    UI_WIDGET(EquipmentStat, powerStat1)
    UI_WIDGET(EquipmentStat, powerStat2)

protected:
    void AddMessageListener() override;
    void Draw(const Data_Equipment& item) override;
};

/// A worn item's button does nothing: only wearing another item takes it off.
class UIInventorySelectionInfo_EquipButton : public UIBaseButton, Follower<Data_Equipment> {
    Q_OBJECT
    QML_ELEMENT
    /// For the layout to choose the label and the colour by.
    UI_SETTING(bool, worn, false)

protected:
    void AddMessageListener() override;
    void Draw(const Data_Equipment& item) override;
    void OnClickImpl() override;
};

/// A long hold also reveals the full level-up button.
class UIInventorySelectionInfo_LevelUpButton : public EquipmentLevelUpButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(QQuickItem, maxLevel)
    UI_WIDGET(QQuickItem, maxUpgradeButton)

protected:
    void AddMessageListener() override;
    void Draw(const Data_Equipment& item) override;
    bool IsAtCap(const Data_Equipment& item) const override;
    void OnPointDownImpl() override { _secondsHeld = 0.f; }
    void OnPointUpImpl() override { _secondsHeld.reset(); }
    void UpdateImpl() override;

private:
    /// Empty while no hold is being timed.
    std::optional<float> _secondsHeld;
};

/// Buys as many levels as the stones allow. Each selection hides it again.
class UIInventorySelectionInfo_FullLevelUpButton : public UIBaseButton, Follower<Data_Equipment> {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override { Follow<MessageID::Event_Inventory_Select>(*this); }
    void Draw(const Data_Equipment&) override { SetActive(false); }
    void OnClickImpl() override;
};

/// Merges the item's copies into the next item.
class UIInventorySelectionInfo_SumButton : public UIBaseButton, Follower<Data_Equipment> {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override { Follow<MessageID::Event_Inventory_Select>(*this); }
    void Draw(const Data_Equipment& item) override;
    void OnClickImpl() override;
};
