#pragma once

#include "engine/Tween.h"

class QQuickItem;

// Tweens of items. Positions are the item's x and y (y grows downward), so the layout must not anchor what moves.

/// What the tweens of an item belong to, for Tween::Value and the like.
const Trackable& TweenTarget(QQuickItem* item);
void KillTweens(QQuickItem* item);

Tween Fade(QQuickItem* item, float opacity, float seconds);
Tween ScaleTo(QQuickItem* item, float scale, float seconds);
Tween MoveX(QQuickItem* item, float x, float seconds);
Tween MoveY(QQuickItem* item, float y, float seconds);
