#pragma once

#include "ui/base/UIBase.h"
#include "ui/widgets/Widgets.h"

/// Asks a new player for a nickname.
class UITitlePopup_NameInput : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(TextField, nameInput)
    UI_WIDGET(Label, error)
    UI_WIDGET(Button, okButton)

protected:
    void AwakeImpl() override;

private:
    void OnClick();
    void OnAnswer(bool accepted);
};
