#pragma once

#include "ui/base/UIBaseButton.h"
#include "ui/hud/slots/PetSlotView.h"

/// One place of the current pet group. It brings its pet back to the field after a death or a change, except in PvP.
class UIBattlePet_Slot : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    /// Counted from 1.
    UI_SETTING(int, slotIndex, 1)
    UI_WIDGET(PetSlotView, view)

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_Pet> PlacedPet();
    void ChangeGroup(int group);
    void FollowPlacement();
    void SpawnReady();

    /// -1 until the first group is announced.
    int _currentGroup = -1;
    Type_Stage _currentStage = Type_Stage::None;
};
