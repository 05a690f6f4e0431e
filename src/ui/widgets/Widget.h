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

    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    /// For updatePaintNode: true while a clipping ancestor hides the whole widget, as it does the rows of a long list
    /// that lie beyond its ends. The widget is updated again in the frame in which it comes into view, so that a window
    /// opens without painting what nobody sees.
    bool OutOfView();

private:
    bool _waiting = false;

    friend class WidgetsOutOfView;
};
