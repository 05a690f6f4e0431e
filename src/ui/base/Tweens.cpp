#include "ui/base/Tweens.h"

#include <QQuickItem>

namespace {

/// Lends a life to an item that has none: a child object goes when its parent does.
class Companion : public QObject, public Trackable {
    using QObject::QObject;
};

const Trackable* FindTarget(const QQuickItem* item) {
    if (const auto* own = dynamic_cast<const Trackable*>(item)) return own;
    for (const QObject* child : item->children()) {
        if (typeid(*child) == typeid(Companion)) return static_cast<const Companion*>(child);
    }
    return nullptr;
}

Tween Animate(QQuickItem* item, qreal (QQuickItem::*get)() const, void (QQuickItem::*set)(qreal), float to,
              float seconds) {
    return Tween::To(
        TweenTarget(item), [=] { return static_cast<float>((item->*get)()); },
        [=](float value) { (item->*set)(value); }, to, seconds);
}

}  // namespace

const Trackable& TweenTarget(QQuickItem* item) {
    const Trackable* target = FindTarget(item);
    return target ? *target : *new Companion(item);
}

void KillTweens(QQuickItem* item) {
    if (const Trackable* target = FindTarget(item)) Tween::KillAll(*target);
}

Tween Fade(QQuickItem* item, float opacity, float seconds) {
    return Animate(item, &QQuickItem::opacity, &QQuickItem::setOpacity, opacity, seconds);
}

Tween ScaleTo(QQuickItem* item, float scale, float seconds) {
    return Animate(item, &QQuickItem::scale, &QQuickItem::setScale, scale, seconds);
}

Tween MoveX(QQuickItem* item, float x, float seconds) {
    return Animate(item, &QQuickItem::x, &QQuickItem::setX, x, seconds);
}

Tween MoveY(QQuickItem* item, float y, float seconds) {
    return Animate(item, &QQuickItem::y, &QQuickItem::setY, y, seconds);
}
