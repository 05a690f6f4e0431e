#pragma once

#include "ui/base/UIBase.h"
#include "ui/widgets/Widgets.h"

/// The power-saving cover. Holding it for a second wakes the game.
class UISleepMode : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Button, cover)
    UI_WIDGET(Bar, held)

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Update() override;
    void SetHold(bool held);

    bool _offCheck = false;
    float _offCheckSecond = 0;
};

/// What it holds is not drawn during sleep mode, but stays active: the battle's timers live there.
class UICamera : public UIBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override;
};

/// Hides the field and blocks input while a stage is being built.
class UIStageLoading : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(QQuickItem, loading)
    UI_WIDGET(QQuickItem, inputLock)

protected:
    void AddMessageListener() override;

private:
    void Show();
    void Hide();
};

/// Switches between the normal and the PvP interface.
class UIRootController : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(QQuickItem, normal)
    UI_WIDGET(QQuickItem, pvp)

protected:
    void AddMessageListener() override;
};
