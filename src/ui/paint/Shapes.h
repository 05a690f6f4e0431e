#pragma once

#include <vector>

#include <QColor>
#include <QRectF>
#include <QSGGeometry>

class QSGNode;

/// Vertex-coloured 2D shapes. They share one material, so a screenful of panels is drawn in a few batches.
class Shapes {
public:
    /// One outline of a rounded rectangle, shaded from top to bottom.
    struct Ring {
        QRectF rect;
        qreal radius;
        QColor top;
        QColor bottom;

        /// The same outline `by` further in, in other colours.
        Ring Inset(qreal by, QColor newTop, QColor newBottom) const;
    };

    /// Blends from each ring to the next, outermost first, and fills the last.
    void AddRings(const std::vector<Ring>& rings);
    void AddTriangle(QPointF a, QPointF b, QPointF c, QColor color);

    /// Reuses `old` when there is one, for updatePaintNode.
    QSGNode* ToNode(QSGNode* old) const;

    /// The width of one screen pixel, over which edges are blended.
    static qreal Fringe();
    static QColor Clear(QColor color) { return {color.red(), color.green(), color.blue(), 0}; }
    static QColor Mix(QColor a, QColor b, float t);

private:
    void AddVertex(QPointF at, QColor color);
    void AddVertex(QPointF at, QRgb color);
    void AddOutline(const Ring& ring, int perCorner);

    std::vector<QSGGeometry::ColoredPoint2D> _vertices;
    std::vector<quint16> _indices;
};
