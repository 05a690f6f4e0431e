#pragma once

#include <functional>
#include <string>

#include "ui/widgets/Gauges.h"

/// One line of typed text; the skin is Field.
class TextField : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(QQuickItem, input)

public:
    std::function<void()> OnEdited;
    /// The keyboard's enter key.
    std::function<void()> OnSubmitted;
    std::function<void(bool focused)> OnFocus;

    /// Includes a syllable that is still being composed.
    std::string Text() const;
    void SetText(std::string_view text);
    void SetFocused(bool focused);

protected:
    void componentComplete() override;

private Q_SLOTS:
    void Edited();
    void Submitted();
};

/// A bar whose value the finger drags.
class Slider : public Bar {
    Q_OBJECT
    QML_ELEMENT

public:
    Slider();

    /// Only for the player's changes.
    std::function<void(float)> OnDragged;

    bool contains(const QPointF& point) const override;

protected:
    void mousePressEvent(QMouseEvent* event) override { mouseMoveEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override;
};
