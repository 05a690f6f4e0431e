#pragma once

#include "ui/base/UIBase.h"
#include "ui/widgets/Widgets.h"

/// The stats that a pet shares with the hero, in the order of their rows.
inline constexpr std::array PetStats{Type_Stat::Attack, Type_Stat::HP, Type_Stat::AttackSpeed, Type_Stat::MoveSpeed};

/// A pet's share of one of the hero's stats, now and at the next level.
class UIPopup_PetStat : public UIComponent {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Bar, statSlider)
    /// What goes beyond the hero's own value.
    UI_WIDGET(Bar, statOverSlider)
    UI_WIDGET(Label, statName)
    UI_WIDGET(Label, curValue)
    UI_WIDGET(Label, nextValue)
    UI_WIDGET(QQuickItem, arrow)

public:
    /// The values are per mille.
    void Set(Type_Stat stat, int curValue, int nextValue, bool maxLevel);
};

/// What the pet's shares come to. A tap switches between unit words and all the digits.
class UIPopup_PetTotalStat : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    /// Each holds one label for each of the PetStats.
    UI_WIDGET(QQuickItem, names)
    UI_WIDGET(QQuickItem, values)
    UI_WIDGET(Button, toggle)

public:
    void Set(std::shared_ptr<Data_Pet> pet);
    void UpdateStat();
    void OnClickToggle();

protected:
    void AwakeImpl() override;

private:
    std::shared_ptr<Data_Pet> _petData;
    bool _fullStat = true;
};

class UIPopup_PetDetail_Skill : public UIComponent {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Icon, iconImage)
    UI_WIDGET(Label, description)

public:
    void Set(std::shared_ptr<Data_Pet> pet);
    void UpdateInfo();

private:
    std::shared_ptr<Data_Pet> _petData;
};
