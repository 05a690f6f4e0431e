#pragma once

#include <QQmlEngine>
#include <QQuickItem>

#include "ui/base/Properties.h"

/// An item that draws itself from its settings, and again whenever they or its size change.
class Widget : public QQuickItem {
    Q_OBJECT

public:
    Widget() { setFlag(ItemHasContents); }

protected:
    virtual void SettingChanged() { update(); }

    void geometryChange(const QRectF& now, const QRectF& before) override {
        QQuickItem::geometryChange(now, before);
        if (now.size() != before.size()) SettingChanged();
    }
};
