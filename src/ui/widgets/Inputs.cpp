/*
 * Binds a QML input item to C++ callbacks and makes a bar draggable. Once the field's component is
 * complete, the inner item's signals lead to Edited, Submitted and OnFocus, whose callbacks run
 * through Guarded and only if set. The slider treats a press as the first move of a drag.
 */
#include "ui/widgets/Inputs.h"

#include "engine/Guarded.h"
#include "ui/paint/TextBlock.h"
#include "ui/widgets/Button.h"

std::string TextField::Text() const { return _input->property("displayText").toString().toStdString(); }

void TextField::SetText(std::string_view text) {
    QMetaObject::invokeMethod(_input, "clear");
    _input->setProperty("text", QString::fromUtf8(text));
}

void TextField::SetFocused(bool focused) { focused ? _input->forceActiveFocus() : _input->setFocus(false); }

void TextField::componentComplete() {
    QQuickItem::componentComplete();
    constexpr qreal TextSize = 38;
    _input->setProperty("font", TextBlock::Font(TextSize));
    // The input is known here only as a QQuickItem, so its text signals have to be connected by
    // name.
    connect(_input, SIGNAL(displayTextChanged()), SLOT(Edited()));
    connect(_input, SIGNAL(accepted()), SLOT(Submitted()));
    // Qt would let a hidden field keep the keyboard.
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        if (!isVisible()) SetFocused(false);
    });
    connect(_input, &QQuickItem::focusChanged, this, [this](bool focused) {
        if (OnFocus) Guarded([&] { OnFocus(focused); });
    });
}

void TextField::Edited() {
    if (OnEdited) Guarded(OnEdited);
}

void TextField::Submitted() {
    if (OnSubmitted) Guarded(OnSubmitted);
}

Slider::Slider() {
    setAcceptedMouseButtons(Qt::LeftButton);
    setKeepMouseGrab(true);
}

bool Slider::contains(const QPointF& point) const {
    // A thin bar takes presses in a margin on all four sides, half of what its height lacks; at
    // LeastHitSize or above the margin is zero.
    const qreal extra = std::max(0.0, Button::LeastHitSize - height()) / 2;
    return boundingRect().adjusted(-extra, -extra, extra, extra).contains(point);
}

void Slider::mouseMoveEvent(QMouseEvent* event) {
    // The kept grab and the hit margin let x lie outside the bar, so this share can be below 0 or
    // above 1.
    SetValue(static_cast<float>(event->position().x() / width()));
    if (OnDragged) Guarded([this] { OnDragged(Value()); });
}
