#pragma once

#include "ui/base/UIBaseButton.h"
#include "ui/widgets/Widgets.h"

/// The picture of one equipment item, wherever it is shown. The skin is EquipmentCell.
class UIInventoryItem_Button : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Icon, icon)
    UI_WIDGET(Panel, background)
    UI_WIDGET(Label, subGrade)
    UI_WIDGET(Label, level)
    UI_WIDGET(Label, amount)
    UI_WIDGET(Label, power)
    UI_WIDGET(Bar, amountSlider)
    UI_WIDGET(QQuickItem, lock)
    UI_WIDGET(QQuickItem, selection)
    UI_WIDGET(QQuickItem, equip)

public:
    /// Null for a cell drawn by SetView.
    const std::shared_ptr<Data_Equipment>& EquipmentData() const { return _equipmentData; }

    /// An `onlyView` cell selects nothing, and marks an unowned item only with `onlyViewUpdateLock`.
    void Set(std::shared_ptr<Data_Equipment> equipment, bool onlyView, bool onlyViewUpdateLock);
    /// For another player's item. An id without a row draws a question mark.
    void SetView(int id, int level, int power);
    void UpdateInfo();
    void SetSelect(bool selection) { ::SetActive(_selection, selection); }
    void SetForceLock(bool lockEnable) { ::SetActive(_lock, lockEnable); }

protected:
    void OnEnable() override { UpdateInfo(); }
    void OnClickImpl() override;

private:
    void ShowRow(int id);
    void ShowGrowth(int level, bool atCap, int power);

    std::shared_ptr<Data_Equipment> _equipmentData;
    bool _onlyView = false;
    bool _onlyViewUpdateLock = false;
};
