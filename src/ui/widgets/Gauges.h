#pragma once

#include "engine/Geometry.h"
#include "engine/Tween.h"
#include "ui/widgets/Widget.h"

/// Shows a value from 0 to 1.
class Gauge : public Widget {
    Q_OBJECT
    Q_PROPERTY(float value READ Value WRITE SetValue NOTIFY valueChanged)

protected:
    UI_SETTING(QColor, color, QColor(92, 214, 112))

public:
    float Value() const { return _value; }
    /// Clamps; a NaN counts as 0.
    void SetValue(float value);
    void SetColor(Color color);
    /// KillTweens(gauge) stops it.
    Tween TweenTo(float value, float seconds);

Q_SIGNALS:
    void valueChanged();

private:
    float _value = 0;
};

/// A bar that fills from the left.
class Bar : public Gauge {
    Q_OBJECT
    QML_ELEMENT
    /// Clear for a bar that lies over another.
    UI_SETTING(QColor, track, QColor(13, 16, 26))
    UI_SETTING(qreal, inset, 4)

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
};

/// A shade over a rounded square that sweeps away clockwise as the value falls.
class RadialFill : public Gauge {
    Q_OBJECT
    QML_ELEMENT
    UI_SETTING(qreal, radius, 16)

public:
    RadialFill() { _color = QColor(8, 10, 18, 185); }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
};
