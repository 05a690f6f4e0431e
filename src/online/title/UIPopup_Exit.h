#pragma once

#include "ui/service/StoreButtons.h"

/// Leaves the game, through a last cloud save.
class UIPopupExit_QuitButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};

/// The exit window stays open under the store's page. Where there is no store the button is not offered.
class UIPopupExit_ReviewButton : public UIPopupReview_Button {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
};
