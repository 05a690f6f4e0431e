#pragma once

#include "ui/base/UIComponent.h"

/// A clock for a layout's decoration, in place of QML animations, which ignore the game's time:
/// `rotation: spin.time * 30`.
class Ticker : public UIComponent {
    Q_OBJECT
    QML_ELEMENT
    /// Seconds since it was last shown.
    Q_PROPERTY(qreal time MEMBER _time NOTIFY ticked)
    /// Game time stands still while the game is paused.
    UI_SETTING(bool, realTime, true)
    /// It stops at this time; 0 never stops.
    UI_SETTING(qreal, limit, 0)

Q_SIGNALS:
    void ticked();

protected:
    void OnEnable() override;
    /// The bindings run only for frames that are drawn.
    void updatePolish() override { Q_EMIT ticked(); }

private:
    void Update() override;

    qreal _time = 0;
};

/// Scales its children in whenever it is shown, also while the game is paused.
class ScaleIn : public UIComponent {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override;
};

/// Turns an image in steps, as a busy mark.
class LoadingScript : public UIComponent {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(QQuickItem, image)
    UI_SETTING(float, timeStep, 0.08f)
    UI_SETTING(float, oneStepAngle, 30)

protected:
    void Start() override;

private:
    void Update() override;

    double _startTime = 0;
};
