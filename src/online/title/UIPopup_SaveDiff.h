#pragma once

#include "ui/base/UIBaseButton.h"
#include "ui/widgets/Widgets.h"

/// Another device has saved since this one did. Its data is the cloud save's time, as a std::string.
class UIPopup_SaveDiff : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, serverTime)
    UI_WIDGET(Label, localTime)

public:
    void SetData(const std::any& data) override;
};

class UIPopup_SaveDiff_LoadButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};

class UIPopup_SaveDiff_ExitButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};
