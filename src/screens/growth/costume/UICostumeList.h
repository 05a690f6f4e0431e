#pragma once

#include "screens/growth/costume/UICostumeItem_Button.h"
#include "ui/common/UICostInfo.h"

/// The costumes of the kind whose sub tab is chosen.
class UICostumeList : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    /// How many cells the layout must make for the largest kind.
    Q_PROPERTY(int cellCount READ CellCount CONSTANT)
    UI_WIDGET(QQuickItem, content)

protected:
    void AddMessageListener() override;
    void Start() override { UpdateList(); }

private:
    int CellCount() const;
    void UpdateList();

    Type_Costume _currentCostumeType = Type_Costume::Weapon;
    /// The cells in use.
    std::vector<UICostumeItem_Button*> _items;
};

/// The selected costume's stats and price.
class UICostumeSelectionInfo : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UICostumeItem_Button, costumeItem)
    UI_WIDGET(Label, stat1Name)
    UI_WIDGET(Label, stat1Value)
    UI_WIDGET(Label, stat2Name)
    UI_WIDGET(Label, stat2Value)
    /// Holds a cost widget for each entry of a price.
    UI_WIDGET(QQuickItem, costInfos)

protected:
    void AddMessageListener() override;

private:
    void UpdateInfo();
    void ShowStats();
    void ShowPrice();

    std::shared_ptr<Data_Costume> _costumeData;
};

/// A button that acts on the selected costume.
class UICostumeActionButton : public UIBaseButton {
    Q_OBJECT

protected:
    void AddMessageListener() override;
    /// Called only while there is a selection.
    virtual void UpdateButton() = 0;

    std::shared_ptr<Data_Costume> _selectionCostumeData;
};

/// Puts an owned costume on, or takes it off. Each of the two actions has a face of its own.
class UICostume_EquipButton : public UICostumeActionButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(QQuickItem, equip)
    UI_WIDGET(QQuickItem, unequip)

protected:
    void UpdateButton() override;
    void OnClickImpl() override { SendMessage<MessageID::Call_Costume_Equip>(_selectionCostumeData); }
};

class UICostume_PurchaseButton : public UICostumeActionButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void UpdateButton() override;
    void OnClickImpl() override { SendMessage<MessageID::Call_Costume_Purchase>(_selectionCostumeData); }
};
