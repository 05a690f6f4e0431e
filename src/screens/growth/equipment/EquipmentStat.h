#pragma once

#include <optional>

#include "frame/define/Enums.h"
#include "ui/base/UIComponent.h"
#include "ui/widgets/Label.h"

/// One stat of an item, and perhaps its next value. The skin is EquipmentStatLine.
class EquipmentStat : public UIComponent {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, statName)
    UI_WIDGET(Label, statValue)
    UI_WIDGET(Label, nextValue)
    UI_WIDGET(QQuickItem, arrow)

public:
    void Set(Type_Stat stat, int64_t value, std::optional<int64_t> next = {});
    void Clear();
};
