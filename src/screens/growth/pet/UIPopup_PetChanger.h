#pragma once

#include "screens/growth/loadout/UICopyChanger.h"
#include "ui/popup/UIPopup_Common.h"

class UIPopup_PetChanger_ChangeButton : public UICopyChanger_ChangeButton {
    Q_OBJECT
    QML_ELEMENT

public:
    void Set(std::shared_ptr<Data_Pet> pet) { _petData = std::move(pet); }

protected:
    void OnClickImpl() override {
        SendMessage<MessageID::Call_Pet_ChangeSoul>({.PetData = _petData, .ChangeAmount = _changeAmount});
    }

private:
    std::shared_ptr<Data_Pet> _petData;
};

/// Also closes the window once the exchange has been made.
class UIPopup_PetChanger_CloseButton : public UIPopup_CloseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override {
        AddListener<MessageID::Call_Pet_ChangeSoul>([this] { OnClickImpl(); });
    }
};

/// Turns copies of a pet into pet souls, more of them for a higher grade.
class UIPopup_PetChanger : public UICopyChanger {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UIPopup_PetChanger_ChangeButton, changeButton)

public:
    void SetData(const std::any& data) override;

protected:
    UICopyChanger_ChangeButton& ChangeButton() override { return *_changeButton; }
};
