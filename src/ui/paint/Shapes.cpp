#include "ui/paint/Shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <ranges>

#include <QtQuick/private/qquickitem_p.h>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include "ui/base/Items.h"
#include "ui/base/Tweens.h"
#include "ui/base/UIStage.h"
#include "ui/paint/PictureNode.h"

namespace {

/// Steps within a pixel at which a shape's picture may start, along each axis.
constexpr qreal Phases = 8;

/// How an item lies on the screen once what moves or scales it for a moment is over.
struct Placement {
    /// Pixels to one of its units, along each axis.
    qreal scale = 1;
    /// Its origin, in pixels.
    QPointF origin;
    /// Only moved and scaled alike along both axes, so that its pictures can be drawn pixel for pixel.
    bool upright = true;
};

/// How an item lies in the window, from how its parent lies there: as Qt places an item in its parent, moved, and
/// scaled about its transform origin.
Placement PlacedIn(const Placement& parent, const QQuickItem& item) {
    const ItemRest rest = RestOf(item);
    const QPointF pivot = item.transformOriginPoint();
    Placement placed = parent;
    placed.origin += parent.scale * (QPointF(rest.x, rest.y) + pivot * (1 - rest.scale));
    placed.scale *= rest.scale;
    placed.upright =
        placed.upright && item.rotation() == 0 && rest.scale > 0 && QQuickItemPrivate::get(&item)->transforms.isEmpty();
    return placed;
}

/// The window's own placement, in its pixels.
Placement WindowPlacement(const QQuickWindow& window) { return {window.effectiveDevicePixelRatio()}; }

Placement PlacementOf(const QQuickItem& item) {
    const QQuickItem* parent = item.parentItem();
    return PlacedIn(parent ? PlacementOf(*parent) : WindowPlacement(*item.window()), item);
}

/// Where a picture starts within a pixel, in eighths along each axis, how large it is painted, and whether upright.
struct PaintedAt {
    QPoint phase;
    qreal scale = 0;
    bool upright = true;

    explicit PaintedAt(const Placement& placed)
        : phase(Phase(placed.origin.x()), Phase(placed.origin.y())), scale(placed.scale), upright(placed.upright) {}

    static int Phase(qreal along) {
        return static_cast<int>(std::round((along - std::floor(along)) * Phases)) % static_cast<int>(Phases);
    }
    bool operator==(const PaintedAt&) const = default;
    /// Moved by part of a pixel, and nothing else.
    bool OnlyMovedFrom(const PaintedAt& before) const {
        return phase != before.phase && scale == before.scale && upright == before.upright;
    }
};

/// The shapes of one item: a picture for each set of rings and one for its triangles, or one mesh of them all where it
/// is turned or mirrored. It keeps the shapes, to paint them again for where the item has gone.
class ShapesNode : public QSGNode {
public:
    Shapes shapes;
    bool pictures = false;
    /// Where its pictures were painted for, while they are drawn, and where the item was when last looked at.
    std::optional<PaintedAt> paintedAt, seenAt;
    /// The frame in which it was last looked at, and whether it had moved by part of a pixel since the frame before.
    std::uint64_t seenIn = 0;
    bool stepped = false;
    /// Painted while its window waited undrawn, made ahead: its pictures are images without textures until it is shown.
    bool waiting = false;
};

/// An item that is moved or scaled by something other than a tween, itself or with its parents, is painted again for
/// its new place in the same frame: a picture drawn off its pixels would blur. It is painted from the shapes that its
/// node kept, as asking the item to paint would ask for one more frame. Only what is shown is looked at.
/// One that keeps moving by parts of a pixel from frame to frame, as a bar that follows a fighter does, is drawn from
/// its picture as it goes, which blurs it by less than a pixel, and painted again in the first frame in which it stays
/// where it was.
/// One painted while its window waited undrawn takes its textures in the first frame in which it is shown.
class Watch {
public:
    /// While the window synchronises.
    static void Window(QQuickWindow& window) {
        static std::mutex mutex;
        static std::vector<QPointer<QQuickWindow>> watched;
        const std::scoped_lock lock(mutex);
        std::erase_if(watched, [](const QPointer<QQuickWindow>& each) { return !each; });
        if (std::ranges::any_of(watched, [&](const QPointer<QQuickWindow>& each) { return each == &window; })) return;
        watched.emplace_back(&window);
        QObject::connect(
            &window, &QQuickWindow::beforeSynchronizing, &window, [&window] { Check(window); }, Qt::DirectConnection);
    }

    /// Counts the frames of the windows that draw on this thread.
    static std::uint64_t& Frame() {
        thread_local std::uint64_t frame = 0;
        return frame;
    }

private:
    /// As the window starts to synchronise, before it takes the items that changed.
    static void Check(QQuickWindow& window) {
        ++Frame();
        std::vector<QQuickItem*> moved;
        Visit(*window.contentItem(), WindowPlacement(window), moved);
        for (QQuickItem* item : moved) {
            auto* node = static_cast<ShapesNode*>(QQuickItemPrivate::get(item)->paintNode);
            node->shapes.ToNode(node, *item);
        }
    }

    static void Visit(QQuickItem& item, const Placement& parent, std::vector<QQuickItem*>& moved) {
        const Placement placed = PlacedIn(parent, item);
        const QQuickItemPrivate& state = *QQuickItemPrivate::get(&item);
        // One that paints in this frame anyway is left to do so.
        if (auto* node = dynamic_cast<ShapesNode*>(state.paintNode);
            node && node->waiting && !(state.dirtyAttributes & QQuickItemPrivate::Content)) {
            moved.push_back(&item);
        } else if (node && node->paintedAt && !(state.dirtyAttributes & QQuickItemPrivate::Content)) {
            const PaintedAt now(placed);
            const bool stepped = node->seenIn + 1 == Frame() && now.OnlyMovedFrom(*node->seenAt);
            const bool moving = std::exchange(node->stepped, stepped) && stepped;
            node->seenAt = now;
            node->seenIn = Frame();
            if (now != *node->paintedAt && !moving) moved.push_back(&item);
        }
        for (QQuickItem* child : state.childItems) {
            if (child->isVisible() && (child->opacity() > 0 || !IsUndrawn(*child))) Visit(*child, placed, moved);
        }
    }
};

}  // namespace

/// Paints an item's shapes for where it comes to rest.
struct Shapes::Canvas {
    QQuickItem& item;
    qreal scale;
    /// Where the item's origin falls within a pixel.
    QPointF phase;
    /// As PictureNode::Show takes it.
    bool drawn;

    Canvas(QQuickItem& item, const Placement& placed, bool drawn)
        : item(item), scale(placed.scale), phase(QPointF(PaintedAt(placed).phase) / Phases), drawn(drawn) {}

    QPointF ToPixels(QPointF at) const { return at * scale + phase; }
    /// From a picture's pixels, whose origin lies on the pixel `origin`, back to the item's coordinates.
    qreal ToItem(qreal pixels, qreal origin, qreal phaseAlong) const { return (pixels + origin - phaseAlong) / scale; }

    QRectF ToItem(const QRectF& pixels, QPoint origin) const {
        const QPointF topLeft(ToItem(pixels.left(), origin.x(), phase.x()),
                              ToItem(pixels.top(), origin.y(), phase.y()));
        return {topLeft, pixels.size() / scale};
    }

    /// Shows the picture that `key` names, painted by `paint` where no picture of that name is at hand.
    void Show(PictureNode& node, const QByteArray& key, QSize size, const QString& kind,
              const std::function<QImage()>& paint) const {
        if (size.isEmpty()) {
            node.Clear();
            return;
        }
        node.Show(
            *item.window(),
            QString::asprintf("%s %d %d ", qPrintable(kind), size.width(), size.height()) + QString::fromLatin1(key),
            paint, drawn);
    }

    void ShowRings(PictureNode& node, std::vector<Mesh::Ring> rings) const {
        for (Mesh::Ring& ring : rings) {
            ring.rect = QRectF(ToPixels(ring.rect.topLeft()), ring.rect.size() * scale);
            ring.radius *= scale;
        }
        const Mesh::Narrowed narrowed = Mesh::NarrowRings(std::move(rings));
        const QSize size = narrowed.size;
        Show(node, Mesh::KeyOf(narrowed.rings), size, "rings", [&] {
            Mesh mesh;
            mesh.AddRings(narrowed.rings);
            return mesh.Paint(size);
        });
        const QPoint origin = narrowed.origin;
        if (narrowed.stretch == 0) {
            node.SetRect(ToItem(QRectF(QPointF(), size), origin));
            return;
        }
        const int middle = narrowed.middle, stretch = narrowed.stretch;
        const qreal height = size.height(), right = size.width() - middle - 1;
        const PictureNode::Piece pieces[] = {
            {ToItem(QRectF(0, 0, middle, height), origin), QRectF(0, 0, middle, height)},
            {ToItem(QRectF(middle, 0, stretch + 1, height), origin), QRectF(middle, 0, 1, height)},
            {ToItem(QRectF(middle + 1 + stretch, 0, right, height), origin), QRectF(middle + 1, 0, right, height)},
        };
        node.SetPieces(pieces);
    }
};

void Shapes::AddRings(std::vector<Ring> rings) {
    if (!rings.empty()) _ringSets.push_back(std::move(rings));
}

void Shapes::AddTriangle(QPointF a, QPointF b, QPointF c, QColor color) { _triangles.push_back({a, b, c, color}); }

QSGNode* Shapes::ToNode(QSGNode* old, QQuickItem& item) const {
    if ((_ringSets.empty() && _triangles.empty()) || !item.window()) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<ShapesNode*>(old) : new ShapesNode;
    if (&node->shapes != this) node->shapes = *this;
    const Placement placed = PlacementOf(item);
    const bool pictured = placed.upright && std::isfinite(placed.origin.x()) && std::isfinite(placed.origin.y()) &&
                          FitsPicture(placed.scale);
    if (std::exchange(node->pictures, pictured) != pictured) {
        while (QSGNode* child = node->firstChild()) delete child;
    }
    node->paintedAt = node->seenAt = pictured ? std::optional(PaintedAt(placed)) : std::nullopt;
    node->seenIn = Watch::Frame();
    // What waits undrawn, made ahead, keeps its pictures as images, so that it opens with nothing to paint: a texture
    // would take room in the window's shared texture for nothing until then.
    node->waiting = pictured && IsUndrawn(item);
    Watch::Window(*item.window());
    if (pictured) {
        ShowPictures(*node, Canvas(item, placed, !node->waiting));
    } else {
        ShowMesh(*node, std::isfinite(placed.scale) && placed.scale > 0 ? placed.scale : 1);
    }
    return node;
}

bool Shapes::FitsPicture(qreal scale) const {
    // Larger than any texture a graphics card takes; the mesh draws it all the same.
    constexpr qreal LargestPicture = 4096;
    std::vector<QPointF> corners;
    for (const std::vector<Ring>& rings : _ringSets)
        corners.insert(corners.end(), {rings.front().rect.topLeft(), rings.front().rect.bottomRight()});
    for (const Triangle& triangle : _triangles) corners.insert(corners.end(), {triangle.a, triangle.b, triangle.c});
    const auto [left, right] = std::ranges::minmax(corners, {}, &QPointF::x);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &QPointF::y);
    const qreal largest = std::max(right.x() - left.x(), bottom.y() - top.y()) * scale;
    return std::isfinite(largest) && largest < LargestPicture;
}

void Shapes::ShowPictures(QSGNode& root, const Canvas& canvas) const {
    const int count = static_cast<int>(_ringSets.size()) + (_triangles.empty() ? 0 : 1);
    while (root.childCount() > count) delete root.lastChild();
    while (root.childCount() < count) root.appendChildNode(new PictureNode);
    auto* node = static_cast<PictureNode*>(root.firstChild());
    for (const std::vector<Ring>& rings : _ringSets) {
        canvas.ShowRings(*node, rings);
        node = static_cast<PictureNode*>(node->nextSibling());
    }
    if (_triangles.empty()) return;

    std::vector<QPointF> corners;
    for (const Triangle& triangle : _triangles) {
        for (QPointF corner : {triangle.a, triangle.b, triangle.c}) corners.push_back(canvas.ToPixels(corner));
    }
    const auto [left, right] = std::ranges::minmax(corners, {}, &QPointF::x);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &QPointF::y);
    const QPoint origin(static_cast<int>(std::floor(left.x())), static_cast<int>(std::floor(top.y())));
    const QSize size(static_cast<int>(std::ceil(right.x())) - origin.x(),
                     static_cast<int>(std::ceil(bottom.y())) - origin.y());
    Mesh mesh;
    for (size_t i = 0; i < _triangles.size(); ++i) {
        mesh.AddTriangle(corners[3 * i] - origin, corners[3 * i + 1] - origin, corners[3 * i + 2] - origin,
                         _triangles[i].color);
    }
    canvas.Show(*node, mesh.Digest(), size, "triangles", [&] { return mesh.Paint(size); });
    node->SetRect(canvas.ToItem(QRectF(QPointF(), size), origin));
}

void Shapes::ShowMesh(QSGNode& root, qreal scale) const {
    // Corners get as many points as their size in pixels needs.
    Mesh mesh;
    for (std::vector<Ring> rings : _ringSets) {
        for (Ring& ring : rings)
            ring = {QRectF(ring.rect.topLeft() * scale, ring.rect.size() * scale), ring.radius * scale, ring.top,
                    ring.bottom};
        mesh.AddRings(rings);
    }
    for (const Triangle& triangle : _triangles)
        mesh.AddTriangle(triangle.a * scale, triangle.b * scale, triangle.c * scale, triangle.color);

    auto* node = static_cast<QSGGeometryNode*>(root.firstChild());
    if (!node) {
        node = new QSGGeometryNode;
        node->setGeometry(
            new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0, QSGGeometry::UnsignedIntType));
        node->geometry()->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
        root.appendChildNode(node);
    }
    QSGGeometry& geometry = *node->geometry();
    const std::vector<Mesh::Vertex>& vertices = mesh.Vertices();
    const std::vector<std::uint32_t>& indices = mesh.Indices();
    geometry.allocate(static_cast<int>(vertices.size()), static_cast<int>(indices.size()));
    QSGGeometry::ColoredPoint2D* to = geometry.vertexDataAsColoredPoint2D();
    for (const Mesh::Vertex& vertex : vertices) {
        (to++)->set(static_cast<float>(vertex.x / scale), static_cast<float>(vertex.y / scale), vertex.red,
                    vertex.green, vertex.blue, vertex.alpha);
    }
    std::ranges::copy(indices, geometry.indexDataAsUInt());
    node->markDirty(QSGNode::DirtyGeometry);
}

qreal Shapes::Fringe() { return 1 / UIStage::PixelScale(); }

QColor Shapes::Mix(QColor a, QColor b, float t) {
    return QColor::fromRgbF(std::lerp(a.redF(), b.redF(), t), std::lerp(a.greenF(), b.greenF(), t),
                            std::lerp(a.blueF(), b.blueF(), t), std::lerp(a.alphaF(), b.alphaF(), t));
}
