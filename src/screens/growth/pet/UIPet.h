#pragma once

#include "screens/growth/loadout/UIGroupButton.h"
#include "screens/growth/pet/UIPetItem.h"
#include "screens/growth/shared/UIStageLockedPage.h"

/// The page of all pets, owned or not.
class UIPet : public UIStageLockedPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int cellCount READ CellCount CONSTANT)
    UI_WIDGET(QQuickItem, petItemContent)

protected:
    int UnlockStage() const override;
    void Start() override;

private:
    static int CellCount();
};

class UIPet_GroupButton : public UIGroupButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};

/// One slot of the pet group being edited.
class UIPetItem_Slot : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    /// From 1.
    UI_SETTING(int, slotIndex, 1)
    UI_WIDGET(UIPetItem, petItem)
    UI_WIDGET(QQuickItem, empty)

protected:
    void AddMessageListener() override;
    void Start() override { UpdateInfo(); }
    void OnClickImpl() override;

private:
    void UpdateInfo();

    int _currentGroup = 1;
    std::shared_ptr<Data_Pet> _petData;
};

class UIPetItem_DetailButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_Pet> _selectionPet;
};

/// Moves the selected pet into or out of the group being edited, and is shown only while that would change something.
class UIPetItem_MoveButton : public UIBaseButton {
    Q_OBJECT

protected:
    explicit UIPetItem_MoveButton(bool place) : _place(place) {}

    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void UpdateInfo();

    const bool _place;
    std::shared_ptr<Data_Pet> _selectionPet;
    int _currentGroupIndex = 1;
};

class UIPetItem_PlaceButton : public UIPetItem_MoveButton {
    Q_OBJECT
    QML_ELEMENT

public:
    UIPetItem_PlaceButton() : UIPetItem_MoveButton(true) {}
};

class UIPetItem_ReturnButton : public UIPetItem_MoveButton {
    Q_OBJECT
    QML_ELEMENT

public:
    UIPetItem_ReturnButton() : UIPetItem_MoveButton(false) {}
};
