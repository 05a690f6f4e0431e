/*
 * Ties a text field to the button that redeems it, and empties the field whenever the button is
 * enabled.
 */
#pragma once

#include "ui/base/UIBaseButton.h"
#include "ui/widgets/Inputs.h"

/// Redeems the typed code.
class UIPopup_Coupon_OkButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(TextField, inputField)

protected:
    void AddMessageListener() override;
    void OnEnable() override { _inputField->SetText(""); }
    void OnClickImpl() override;
};
