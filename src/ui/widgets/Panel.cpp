/*
 * Builds the plate as nested rings, from the outside in: glow, border, lip, lit edge, face. Each
 * band starts at the current edge and leaves that edge at its own inner ring, so the order of the
 * calls is the order of the layers.
 */
#include "ui/widgets/Panel.h"

#include "ui/base/Items.h"
#include "ui/paint/Shapes.h"

void Panel::SetColor(Color color) { SetColor(ToQColor(color)); }

QSGNode* Panel::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (OutOfView()) return old;
    Shapes shapes;
    if (size().isEmpty()) return shapes.ToNode(old, *this);

    constexpr qreal EdgeWidth = 3;
    const qreal fringe = Shapes::Fringe();
    const QColor bottom = _shade.isValid() ? _shade : _color.darker(124);
    const auto toward = [](QColor color, Qt::GlobalColor extreme, float share) {
        QColor opposite(extreme);
        // An alpha of at least 110 lets the lit edge show even on a transparent plate.
        opposite.setAlpha(std::max(color.alpha(), 110));
        return Shapes::Mix(color, opposite, share);
    };
    // A light of 0.18 mixes 18% white into the top edge; -0.3 mixes 60% black into the top and 15%
    // white into the bottom.
    const QColor edgeTop = _light >= 0 ? toward(_color, Qt::white, _light) : toward(_color, Qt::black, -_light * 2);
    const QColor edgeBottom = _light >= 0 ? bottom : toward(bottom, Qt::white, -_light / 2);
    const QColor side = bottom.darker(150);

    std::vector<Shapes::Ring> rings;
    Shapes::Ring edge{boundingRect(), std::min({_radius, width() / 2, height() / 2}), {}, {}};
    const auto band = [&](QColor top, QColor low, const Shapes::Ring& inner) {
        // Only the outermost band fades to clear; with a glow the list already has rings, and the
        // halo meets the plate directly.
        if (rings.empty()) rings.push_back(edge.Inset(-fringe / 2, Shapes::Clear(top), Shapes::Clear(low)));
        rings.push_back(edge.Inset(fringe / 2, top, low));
        rings.push_back(inner.Inset(-fringe / 2, top, low));
        edge = inner;
    };
    if (_glow > 0) {
        QColor faint = _glowColor;
        faint.setAlphaF(faint.alphaF() * 0.3f);
        rings = {edge.Inset(-_glow, Shapes::Clear(faint), Shapes::Clear(faint)), edge.Inset(-_glow / 2, faint, faint),
                 edge.Inset(-fringe / 2, _glowColor, _glowColor)};
    }
    if (_borderWidth > 0) band(_border, _border, edge.Inset(_borderWidth, {}, {}));
    if (_lip > 0) band(edgeTop, side, {edge.rect.adjusted(0, 0, 0, -_lip), edge.radius, {}, {}});
    if (_light != 0) band(edgeTop, edgeBottom, edge.Inset(EdgeWidth, {}, {}));
    band(_color, bottom, edge.Inset(fringe, {}, {}));
    shapes.AddRings(rings);
    return shapes.ToNode(old, *this);
}
