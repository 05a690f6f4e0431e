#include <gtest/gtest.h>

#include "ui/paint/Mesh.h"

namespace {

/// The outline of a filled rounded square, in pixels.
std::vector<QPointF> OutlineOf(qreal radius) {
    Mesh mesh;
    mesh.AddRings({{QRectF(0, 0, 400, 400), radius, Qt::white, Qt::white}});
    std::vector<QPointF> points;
    for (const Mesh::Vertex& vertex : mesh.Vertices()) points.emplace_back(vertex.x, vertex.y);
    return points;
}

/// A plate as the interface draws them: a blended outer edge, a border, a lit band and a fill.
std::vector<Mesh::Ring> Plate(QRectF rect, qreal radius) {
    const Mesh::Ring edge{rect, radius, {}, {}};
    const QColor border(12, 15, 24), light(140, 160, 210), top(48, 58, 84), bottom(30, 36, 60);
    return {edge.Inset(-0.5, QColor(12, 15, 24, 0), QColor(12, 15, 24, 0)),
            edge.Inset(0.5, border, border),
            edge.Inset(1.5, border, border),
            edge.Inset(2.5, light, bottom),
            edge.Inset(3.5, light, bottom),
            edge.Inset(4.5, top, bottom)};
}

TEST(ShapesTest, CornersHaveAsManyPointsAsTheirSizeOnTheScreenNeeds) {
    EXPECT_EQ(OutlineOf(0).size(), 4u);
    size_t fewer = 0;
    for (qreal radius : {0.3, 1.0, 3.0, 11.0, 20.0, 60.0}) {
        SCOPED_TRACE(radius);
        const std::vector<QPointF> points = OutlineOf(radius);
        EXPECT_GE(points.size(), fewer);
        fewer = points.size();
        // The middle of each chord of the top right corner lies within a quarter pixel of the arc.
        const QPointF centre(400 - radius, radius);
        for (size_t i = 0; i + 1 < points.size() / 4; ++i) {
            const QPointF middle = (points[i] + points[i + 1]) / 2;
            const QPointF away = middle - centre;
            EXPECT_LE(radius - std::hypot(away.x(), away.y()), 0.25 + 1e-6);
        }
    }
    EXPECT_LT(OutlineOf(3).size(), OutlineOf(60).size());
}

TEST(ShapesTest, EachPixelIsPaintedByOneTriangleAndTheEdgeBlendsOverOnePixel) {
    // A translucent fill would show a darker seam wherever two of its triangles both painted a pixel.
    const QColor red(255, 0, 0, 128);
    const Mesh::Ring edge{QRectF(3.3, 2.7, 40.6, 30.2), 9.5, red, red};
    Mesh mesh;
    mesh.AddRings({edge.Inset(-0.5, QColor(255, 0, 0, 0), QColor(255, 0, 0, 0)), edge.Inset(0.5, red, red)});
    const QImage image = mesh.Paint({48, 36});
    const QRgb inside = qPremultiply(red.rgba());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            const QRgb pixel = image.pixel(x, y);
            EXPECT_LE(qAlpha(pixel), qAlpha(inside));
            const QPointF centre(x + 0.5, y + 0.5);
            if (edge.Inset(1, {}, {}).rect.adjusted(9.5, 0, -9.5, 0).contains(centre)) EXPECT_EQ(pixel, inside);
            if (!edge.Inset(-1, {}, {}).rect.contains(centre)) EXPECT_EQ(pixel, 0u);
        }
    }
    // The left edge at 3.3 blends from 2.8 to 3.8: the centre of pixel 3 is 0.7 of the way in.
    EXPECT_NEAR(qAlpha(image.pixel(3, 17)), 128 * 0.7, 1);
}

TEST(ShapesTest, ARoundedRectangleIsPaintedNarrowAndStretchedToTheSamePixels) {
    struct Case {
        QRectF rect;
        qreal radius;
    };
    for (const Case& shape : {Case{{0.5, 0.5, 300, 40}, 10}, Case{{7.125, 3.75, 123.5, 61.25}, 20},
                              Case{{2, 2, 41, 41}, 20.5}, Case{{1.375, 0.625, 520.25, 26}, 13}}) {
        SCOPED_TRACE(testing::Message() << shape.rect.width() << " wide, radius " << shape.radius);
        const std::vector<Mesh::Ring> rings = Plate(shape.rect, shape.radius);
        const Mesh::Narrowed narrowed = Mesh::NarrowRings(rings);
        Mesh narrow;
        narrow.AddRings(narrowed.rings);
        const QImage picture = narrow.Paint(narrowed.size);

        Mesh whole;
        std::vector<Mesh::Ring> placed = rings;
        for (Mesh::Ring& ring : placed) ring.rect.translate(-narrowed.origin);
        whole.AddRings(placed);
        const QImage expected = whole.Paint(picture.size() + QSize(narrowed.stretch, 0));
        if (shape.rect.width() > 4 * shape.radius) EXPECT_LT(picture.width(), 2 * shape.radius + 10);

        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const int from = x <= narrowed.middle                      ? x
                                 : x <= narrowed.middle + narrowed.stretch ? narrowed.middle
                                                                           : x - narrowed.stretch;
                // Points moved across are rounded anew, which may shift a shade by one step.
                const QRgb got = picture.pixel(from, y), want = expected.pixel(x, y);
                for (int shift : {0, 8, 16, 24})
                    ASSERT_NEAR((got >> shift) & 0xff, (want >> shift) & 0xff, 1) << x << "," << y;
            }
        }
    }
}

}  // namespace
