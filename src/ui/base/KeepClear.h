#pragma once

#include <vector>

#include "ui/base/UIComponent.h"

/// Marks a part of the interface over the battle that the floating numbers keep out of while it is shown, such as a
/// name, an HP bar, a counter or a button: `KeepClear { anchors.fill: parent }`.
class KeepClear : public UIComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    static const std::vector<KeepClear*>& AllShown();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
