#pragma once

#include "ui/base/UIBase.h"
#include "ui/widgets/Widgets.h"

/// Asks for consent to the privacy policy and the terms, and offers the two kinds of push notice.
class UITitlePopup_Terms : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, ppText)
    UI_WIDGET(Label, tosText)
    /// Holds the four check boxes: each a Button whose Icon is the check mark.
    UI_WIDGET(QQuickItem, boxes)
    UI_WIDGET(Button, okButton)

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnEnable() override;

private:
    void OnClickYes(int index);
    void OnClickOK();
    void UpdateButton();

    std::vector<Icon*> _marks;
    TermsInfo _terms{.PPYes = true, .TOSYes = true};
};
