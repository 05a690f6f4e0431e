#pragma once

#include <QQmlEngine>
#include <QQuickItem>

#include "ui/base/Properties.h"

/// An item that draws itself from its settings, and again whenever they or its size change.
class Widget : public QQuickItem {
    Q_OBJECT

public:
    Widget();

Q_SIGNALS:
    void settingsChanged();

protected:
    virtual void Redraw() { update(); }
    void geometryChange(const QRectF& now, const QRectF& before) override;

    /// Sets a member from code.
    template <class T>
    void Change(T& member, const T& value) {
        if (member == value) return;
        member = value;
        Q_EMIT settingsChanged();
    }
};
