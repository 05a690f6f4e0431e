#pragma once

#include "ui/base/UIBaseButton.h"
#include "ui/widgets/Widgets.h"

/// The picture of one costume, wherever it is shown. The skin is CostumeCell.
class UICostumeItem_Button : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Icon, icon)
    UI_WIDGET(QQuickItem, lock)
    UI_WIDGET(QQuickItem, selection)
    UI_WIDGET(QQuickItem, equip)
    UI_WIDGET(Bar, unlockProgress)
    UI_WIDGET(QQuickItem, newMark)

public:
    /// Null for a cell drawn by SetView.
    const std::shared_ptr<Data_Costume>& CostumeData() const { return _costumeData; }

    /// An `onlyView` cell shows no marks and selects nothing.
    void Set(std::shared_ptr<Data_Costume> costume, bool onlyView);
    /// For another player's costume. An id without a row draws a question mark.
    void SetView(int id);
    void SetSelect(bool selection) { ::SetActive(_selection, selection); }
    void UpdateInfo();

protected:
    void OnEnable() override { UpdateInfo(); }
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_Costume> _costumeData;
    bool _onlyView = false;
};
