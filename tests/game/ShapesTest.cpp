#include <gtest/gtest.h>
#include <QSGGeometryNode>

#include "drive/TestWindow.h"
#include "ui/base/UIStage.h"
#include "ui/paint/Shapes.h"

namespace {

/// The outline of a filled rounded square, as drawn.
std::vector<QPointF> OutlineOf(qreal radius) {
    Shapes shapes;
    shapes.AddRings({{QRectF(0, 0, 400, 400), radius, Qt::white, Qt::white}});
    std::unique_ptr<QSGNode> node(shapes.ToNode(nullptr));
    const QSGGeometry& geometry = *static_cast<QSGGeometryNode*>(node.get())->geometry();
    std::vector<QPointF> points;
    for (int i = 0; i < geometry.vertexCount(); ++i) {
        points.emplace_back(geometry.vertexDataAsColoredPoint2D()[i].x, geometry.vertexDataAsColoredPoint2D()[i].y);
    }
    return points;
}

TEST(ShapesTest, CornersHaveAsManyPointsAsTheirSizeOnTheScreenNeeds) {
    TestWindow::Get();
    const qreal pixel = 1 / UIStage::PixelScale();
    EXPECT_EQ(OutlineOf(0).size(), 4u);
    size_t fewer = 0;
    for (qreal radius : {0.6, 2.0, 6.0, 22.0, 40.0, 120.0}) {
        SCOPED_TRACE(radius);
        const std::vector<QPointF> points = OutlineOf(radius);
        EXPECT_GE(points.size(), fewer);
        fewer = points.size();
        // The middle of each chord of the top right corner lies within a quarter pixel of the arc.
        const QPointF centre(400 - radius, radius);
        for (size_t i = 0; i + 1 < points.size() / 4; ++i) {
            const QPointF middle = (points[i] + points[i + 1]) / 2;
            const QPointF away = middle - centre;
            EXPECT_LE(radius - std::hypot(away.x(), away.y()), 0.25 * pixel + 1e-9);
        }
    }
    EXPECT_LT(OutlineOf(6).size(), OutlineOf(120).size());
}

}  // namespace
