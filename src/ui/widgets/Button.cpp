/*
 * Turns mouse events into press, release and click callbacks, and shows a press by shrinking the
 * face a little. A press sets a flag, and the release or the loss of the mouse grab, whichever
 * comes first, clears it through Release, so a press ends once.
 */
#include "ui/widgets/Button.h"

#include <QMatrix4x4>

#include "engine/Guarded.h"

/// Apart from the item's own scale, which its component may be tweening.
class Button::Dip : public QQuickTransform {
public:
    Dip(QQuickItem& face) : QQuickTransform(&face), _face(face) { appendToItem(&face); }

    void Set(bool down) {
        _down = down;
        update();
    }

    void applyTo(QMatrix4x4* matrix) const override {
        if (!_down) return;
        constexpr qreal Depth = 12;
        const QVector3D centre(_face.boundingRect().center());
        // Read from the last call to the first: the centre moves to the origin, the face is scaled
        // there, then moved back and 3 lower.
        matrix->translate(centre + QVector3D(0, 3, 0));
        // Takes about 12 off the longer side: a face 240 wide is scaled by 0.95. Counting small
        // faces as LeastHitSize keeps the scale at 1 - 12 / 126 or more.
        matrix->scale(static_cast<float>(1 - Depth / std::max({_face.width(), _face.height(), LeastHitSize})));
        matrix->translate(-centre);
    }

private:
    QQuickItem& _face;
    bool _down = false;
};

Button::Button() { setAcceptedMouseButtons(Qt::LeftButton); }

Button* Button::Cover(QQuickItem& face) {
    auto* button = new Button;
    button->_face = &face;
    button->setParent(&face);
    button->setParentItem(&face);
    button->setZ(-1);
    const auto follow = [button] { button->setSize(button->_face->size()); };
    connect(&face, &QQuickItem::widthChanged, button, follow);
    connect(&face, &QQuickItem::heightChanged, button, follow);
    follow();
    return button;
}

bool Button::contains(const QPointF& point) const {
    // Grows only a side that falls short: 100 by 200 gains 13 at the left and right, and nothing
    // above or below.
    const QSizeF extra = (size().expandedTo({LeastHitSize, LeastHitSize}) - size()) / 2;
    return boundingRect().adjusted(-extra.width(), -extra.height(), extra.width(), extra.height()).contains(point);
}

void Button::mousePressEvent(QMouseEvent*) {
    _pressed = true;
    ShowDip(_interactable && _dips);
    if (OnPressed) Guarded(OnPressed);
}

void Button::mouseReleaseEvent(QMouseEvent* event) {
    if (!_pressed) return;
    Release(false);
    // Calls a copy, so a handler that replaces OnClicked doesn't destroy the function while it
    // runs.
    if (_interactable && contains(event->position()) && OnClicked) Guarded(std::function(OnClicked));
}

void Button::mouseUngrabEvent() {
    // Qt also takes the grab away after an ordinary release; the flag is clear by then, so only a
    // press cut short counts as cancelled.
    if (_pressed) Release(true);
}

void Button::Release(bool cancelled) {
    _pressed = false;
    ShowDip(false);
    if (OnReleased) Guarded([&] { OnReleased(cancelled); });
}

void Button::ShowDip(bool down) {
    if (down && !_dip) _dip = new Dip(*_face);
    if (_dip) _dip->Set(down);
}
