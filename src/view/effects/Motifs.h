#pragma once

#include "view/effects/Canvas.h"

// What several effects have in common.

/// The colours of one kind of energy, from its hottest to its coolest.
struct Element {
    Rgb bright, main, deep;
};

constexpr Element Fire{0xFFE040, 0xFF8A1C, 0xF03410};
constexpr Element Frost{0xF0FFFF, 0x6CD8FF, 0x2C78F0};
constexpr Element Shade{0xF4B0FF, 0xB044FF, 0x4A1490};
constexpr Element Life{0xE0FF9C, 0x4CE860, 0x14A860};
constexpr Element Sun{0xFFFAC0, 0xFFD22C, 0xFF9414};
constexpr Element Blood{0xFFB488, 0xFF3844, 0xB00C3C};

/// The height of a fighter's chest.
constexpr Vec3 Chest{0, 1.6f, 0};

/// A flash with streaks that is over in a quarter of a second.
void Spark(Canvas& canvas, Vec3 centre, float size, const Element& element);
/// A ring that races over the ground to `radius`.
void Shockwave(Canvas& canvas, float radius, float seconds, Rgb colour);
/// Cracks that glow, and cool to a dark mark.
void Scorch(Canvas& canvas, float radius, float seconds, const Element& element);
/// A glowing ball that flies along +z.
void Comet(Canvas& canvas, Vec3 centre, float size, const Element& element);
/// The tail alone.
void Trail(Canvas& canvas, Vec3 centre, float size, const Element& element);
/// A crescent that sweeps from one angle to the other and fades.
void Slash(Canvas& canvas, Arc arc, float seconds, Rgb edge);
/// A turning magic circle that opens at the start.
void Sigil(Canvas& canvas, float radius, Tint tint);
