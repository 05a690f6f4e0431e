#pragma once

#include "engine/Tween.h"
#include "ui/popup/UIPopup_Common.h"

/// A verdict across the field. Over an open tab the field is only the strip above it: `fieldBottom` is where that tab
/// begins, in this window's coordinates, and lies far below it while no tab is open.
class UIPopup_Result : public UIBasePopup {
    Q_OBJECT
    QML_ANONYMOUS
    UI_SETTING(qreal, fieldBottom, 0)

protected:
    void OnEnable() override;
};

/// The notice of a cleared stage. It closes itself, also while the game is paused.
class UIPopup_Win : public UIPopup_Result {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override;
    void OnDisable() override { _tween.Kill(); }

private:
    Tween _tween;
};

/// The notice of a lost stage. It closes itself too.
class UIPopup_Dead : public UIPopup_Result {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override;
};

// The only ways out of the boss modes' reward windows. Each ends its stage.

class UIPopup_RewardDragonNest_CloseButton : public UIPopup_CloseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};

class UIPopup_RewardDarkArmory_CloseButton : public UIPopup_CloseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};

class UIPopup_RewardWorldBoss_CloseButton : public UIPopup_CloseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};
