#pragma once

#include "screens/growth/equipment/EquipmentKinds.h"
#include "screens/growth/equipment/UIInventoryItem_Button.h"
#include "ui/common/UISelectionTab.h"
#include "ui/popup/UIPopup_Common.h"

/// Chooses the item for an extra slot. Its data is the slot, a std::shared_ptr<Data_InventoryInbox>.
class UIPopup_Equipments : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetData(const std::any& data) override;
    void MakeAhead() override;

private:
    bool _init = false;
};

class UIPopup_Equipments_ItemButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UIInventoryItem_Button, inventoryItem)
    UI_WIDGET(QQuickItem, placeMark)

public:
    void Set(std::shared_ptr<Data_InventoryInbox> inventoryInbox, std::shared_ptr<Data_Equipment> equipmentData);
    void SetInventoryInbox(std::shared_ptr<Data_InventoryInbox> inventoryInbox);

protected:
    void OnClickImpl() override;

private:
    bool IsPlaced();

    std::shared_ptr<Data_InventoryInbox> _inventoryInbox;
    std::shared_ptr<Data_Equipment> _equipmentData;
};

/// The owned items of one kind. Only a change of tab lists them anew.
class UIPopup_Equipments_List : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int rowCount READ RowCount CONSTANT)

public:
    void Build(Type_Equipment type);

protected:
    void AddMessageListener() override;

private:
    static int RowCount() { return LargestEquipmentKind(); }

    std::shared_ptr<Data_InventoryInbox> _inventoryInbox;
    /// The rows in use.
    std::vector<UIPopup_Equipments_ItemButton*> _items;
};

class UIPopup_Equipments_TapButton : public UISelectionTab {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override { SelectBy<MessageID::Event_EquipmentList_SelectionTap>(); }
};

/// Also closes the window once an item has been chosen.
class UIPopup_Equipments_CloseButton : public UIPopup_CloseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override;
};
