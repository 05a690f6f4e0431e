#pragma once

#include "screens/growth/equipment/EquipmentLevelUpButton.h"
#include "screens/growth/equipment/EquipmentStat.h"
#include "screens/growth/equipment/UIInventoryItem_Button.h"

// Past its level cap an item grows by turns: a power step, the levels which that opens, and at full power a raise of
// the power cap. Each step has a panel and a button, which show themselves while it is their turn.

/// Its data is the item, a std::shared_ptr<Data_Equipment>.
class UIPopup_EquipmentPowerUp : public UIBasePopup, Follower<Data_Equipment> {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UIInventoryItem_Button, equipmentItem)
    UI_WIDGET(Label, title)
    UI_WIDGET(EquipmentStat, stat1)
    UI_WIDGET(EquipmentStat, stat2)

public:
    void SetData(const std::any& data) override;

protected:
    void AddMessageListener() override;
    void Draw(const Data_Equipment& item) override;
};

class UIPopup_EquipmentPowerUp_LevelUpButton : public EquipmentLevelUpButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override;
    void Draw(const Data_Equipment& item) override;
    bool IsAtCap(const Data_Equipment& item) const override;
};

class UIPopup_EquipmentPowerUp_LevelUp : public UIBase, Follower<Data_Equipment> {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Bar, slider)
    UI_WIDGET(Label, level)
    UI_WIDGET(Label, maxLevel)
    UI_WIDGET(UIPopup_EquipmentPowerUp_LevelUpButton, levelUpButton)

protected:
    void AddMessageListener() override;
    void Draw(const Data_Equipment& item) override;

private:
    Tween _buttonDelay;
};

class UIPopup_EquipmentPowerUp_PowerUp : public UIBase, Follower<Data_Equipment> {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, power)
    UI_WIDGET(Label, nextPower)
    UI_WIDGET(Label, maxLevel)
    UI_WIDGET(Label, nextMaxLevel)
    UI_WIDGET(Label, rateValue)
    /// The mark of a fully grown item. It shows while this panel does not, so it lies outside it.
    UI_WIDGET(QQuickItem, maxPowerLevel)

protected:
    void AddMessageListener() override;
    void Draw(const Data_Equipment& item) override;
};

class UIPopup_EquipmentPowerUp_PowerUpButton : public UIBaseButton, Follower<Data_Equipment> {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UICostInfo, costInfo)

protected:
    void AddMessageListener() override;
    void Draw(const Data_Equipment& item) override;
    void OnClickImpl() override;
};

class UIPopup_EquipmentPowerUp_PowerMaxLevelUp : public UIBase, Follower<Data_Equipment> {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, maxLevel)
    UI_WIDGET(Label, nextMaxLevel)

protected:
    void AddMessageListener() override;
    void Draw(const Data_Equipment& item) override;
};

class UIPopup_EquipmentPowerUp_PowerMaxLevelUpButton : public UIBaseButton, Follower<Data_Equipment> {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Bar, slider)
    UI_WIDGET(Label, needValue)

protected:
    void AddMessageListener() override;
    void Draw(const Data_Equipment& item) override;
    void OnClickImpl() override;
};
