#pragma once

#include <vector>

#include <QColor>
#include <QRectF>

#include "ui/paint/Mesh.h"

class QQuickItem;
class QSGNode;

/// Vertex-coloured 2D shapes in an item's coordinates, painted for the pixels they cover and drawn as pictures. A
/// rounded rectangle's picture is as narrow as its corners, and only its middle is stretched across its width, so
/// that a bar or a panel that grows wider by whole pixels is not painted again. Triangles are drawn over the rings.
class Shapes {
public:
    using Ring = Mesh::Ring;

    /// Blends from each ring to the next, outermost first, and fills the last.
    void AddRings(std::vector<Ring> rings);
    void AddTriangle(QPointF a, QPointF b, QPointF c, QColor color);

    /// Reuses `old` when there is one, for the updatePaintNode of `item`.
    QSGNode* ToNode(QSGNode* old, QQuickItem& item) const;

    /// The width of one screen pixel, over which edges are blended.
    static qreal Fringe();
    static QColor Clear(QColor color) { return {color.red(), color.green(), color.blue(), 0}; }
    static QColor Mix(QColor a, QColor b, float t);

private:
    struct Canvas;
    bool FitsPicture(qreal scale) const;
    void ShowPictures(QSGNode& root, const Canvas& canvas) const;
    void ShowMesh(QSGNode& root, qreal scale) const;

    struct Triangle {
        QPointF a, b, c;
        QColor color;
    };

    std::vector<std::vector<Ring>> _ringSets;
    std::vector<Triangle> _triangles;
};
