/*
 * Gives QML a banner that keeps no state of its own and reads the warning anew at each update.
 */
#pragma once

#include "ui/base/UIComponent.h"

/// Draws the battle's boss warning.
class UIBossBanner : public UIComponent {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(QQuickItem, banner)
    UI_WIDGET(QQuickItem, topBar)
    UI_WIDGET(QQuickItem, bottomBar)
    UI_WIDGET(QQuickItem, glow)
    UI_WIDGET(QQuickItem, text)

private:
    void Update() override;
};
