#pragma once

#include <functional>

#include <QQmlEngine>
#include <QQuickItem>

#include "ui/base/Properties.h"

/// A pressable area that dips while held. It is never smaller to the finger than LeastHitSize.
class Button : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    UI_SETTING(bool, interactable, true)
    /// For skins: how solid the face is at rest.
    UI_SETTING(float, alpha, 1)
    UI_SETTING(bool, dips, true)

public:
    static constexpr qreal LeastHitSize = 126;

    Button();
    /// A button behind the children of `face` that covers it, and makes all of it dip.
    static Button* Cover(QQuickItem& face);

    /// A press and a release inside, while interactable.
    std::function<void()> OnClicked;
    /// These two come whether or not it is interactable. A press is cancelled when a list takes it over to scroll, or
    /// the button is hidden.
    std::function<void()> OnPressed;
    std::function<void(bool cancelled)> OnReleased;

    QQuickItem* Face() const { return _face; }
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { Write_interactable(interactable); }
    void SetAlpha(float alpha) { Write_alpha(alpha); }

    bool contains(const QPointF& point) const override;

protected:
    void SettingChanged() {}
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    class Dip;

    void Release(bool cancelled);
    void ShowDip(bool down);

    QQuickItem* _face = this;
    Dip* _dip = nullptr;
    bool _pressed = false;
};
