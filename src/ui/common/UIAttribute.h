#pragma once

#include "ui/base/UIComponent.h"

/// Shows one of its children, each the icon of an attribute.
class UIAttribute : public UIComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Counted from 1; 0 shows none.
    void Set(int type) {
        int position = 0;
        for (QQuickItem* attribute : childItems()) ::SetActive(attribute, ++position == type);
    }
};
