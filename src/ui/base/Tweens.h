#pragma once

#include "engine/Tween.h"

class QQuickItem;

// Tweens of items. Positions are the item's x and y (y grows downward), so the layout must not anchor what moves.

/// What the tweens of an item belong to, for Tween::Value and the like.
const Trackable& TweenTarget(QQuickItem* item);
void KillTweens(QQuickItem* item);

Tween Fade(QQuickItem* item, float opacity, float seconds);

/// An item's place and scale in its parent as they will be once its tweens of them end: what is painted for the
/// pixels an item covers is painted for where it comes to rest. Safe on the render thread while it synchronises.
struct ItemRest {
    qreal x, y, scale;
};
ItemRest RestOf(const QQuickItem& item);
Tween ScaleTo(QQuickItem* item, float scale, float seconds);
Tween MoveX(QQuickItem* item, float x, float seconds);
Tween MoveY(QQuickItem* item, float y, float seconds);
