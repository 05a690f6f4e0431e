#include "ui/paint/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include "ui/base/UIStage.h"

namespace {

/// How far a corner's chords may fall inside its arc, in screen pixels: a quarter of a pixel is lost in the blended
/// edge.
constexpr qreal ChordTolerance = 0.25;
constexpr int MostPointsPerCorner = 16;

/// Points on each corner of a ring whose largest corner has `radius` screen pixels, so that no chord strays further
/// from the arc than ChordTolerance. A sharp corner is one point.
int PointsPerCorner(qreal radius) {
    if (radius <= ChordTolerance) return 1;
    const qreal widestStep = 2 * std::acos(1 - ChordTolerance / radius);
    return std::clamp(static_cast<int>(std::ceil(std::numbers::pi / 2 / widestStep)) + 1, 2, MostPointsPerCorner);
}

/// Each point of an outline with that many points on a corner, as seen from its corner's centre, for a radius of 1.
const std::vector<QPointF>& UnitOutline(int perCorner) {
    static const auto outlines = [] {
        std::array<std::vector<QPointF>, MostPointsPerCorner + 1> made;
        for (int count = 1; count <= MostPointsPerCorner; ++count) {
            for (int point = 0; point < 4 * count; ++point) {
                const int corner = point / count, step = point % count;
                const qreal along = count > 1 ? qreal(step) / (count - 1) : 0.5;
                const qreal angle = (corner + along) * std::numbers::pi / 2;
                made[count].emplace_back(std::sin(angle), -std::cos(angle));
            }
        }
        return made;
    }();
    return outlines[perCorner];
}

/// Shapes::Mix for one channel and then to 8 bits, exactly as QColor rounds, without making a colour for each point.
struct Blend {
    std::array<float, 4> from, to;

    Blend(QColor a, QColor b)
        : from{a.redF(), a.greenF(), a.blueF(), a.alphaF()}, to{b.redF(), b.greenF(), b.blueF(), b.alphaF()} {}

    QRgb At(float t) const {
        const auto channel = [&](int i) {
            const int wide = qRound(std::lerp(from[i], to[i], t) * 65535.0f);
            return (wide + 128) / 257;
        };
        return qRgba(channel(0), channel(1), channel(2), channel(3));
    }
};

}  // namespace

Shapes::Ring Shapes::Ring::Inset(qreal by, QColor newTop, QColor newBottom) const {
    by = std::min({by, rect.width() / 2, rect.height() / 2});
    return {rect.adjusted(by, by, -by, -by), std::max(0.0, radius - by), newTop, newBottom};
}

void Shapes::AddRings(const std::vector<Ring>& rings) {
    if (rings.empty()) return;
    // Every ring of a shape has as many points, so that each blends into the next point by point.
    const Ring& outermost = rings.front();
    const qreal radius = std::min({outermost.radius, outermost.rect.width() / 2, outermost.rect.height() / 2});
    const int perCorner = PointsPerCorner(radius * UIStage::PixelScale());
    const int perRing = 4 * perCorner;
    _vertices.reserve(_vertices.size() + rings.size() * perRing);
    _indices.reserve(_indices.size() + rings.size() * perRing * 6);
    for (size_t i = 0; i < rings.size(); ++i) {
        const auto first = static_cast<int>(_vertices.size());
        AddOutline(rings[i], perCorner);
        const auto triangle = [&](int a, int b, int c) {
            for (int corner : {a, b, c}) _indices.push_back(static_cast<quint16>(first + corner));
        };
        for (int point = 0; i > 0 && point < perRing; ++point) {
            const int next = (point + 1) % perRing;
            triangle(point - perRing, next - perRing, point);
            triangle(next - perRing, next, point);
        }
        // The fill is cut into level bands, between each point on the right and its mirror image.
        for (int right = 0; i + 1 == rings.size() && right + 1 < perRing / 2; ++right) {
            const int left = perRing - 1 - right;
            triangle(right, right + 1, left);
            triangle(right + 1, left - 1, left);
        }
    }
}

void Shapes::AddTriangle(QPointF a, QPointF b, QPointF c, QColor color) {
    for (QPointF corner : {a, b, c}) {
        _indices.push_back(static_cast<quint16>(_vertices.size()));
        AddVertex(corner, color);
    }
}

QSGNode* Shapes::ToNode(QSGNode* old) const {
    if (_indices.empty()) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<QSGGeometryNode*>(old);
    if (!node) {
        node = new QSGGeometryNode;
        node->setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0));
        node->geometry()->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    }
    QSGGeometry& geometry = *node->geometry();
    geometry.allocate(static_cast<int>(_vertices.size()), static_cast<int>(_indices.size()));
    std::ranges::copy(_vertices, geometry.vertexDataAsColoredPoint2D());
    std::ranges::copy(_indices, geometry.indexDataAsUShort());
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

qreal Shapes::Fringe() { return 1 / UIStage::PixelScale(); }

QColor Shapes::Mix(QColor a, QColor b, float t) {
    return QColor::fromRgbF(std::lerp(a.redF(), b.redF(), t), std::lerp(a.greenF(), b.greenF(), t),
                            std::lerp(a.blueF(), b.blueF(), t), std::lerp(a.alphaF(), b.alphaF(), t));
}

void Shapes::AddVertex(QPointF at, QColor color) { AddVertex(at, color.rgba()); }

void Shapes::AddVertex(QPointF at, QRgb color) {
    const QRgb rgb = qPremultiply(color);
    _vertices.emplace_back().set(static_cast<float>(at.x()), static_cast<float>(at.y()), qRed(rgb), qGreen(rgb),
                                 qBlue(rgb), qAlpha(rgb));
}

// Clockwise from the top of the upper right corner.
void Shapes::AddOutline(const Ring& ring, int perCorner) {
    const QRectF& rect = ring.rect;
    const qreal radius = std::min({ring.radius, rect.width() / 2, rect.height() / 2});
    const QRectF inner = rect.adjusted(radius, radius, -radius, -radius);
    const QPointF centres[] = {inner.topRight(), inner.bottomRight(), inner.bottomLeft(), inner.topLeft()};
    const Blend shade(ring.top, ring.bottom);
    const std::vector<QPointF>& outline = UnitOutline(perCorner);
    for (size_t point = 0; point < outline.size(); ++point) {
        const QPointF at = centres[point / perCorner] + outline[point] * radius;
        const qreal down = rect.height() > 0 ? std::clamp((at.y() - rect.top()) / rect.height(), 0.0, 1.0) : 0;
        AddVertex(at, shade.At(static_cast<float>(down)));
    }
}
