/*
 * Declares a popup that is handed a shared advert card and draws from it.
 */
#pragma once

#include "ui/base/UIBaseButton.h"
#include "ui/widgets/Widgets.h"

struct AdvertCard;

/// Draws the advert card and its countdown.
class UIPopup_Advert : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Bar, progress)
    UI_WIDGET(Label, timeLeft)
    UI_SETTING(bool, watched, false)

public:
    void SetData(const std::any& data) override;

private:
    void Update() override;

    // Null until SetData, and Update draws nothing while it is.
    std::shared_ptr<const AdvertCard> _card;
};
