#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>

/// Vertex-coloured triangles in pixels, painted on the processor into an image. Software OpenGL spends far longer
/// setting up many small triangles every frame than drawing the same pixels from a texture, so shapes are painted once
/// and then drawn as pictures.
class Mesh {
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

    /// Blends from each ring to the next, outermost first, and fills the last. Corners have as many points as their
    /// size in pixels needs.
    void AddRings(const std::vector<Ring>& rings);
    void AddTriangle(QPointF a, QPointF b, QPointF c, QColor color);

    bool IsEmpty() const { return _indices.empty(); }
    /// Each point as drawn, with its colour premultiplied.
    struct Vertex {
        float x, y;
        std::uint8_t red, green, blue, alpha;
    };
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    /// Three to a triangle.
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    /// Whatever tells one mesh's picture from another's.
    QByteArray Digest() const;
    /// Paints the triangles over a clear image of `size`, its top left pixel at the origin. As a graphics card does,
    /// each pixel is coloured by the one triangle whose inside holds its centre; an edge that two triangles share
    /// belongs to one of them.
    QImage Paint(QSize size) const;

    /// The rings of one rounded rectangle in pixels, as narrow as its corners allow: between them every column is
    /// alike, so the picture keeps a few of them and its middle column is drawn `stretch` pixels wider.
    struct Narrowed;
    static Narrowed NarrowRings(std::vector<Ring> rings);
    /// Whatever tells the picture of one set of rings from another's, without meshing them.
    static QByteArray KeyOf(const std::vector<Ring>& rings);

private:
    void AddVertex(QPointF at, QRgb color);
    void AddOutline(const Ring& ring, int perCorner);

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

struct Mesh::Narrowed {
    /// Moved and narrowed to the picture's pixels.
    std::vector<Ring> rings;
    /// The picture's size, and the pixel on which its top left lies.
    QSize size;
    QPoint origin;
    int middle = 0;
    int stretch = 0;
};
