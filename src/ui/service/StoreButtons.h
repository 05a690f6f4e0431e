#pragma once

#include "ui/base/UIBaseButton.h"

// The buttons of the two windows that lead to the app store.

class UIPopupReview_Button : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};

/// Plays on with this version.
class UIPopupUpdate_NextUpdate : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};

/// Pauses the game; the store opens once the cloud has the save.
class UIPopupUpdate_SaveAndUpdate : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};
