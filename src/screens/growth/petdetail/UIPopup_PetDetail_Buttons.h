/*
 * Declares the buttons of the pet window. Those that grow or change a pet keep the one handed to
 * them by Set, while the left and right buttons hold none: they just send a message and leave the
 * choice of the next pet to its listener.
 */
#pragma once

#include "screens/growth/shared/GrowthButtons.h"
#include "ui/common/UICostInfo.h"

/// Feeds the pet. At the level cap it gives way to the star-up button.
class UIPopup_PetDetail_LevelUpButton : public UIGrowButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UICostInfo, costInfo)
    UI_WIDGET(QQuickItem, fxPosition)

public:
    void Set(std::shared_ptr<Data_Pet> pet);

protected:
    void AddMessageListener() override;
    // Makes one attempt to buy a level. It reads the pet without a null test, so Set must have
    // supplied one.
    void ActiveConsecutively() override;

private:
    void UpdateCost();
    Task<> ShowSoon();

    std::shared_ptr<Data_Pet> _petData;
};

// Pays for a star with souls. It is built on the plain button, so it lacks the repeated buying of
// UIGrowButton.
class UIPopup_PetDetail_StarUpButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UICostInfo, costInfo)
    UI_WIDGET(QQuickItem, fxPosition)

public:
    void Set(std::shared_ptr<Data_Pet> pet);

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void UpdateCost();

    std::shared_ptr<Data_Pet> _petData;
};

class UIPopup_PetDetail_ChangeButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

public:
    // Nothing drawn here depends on the pet, so storing it is enough.
    void Set(std::shared_ptr<Data_Pet> pet) { _petData = std::move(pet); }

protected:
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_Pet> _petData;
};

class UIPopup_PetDetail_HelpButton : public UIHelpButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};

class UIPopup_PetDetail_LeftButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override { SendMessage<MessageID::Event_Pet_LeftInfo>(); }
};

class UIPopup_PetDetail_RightButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override { SendMessage<MessageID::Event_Pet_RightInfo>(); }
};
