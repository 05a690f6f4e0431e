#pragma once

#include <memory>

#include "ui/base/UIComponent.h"
#include "ui/widgets/Widgets.h"

class BattlePet;
class Data_Pet;

/// What the pet slots of both battle screens share: the pet, its skill's cooldown and its death. The skin is
/// PetSlotFace.
class PetSlotView : public UIComponent {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Panel, background)
    UI_WIDGET(QQuickItem, empty)
    UI_WIDGET(QQuickItem, petInfo)
    UI_WIDGET(Icon, icon)
    UI_WIDGET(QQuickItem, dead)
    UI_WIDGET(RadialFill, coolTime)
    UI_WIDGET(Label, coolTimeValue)
    UI_WIDGET(RadialFill, spawnTime)
    UI_WIDGET(Label, spawnTimeValue)

public:
    const std::shared_ptr<Data_Pet>& Pet() const { return _petData; }
    bool Holds(const BattlePet* pet) const;

    /// Null empties the slot. The cooldown is cleared either way.
    void Show(std::shared_ptr<Data_Pet> pet);
    /// Starts the cooldown, if `caster` is this slot's pet.
    void ShowSkillUse(const std::shared_ptr<Data_Pet>& caster);
    void ShowDead(bool dead);
    /// The wait for the pet's return. Its end is the caller's to handle, with StopRespawn.
    Tween StartRespawn();
    void StopRespawn();
    /// As at the start of a stage: alive, and no countdown.
    void CleanUp();

private:
    std::shared_ptr<Data_Pet> _petData;
};
