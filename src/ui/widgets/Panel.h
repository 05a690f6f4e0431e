#pragma once

#include "engine/Geometry.h"
#include "ui/widgets/Widget.h"

/// A rounded plate, shaded downward, with a lit upper edge. The skins Card, Well and Pill set it up.
class Panel : public Widget {
    Q_OBJECT
    QML_ELEMENT
    UI_SETTING(QColor, color, QColor(48, 58, 84))
    /// The colour at the bottom; by default a darker `color`.
    UI_SETTING(QColor, shade, {})
    UI_SETTING(qreal, radius, 20)
    /// How strongly the edge is lit, from 0 to 1. Below 0 the plate looks sunk in.
    UI_SETTING(float, light, 0.18f)
    UI_SETTING(QColor, border, QColor(12, 15, 24))
    UI_SETTING(qreal, borderWidth, 3)
    /// The dark side that shows below a raised plate.
    UI_SETTING(qreal, lip, 0)
    /// A soft halo or shadow outside it.
    UI_SETTING(qreal, glow, 0)
    UI_SETTING(QColor, glowColor, QColor(0, 0, 0, 130))
    /// Presses do not reach what lies beneath.
    UI_SETTING(bool, blocks, false)

public:
    Panel() { setAcceptedMouseButtons(Qt::LeftButton); }

    void SetColor(Color color);
    QColor GetColor() const { return _color; }
    void SetColor(QColor color) { Write_color(color); }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->setAccepted(_blocks); }
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
};

/// An unseen area that keeps presses from what lies beneath.
class Blocker : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    Blocker() { setAcceptedMouseButtons(Qt::LeftButton); }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }
};
