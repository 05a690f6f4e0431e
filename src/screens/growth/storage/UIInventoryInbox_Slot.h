#pragma once

#include "screens/growth/equipment/EquipmentStat.h"
#include "screens/growth/equipment/UIInventoryItem_Button.h"
#include "screens/growth/shared/Follower.h"
#include "ui/common/UICostInfo.h"

/// The page of the extra slots, whose items count at half their value.
class UIInventoryInbox : public UIComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int slotCount READ SlotCount CONSTANT)

    static int SlotCount();
};

class InboxSlotButton : public UIBaseButton, protected Follower<Data_InventoryInbox> {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void Set(std::shared_ptr<Data_InventoryInbox> inboxData) { Take(std::move(inboxData)); }

protected:
    void AddMessageListener() override;
    void OnEnable() override { UpdateInfo(); }
};

/// Nothing else tests the slot's level limit, so the layout keeps this button on the purchase cover.
class UIInventoryInbox_Slot_UnlockButton : public InboxSlotButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UICostInfo, costInfo)

protected:
    void Draw(const Data_InventoryInbox& slot) override;
    void OnClickImpl() override;
};

class UIInventoryInbox_Slot_EquipButton : public InboxSlotButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Draw(const Data_InventoryInbox& slot) override;
    void OnClickImpl() override;
};

class UIInventoryInbox_Slot_UnequipButton : public InboxSlotButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Draw(const Data_InventoryInbox& slot) override;
    void OnClickImpl() override;
};

/// One extra slot: it waits for a level, is bought, and then holds an item.
class UIInventoryInbox_Slot : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(QQuickItem, levelLock)
    UI_WIDGET(Label, levelLockInfo)
    UI_WIDGET(QQuickItem, diamondLock)
    UI_WIDGET(QQuickItem, empty)
    UI_WIDGET(UIInventoryItem_Button, inventoryItem)
    UI_WIDGET(EquipmentStat, stat1)
    UI_WIDGET(EquipmentStat, stat2)
    UI_SETTING(int, slotIndex, 0)

protected:
    void AddMessageListener() override;
    void OnEnable() override { UpdateInfo(); }
    void Start() override;

private:
    void UpdateInfo();

    std::shared_ptr<Data_InventoryInbox> _inboxData;
};
