/*
 * Draws a value from 0 to 1 as a capsule bar or as a radial shade, and animates it. SetValue is
 * the one place that changes the value, and TweenTo writes through it, so each step is clamped and
 * repainted. Both painters build their shapes anew and hand the old node to ToNode.
 */
#include "ui/widgets/Gauges.h"

#include <cmath>
#include <numbers>

#include "engine/Numbers.h"
#include "ui/base/Items.h"
#include "ui/base/Tweens.h"
#include "ui/paint/Shapes.h"

namespace {

void AddCapsule(Shapes& shapes, const QRectF& rect, QColor top, QColor bottom) {
    // The radius is half the height but at most 16: a height of 12 gives 6, a height of 40 gives
    // 16.
    const Shapes::Ring edge{rect, std::min(rect.height() / 2, 16.0), top, bottom};
    const qreal fringe = Shapes::Fringe();
    // The soft edge lies between two rings: clear colour half a fringe outside the shape, full
    // colour half a fringe inside.
    shapes.AddRings(
        {edge.Inset(-fringe / 2, Shapes::Clear(top), Shapes::Clear(bottom)), edge.Inset(fringe / 2, top, bottom)});
}

/// Where a ray from the centre of a rounded rectangle, `turn` of a full turn from straight up, meets its edge.
QPointF EdgePoint(const QRectF& rect, qreal radius, qreal turn) {
    const qreal angle = 2 * std::numbers::pi * turn;
    const QPointF ray(std::sin(angle), -std::cos(angle));
    const QPointF half(rect.width() / 2, rect.height() / 2);
    const QPointF along(std::abs(ray.x()), std::abs(ray.y()));
    // The distance to the edge of the plain rectangle. With half sides 50 and 30 and a ray
    // straight up, it is 1 / (1 / 30) = 30.
    qreal reach = 1 / std::max(along.x() / half.x(), along.y() / half.y());
    const QPointF corner = half - QPointF(radius, radius);
    // Beyond the centre of the corner's circle in both directions, the edge is the arc. The reach
    // is then the farther solution of |along * reach - corner| = radius, and the max keeps
    // rounding from putting a negative number under the root.
    if (along.x() * reach > corner.x() && along.y() * reach > corner.y()) {
        const qreal middle = QPointF::dotProduct(along, corner);
        reach =
            middle + std::sqrt(std::max(0.0, middle * middle - QPointF::dotProduct(corner, corner) + radius * radius));
    }
    return rect.center() + ray * reach;
}

}  // namespace

void Gauge::SetValue(float value) {
    // A NaN equals nothing, itself included, so if stored it would pass the test below as a change
    // at each call.
    value = std::isnan(value) ? 0 : Clamp01(value);
    if (value == _value) return;
    _value = value;
    update();
    Q_EMIT valueChanged();
}

void Gauge::SetColor(Color color) { Write_color(ToQColor(color)); }

Tween Gauge::TweenTo(float value, float seconds) {
    return Tween::To(
        TweenTarget(this), [this] { return _value; }, [this](float now) { SetValue(now); }, value, seconds);
}

QSGNode* Bar::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    Shapes shapes;
    QRectF fill = boundingRect().adjusted(_inset, _inset, -_inset, -_inset);
    // When the inset leaves no room for the fill, the track isn't drawn either.
    if (fill.isEmpty()) return shapes.ToNode(old, *this);

    if (_track.alpha() > 0) AddCapsule(shapes, boundingRect(), _track, _track.lighter(130));
    if (Value() > 0) {
        // Only the width shrinks, so the left edge stays put: 200 wide with an inset of 4 leaves
        // 192, and a value of 0.5 fills 96.
        fill.setWidth(fill.width() * Value());
        AddCapsule(shapes, fill, Shapes::Mix(_color, Qt::white, 0.3f), _color.darker(125));
    }
    return shapes.ToNode(old, *this);
}

QSGNode* RadialFill::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    constexpr int Slices = 64;
    Shapes shapes;
    const QRectF rect = boundingRect();
    const qreal radius = std::min({_radius, width() / 2, height() / 2});
    // The part of the turn already swept clear. At a value of 0.25 it is 0.75, so slices 48 to 63
    // are drawn, the last quarter before the top.
    const qreal start = 1 - Value();
    for (int slice = FloorToInt(start * Slices); !rect.isEmpty() && slice < Slices; ++slice) {
        // The max trims the first slice to the exact start. For a start of 0.7, slice 44 would
        // begin at 0.6875 but is drawn from 0.7, so the shade doesn't move in steps of 1/64.
        shapes.AddTriangle(rect.center(), EdgePoint(rect, radius, std::max(start, qreal(slice) / Slices)),
                           EdgePoint(rect, radius, qreal(slice + 1) / Slices), _color);
    }
    return shapes.ToNode(old, *this);
}
