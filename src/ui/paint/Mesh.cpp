#include "ui/paint/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include <QCryptographicHash>

namespace {

/// How far a corner's chords may fall inside its arc, in pixels: a quarter of a pixel is lost in the blended edge.
constexpr qreal ChordTolerance = 0.25;
constexpr int MostPointsPerCorner = 16;

/// Points on each corner of a ring whose largest corner has `radius` pixels, so that no chord strays further from the
/// arc than ChordTolerance. A sharp corner is one point.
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

/// A colour mix for one channel and then to 8 bits, exactly as QColor rounds, without making a colour for each point.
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

/// Positions are snapped to a 256th of a pixel, as a graphics card snaps them, so that the test of which side of an
/// edge a pixel lies on is exact, and the same for both triangles that share the edge.
constexpr std::int64_t SubPixels = 256;

struct Snapped {
    std::int64_t x, y;
    const Mesh::Vertex* vertex;
};

/// Twice the area of the triangle, positive when `c` lies to the right of `a` to `b` with y pointing down.
std::int64_t Cross(const Snapped& a, const Snapped& b, std::int64_t x, std::int64_t y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

/// A pixel whose centre lies exactly on an edge belongs to the triangle to its right, or above it where the edge is
/// level, as OpenGL draws the interface, whose y points up. The triangles run clockwise on the screen, so these are the
/// edges that run up, and the level ones that run to the left.
bool OwnsEdge(const Snapped& from, const Snapped& to) {
    const std::int64_t dx = to.x - from.x, dy = to.y - from.y;
    return dy < 0 || (dy == 0 && dx < 0);
}

/// The largest q with q * b <= a, for b > 0. A division of doubles, corrected to be exact, is several times faster
/// than one of 64-bit integers.
std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {
    auto q = static_cast<std::int64_t>(std::floor(static_cast<double>(a) / static_cast<double>(b)));
    while (q * b > a) --q;
    while ((q + 1) * b <= a) ++q;
    return q;
}
std::int64_t CeilDivide(std::int64_t a, std::int64_t b) { return -FloorDivide(-a, b); }

constexpr std::array<std::uint8_t Mesh::Vertex::*, 4> Channels{&Mesh::Vertex::red, &Mesh::Vertex::green,
                                                               &Mesh::Vertex::blue, &Mesh::Vertex::alpha};

void PaintTriangle(QImage& image, Snapped a, Snapped b, Snapped c) {
    std::int64_t area = Cross(a, b, c.x, c.y);
    if (area == 0) return;
    if (area < 0) {
        std::swap(b, c);
        area = -area;
    }
    // The pixels whose centres may lie inside.
    const auto first = [](std::int64_t low) { return static_cast<int>((low - SubPixels / 2 + SubPixels - 1) >> 8); };
    const auto last = [](std::int64_t high) { return static_cast<int>((high - SubPixels / 2) >> 8); };
    const int left = std::max(0, first(std::min({a.x, b.x, c.x})));
    const int right = std::min(image.width() - 1, last(std::max({a.x, b.x, c.x})));
    const int top = std::max(0, first(std::min({a.y, b.y, c.y})));
    const int bottom = std::min(image.height() - 1, last(std::max({a.y, b.y, c.y})));
    if (left > right || top > bottom) return;

    // Each edge's test, opposite the corner whose share of the colour it weighs.
    struct Edge {
        const Snapped &from, &to;
        bool owned;
    };
    const std::array<Edge, 3> edges{Edge{b, c, OwnsEdge(b, c)}, Edge{c, a, OwnsEdge(c, a)}, Edge{a, b, OwnsEdge(a, b)}};
    const std::array<const Mesh::Vertex*, 3> corners{a.vertex, b.vertex, c.vertex};
    const double inverseArea = 1.0 / static_cast<double>(area);

    for (int y = top; y <= bottom; ++y) {
        const std::int64_t centreY = y * SubPixels + SubPixels / 2;
        // Each edge's test is a line along the row: the span where all three pass is worked out, not searched for.
        std::array<std::int64_t, 3> side{}, step{};
        std::int64_t from = left, to = right;
        for (int i = 0; i < 3; ++i) {
            const Edge& edge = edges[i];
            side[i] = Cross(edge.from, edge.to, left * SubPixels + SubPixels / 2, centreY);
            step[i] = (edge.to.y - edge.from.y) * SubPixels;
            // Inside where side - step * (x - left) >= least.
            const std::int64_t room = side[i] - (edge.owned ? 0 : 1);
            if (step[i] > 0) {
                to = std::min(to, left + FloorDivide(room, step[i]));
            } else if (step[i] < 0) {
                from = std::max(from, left + CeilDivide(-room, -step[i]));
            } else if (room < 0) {
                to = from - 1;
            }
        }
        if (from > to) continue;
        // Each channel is a line along the row too: worked out at the span's start and stepped.
        for (int i = 0; i < 3; ++i) side[i] -= step[i] * (from - left);
        std::array<double, 4> value{}, change{};
        for (int c = 0; c < 4; ++c) {
            for (int i = 0; i < 3; ++i) {
                value[c] += static_cast<double>(side[i]) * corners[i]->*Channels[c];
                change[c] -= static_cast<double>(step[i]) * corners[i]->*Channels[c];
            }
            value[c] = value[c] * inverseArea + 0.5;
            change[c] *= inverseArea;
        }
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (std::int64_t x = from; x <= to; ++x) {
            const auto channel = [&](int c) { return std::clamp(static_cast<int>(value[c]), 0, 255); };
            const int alpha = channel(3);
            const QRgb under = row[x];
            if (alpha == 255 || qAlpha(under) == 0) {
                row[x] = qRgba(channel(0), channel(1), channel(2), alpha);
            } else {
                const auto over = [&](int source, int below) { return source + (below * (255 - alpha) + 127) / 255; };
                row[x] = qRgba(over(channel(0), qRed(under)), over(channel(1), qGreen(under)),
                               over(channel(2), qBlue(under)), over(alpha, qAlpha(under)));
            }
            for (int c = 0; c < 4; ++c) value[c] += change[c];
        }
    }
}

}  // namespace

Mesh::Ring Mesh::Ring::Inset(qreal by, QColor newTop, QColor newBottom) const {
    by = std::min({by, rect.width() / 2, rect.height() / 2});
    return {rect.adjusted(by, by, -by, -by), std::max(0.0, radius - by), newTop, newBottom};
}

void Mesh::AddRings(const std::vector<Ring>& rings) {
    if (rings.empty()) return;
    // Every ring of a shape has as many points, so that each blends into the next point by point.
    const Ring& outermost = rings.front();
    const qreal radius = std::min({outermost.radius, outermost.rect.width() / 2, outermost.rect.height() / 2});
    const int perCorner = PointsPerCorner(radius);
    const int perRing = 4 * perCorner;
    _vertices.reserve(_vertices.size() + rings.size() * perRing);
    _indices.reserve(_indices.size() + rings.size() * perRing * 6);
    for (size_t i = 0; i < rings.size(); ++i) {
        const auto first = static_cast<int>(_vertices.size());
        AddOutline(rings[i], perCorner);
        const auto triangle = [&](int a, int b, int c) {
            for (int corner : {a, b, c}) _indices.push_back(static_cast<std::uint32_t>(first + corner));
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

void Mesh::AddTriangle(QPointF a, QPointF b, QPointF c, QColor color) {
    for (QPointF corner : {a, b, c}) {
        _indices.push_back(static_cast<std::uint32_t>(_vertices.size()));
        AddVertex(corner, color.rgba());
    }
}

Mesh::Narrowed Mesh::NarrowRings(std::vector<Ring> rings) {
    Narrowed narrowed;
    if (rings.empty()) return narrowed;
    qreal flatFrom = -std::numeric_limits<qreal>::infinity(), flatTo = std::numeric_limits<qreal>::infinity();
    for (const Ring& ring : rings) {
        const qreal radius = std::min({ring.radius, ring.rect.width() / 2, ring.rect.height() / 2});
        flatFrom = std::max(flatFrom, ring.rect.left() + radius);
        flatTo = std::min(flatTo, ring.rect.right() - radius);
    }
    const QRectF& outer = rings.front().rect;
    narrowed.origin = {static_cast<int>(std::floor(outer.left())), static_cast<int>(std::floor(outer.top()))};
    // The columns that lie wholly between every ring's corners; the middle one of those kept is stretched, and one on
    // each side of it is kept for the blending of its edges.
    constexpr int Kept = 3;
    const int firstAlike = static_cast<int>(std::ceil(flatFrom)) - narrowed.origin.x();
    const int alike = static_cast<int>(std::floor(flatTo)) - narrowed.origin.x() - firstAlike;
    narrowed.stretch = std::max(0, alike - Kept);
    narrowed.middle = firstAlike + Kept / 2;
    narrowed.size = {static_cast<int>(std::ceil(outer.right())) - narrowed.origin.x() - narrowed.stretch,
                     static_cast<int>(std::ceil(outer.bottom())) - narrowed.origin.y()};
    for (Ring& ring : rings) ring.rect = ring.rect.translated(-narrowed.origin).adjusted(0, 0, -narrowed.stretch, 0);
    narrowed.rings = std::move(rings);
    return narrowed;
}

QByteArray Mesh::KeyOf(const std::vector<Ring>& rings) {
    // The mesh is made from nothing else, and far more slowly than these are read. Places are told apart to a 1024th
    // of a pixel, finer than the mesh's points are snapped, so that the same shape worked out along other ways shares
    // its picture.
    constexpr qreal Steps = 1024;
    QByteArray key;
    key.reserve(static_cast<qsizetype>(rings.size() * (5 * sizeof(std::int64_t) + 2 * sizeof(QRgba64))));
    const auto add = [&key](const auto& value) {
        key.append(reinterpret_cast<const char*>(&value), static_cast<qsizetype>(sizeof(value)));
    };
    for (const Ring& ring : rings) {
        for (qreal value : {ring.rect.x(), ring.rect.y(), ring.rect.width(), ring.rect.height(), ring.radius})
            add(static_cast<std::int64_t>(std::llround(value * Steps)));
        add(ring.top.rgba64());
        add(ring.bottom.rgba64());
    }
    return key.toBase64();
}

QByteArray Mesh::Digest() const {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(_vertices.data()),
                                static_cast<qsizetype>(_vertices.size() * sizeof(Vertex))));
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(_indices.data()),
                                static_cast<qsizetype>(_indices.size() * sizeof(std::uint32_t))));
    return hash.result().toHex();
}

QImage Mesh::Paint(QSize size) const {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const auto snap = [this](std::uint32_t index) {
        const Vertex& vertex = _vertices[index];
        return Snapped{std::llround(vertex.x * SubPixels), std::llround(vertex.y * SubPixels), &vertex};
    };
    for (size_t i = 0; i + 2 < _indices.size(); i += 3)
        PaintTriangle(image, snap(_indices[i]), snap(_indices[i + 1]), snap(_indices[i + 2]));
    return image;
}

void Mesh::AddVertex(QPointF at, QRgb color) {
    const QRgb rgb = qPremultiply(color);
    _vertices.push_back({static_cast<float>(at.x()), static_cast<float>(at.y()), static_cast<std::uint8_t>(qRed(rgb)),
                         static_cast<std::uint8_t>(qGreen(rgb)), static_cast<std::uint8_t>(qBlue(rgb)),
                         static_cast<std::uint8_t>(qAlpha(rgb))});
}

// Clockwise from the top of the upper right corner.
void Mesh::AddOutline(const Ring& ring, int perCorner) {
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
