/*
 * Animates items through Tween::To and remembers where a move or scaling will end. A tween belongs
 * to a Trackable: the item itself, or a Companion child made on demand, which is also how
 * KillTweens finds what to stop. MoveX, MoveY and ScaleTo record their end values in one static
 * map, and RestOf reads it to give the resting place instead of the current one. Fade leaves no
 * record.
 */
#include "ui/base/Tweens.h"

#include <QQuickItem>
#include <optional>
#include <unordered_map>

namespace {

/// Lends a life to an item that has none: a child object goes when its parent does.
class Companion : public QObject, public Trackable {
    using QObject::QObject;
};

const Trackable* FindTarget(const QQuickItem* item) {
    if (const auto* own = dynamic_cast<const Trackable*>(item)) return own;
    for (const QObject* child : item->children()) {
        // Companion declares no Q_OBJECT, so qobject_cast could not tell it apart; the exact type
        // match is what makes the static_cast valid.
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

/// The last tween of an item's place or scale, and where it ends.
struct Ending {
    Tween tween;
    float to = 0;

    // Empty once the tween is over, so that RestOf falls back on the item's own value.
    std::optional<qreal> Value() const { return tween.IsActive() ? std::optional<qreal>(to) : std::nullopt; }
};

struct Endings {
    Ending x, y, scale;
};

std::unordered_map<const QQuickItem*, Endings>& AllEndings() {
    static std::unordered_map<const QQuickItem*, Endings> endings;
    return endings;
}

Tween Remember(Ending Endings::*which, QQuickItem* item, Tween tween, float to) {
    auto& endings = AllEndings();
    // The items that have not moved for a while are forgotten, as the one here may be one that went.
    std::erase_if(endings, [](const auto& entry) {
        const Endings& ends = entry.second;
        return !ends.x.tween.IsActive() && !ends.y.tween.IsActive() && !ends.scale.tween.IsActive();
    });
    // Replaces one record of the three: a MoveX to 100 during a MoveY to 40 leaves both ends
    // known.
    endings[item].*which = {tween, to};
    return tween;
}

}  // namespace

const Trackable& TweenTarget(QQuickItem* item) {
    const Trackable* target = FindTarget(item);
    // A later call finds this same Companion among the children, so the item's tweens share one
    // target.
    return target ? *target : *new Companion(item);
}

void KillTweens(QQuickItem* item) {
    if (const Trackable* target = FindTarget(item)) Tween::KillAll(*target);
}

Tween Fade(QQuickItem* item, float opacity, float seconds) {
    return Animate(item, &QQuickItem::opacity, &QQuickItem::setOpacity, opacity, seconds);
}

Tween ScaleTo(QQuickItem* item, float scale, float seconds) {
    return Remember(&Endings::scale, item, Animate(item, &QQuickItem::scale, &QQuickItem::setScale, scale, seconds),
                    scale);
}

Tween MoveX(QQuickItem* item, float x, float seconds) {
    return Remember(&Endings::x, item, Animate(item, &QQuickItem::x, &QQuickItem::setX, x, seconds), x);
}

Tween MoveY(QQuickItem* item, float y, float seconds) {
    return Remember(&Endings::y, item, Animate(item, &QQuickItem::y, &QQuickItem::setY, y, seconds), y);
}

ItemRest RestOf(const QQuickItem& item) {
    ItemRest rest{item.x(), item.y(), item.scale()};
    const auto& endings = AllEndings();
    if (const auto found = endings.find(&item); found != endings.end()) {
        // With x at 10 and an active MoveX to 100 this gives 100; once that tween has ended, it
        // gives the item's x.
        rest.x = found->second.x.Value().value_or(rest.x);
        rest.y = found->second.y.Value().value_or(rest.y);
        rest.scale = found->second.scale.Value().value_or(rest.scale);
    }
    return rest;
}
