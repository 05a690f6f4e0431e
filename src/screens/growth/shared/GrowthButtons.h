#pragma once

#include "ui/base/UIBaseButton.h"

/// The sound and the effect of a step of growth.
void PlayLevelUp(std::string fxName, const QQuickItem* at);

/// Buys one step of growth at a tap, and more while it is held. A refusal says why, and ends the hold.
class UIGrowButton : public UIBaseConsecutivelyButton {
    Q_OBJECT

protected:
    void Refuse(int toastId);
    void RefuseAtCap();
    void RefuseForLack(Type_Item item);
};

/// Shows a help text in the Ok dialog.
class UIHelpButton : public UIBaseButton {
    Q_OBJECT

protected:
    void ShowHelp(int textId);
};
