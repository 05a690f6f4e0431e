#pragma once

#include "screens/growth/equipment/EquipmentKinds.h"
#include "screens/growth/equipment/UIInventoryItem_Button.h"

/// Every item of the kind that the sub tab names. It announces which one is selected.
class UIInventoryList : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int cellCount READ CellCount CONSTANT)
    UI_WIDGET(ScrollView, scrollView)
    UI_WIDGET(QQuickItem, lock)
    UI_WIDGET(Label, lockInfo)
    /// The room left above the selected cell as it is brought into view, and how far the list scrolls.
    UI_SETTING(float, slotHeight, 200)
    UI_SETTING(float, checkHeight, 2150)

protected:
    void AddMessageListener() override;
    void OnEnable() override { UpdateInfo(); }
    void Start() override { UpdateList(true); }

private:
    static int CellCount() { return LargestEquipmentKind(); }

    void Switch(Type_SubTap tap);
    /// `seen`: the player is looking at the list, so its items are no longer new.
    void UpdateList(bool seen);
    void UpdateInfo();

    Type_Equipment _currentEquipmentType = Type_Equipment::Sword;
    /// The cells in use.
    std::vector<UIInventoryItem_Button*> _items;
};
