#pragma once

#include <QImage>

#include "engine/Geometry.h"

/// The shapes that effects are made of. Those with a direction point upward.
enum class Stamp {
    Glow,
    Blot,
    Dot,
    Orb,
    Spark,
    Star,
    Impact,
    Puff,
    Flame,
    Streak,
    Band,
    Blade,
    Veil,
    Plus,
    Chevron,
    Flake,
    Bubble,
    Swirl,
    Runes,
    Cracks,
    Leaf,
    Shard,
    Count
};

/// All stamps on one sprite texture.
QImage PaintStamps();

/// Where a point of a stamp, from (-1, -1) at its lower left to (1, 1), lies on that texture.
Vec2 StampUv(Stamp stamp, float x, float y);
