#pragma once

#include "screens/growth/costume/UICostumeItem_Button.h"
#include "screens/growth/shared/Follower.h"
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
class UICostumeSelectionInfo : public UIBase, Follower<Data_Costume> {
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
    void Draw(const Data_Costume& costume) override;

private:
    void ShowStats(const Data_Costume& costume);
    void ShowPrice(const Data_Costume& costume);
};

/// Puts the selected costume on, or takes it off.
class UICostume_EquipButton : public UIBaseButton, Follower<Data_Costume> {
    Q_OBJECT
    QML_ELEMENT
    /// For the layout to choose the label and the colour by.
    UI_SETTING(bool, worn, false)

protected:
    void AddMessageListener() override;
    void Draw(const Data_Costume& costume) override;
    void OnClickImpl() override { SendMessage<MessageID::Call_Costume_Equip>(_record); }
};

class UICostume_PurchaseButton : public UIBaseButton, Follower<Data_Costume> {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override;
    void Draw(const Data_Costume& costume) override;
    void OnClickImpl() override { SendMessage<MessageID::Call_Costume_Purchase>(_record); }
};
