#pragma once

#include "ui/base/UIComponent.h"

/// Plays the logo, then forces a published update or moves on to the title.
class LogoScene : public UIComponent {
    Q_OBJECT
    QML_ELEMENT
    /// The logo's animation, from 0 to 1.
    UI_SETTING(float, progress, 0)

public:
    /// The event at the animation's end.
    void NextScene();

protected:
    void Start() override;

private:
    Task<> CheckForUpdate();
};
