#pragma once

#include <QQmlListProperty>

#include "ui/base/UIBase.h"

/// The side menus. They fade out while the tab panel is open, and between two stages.
class UIBattleStageInfos : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> buttons READ Buttons)

public:
    /// With `showCheck` it is the stage that asks, and the wish outlasts the tab panel.
    void Show(bool showCheck);
    void Hide(bool showCheck);

protected:
    void AwakeImpl() override { setOpacity(0); }
    void AddMessageListener() override;

private:
    QQmlListProperty<QQuickItem> Buttons() { return {this, &_buttons}; }
    void Switch(bool on);

    QList<QQuickItem*> _buttons;
    bool _show = true;
    bool _mainTapShow = false;
};
