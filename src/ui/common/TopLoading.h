#pragma once

#include "ui/base/UIBase.h"

/// The cover that hides the whole screen between scenes.
class TopLoading : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(QQuickItem, back)

protected:
    void AddMessageListener() override;
};
