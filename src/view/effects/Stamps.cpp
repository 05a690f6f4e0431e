/*
 * Paints the sprite texture from formulas instead of loading it, and maps points of a stamp to
 * that texture. PaintStamps walks the cells and asks Paint for a Texel at each pixel; its three
 * shares end up in red, green and blue. The shapes are mostly given as a depth, positive inside
 * and negative outside, which Inside turns into a smooth edge. PaintStamps and StampUv rely on the
 * same cell layout, border and upward y axis, so a change to one must be made in the other.
 */
#include "view/effects/Stamps.h"

#include <algorithm>

#include "engine/Numbers.h"

namespace {

// This makes a texture of 1024 by 512 pixels with 32 cells. Stamps fill them in the order of the
// enum, row by row.
constexpr int CellPixels = 128, Columns = 8, Rows = 4;
/// The share of a cell that its stamp takes; the rest keeps neighbours apart in the smaller mip levels.
constexpr float Filled = 0.875f;
static_assert(ToIndex(Stamp::Count) <= Columns * Rows);

constexpr float Pi = std::numbers::pi_v<float>;

// A `light` of 1 is the default, so a shape that sets two values or fewer is not shaded.
struct Texel {
    float cover = 0, white = 0, light = 1;
};

/// 1 inside a shape and 0 outside it, from how far inside a point is.
float Inside(float depth, float blur = 0.03f) { return Clamp01(depth / blur + 0.5f); }
// Clamps first, so callers may pass shares below 0 or above 1. The slope is zero at both ends,
// which hides where a fade begins: 0.25 gives about 0.16.
float Soft(float share) {
    share = Clamp01(share);
    return share * share * (3 - 2 * share);
}
float Line(float offset, float halfWidth) { return Inside(halfWidth - std::abs(offset)); }

/// The angle to the nearest of `count` spokes.
float OffSpoke(float angle, float count) { return std::abs(std::remainder(angle, 2 * Pi / count)); }

Texel Puff(float x, float y) {
    const auto depth = [](float u, float v) {
        // The greatest depth of several discs is that of their union. The z of a lump is its
        // radius.
        float deepest = 0.62f - std::hypot(u, v);
        for (const Vec3 lump : {Vec3{-0.5f, -0.2f, 0.42f},
                                {0.5f, -0.22f, 0.44f},
                                {0.3f, 0.42f, 0.46f},
                                {-0.34f, 0.36f, 0.42f},
                                {0, -0.5f, 0.4f}})
            deepest = std::max(deepest, lump.z - std::hypot(u - lump.x, v - lump.y));
        return deepest;
    };
    // Looks a little to the lower right. Where that point falls outside the cloud, near its lower
    // right rim, the texel gets the darker 0.8.
    const float lit = Inside(depth(x + 0.1f, y - 0.2f), 0.08f);
    return {Inside(depth(x, y)), 0.06f * lit, Lerp(0.8f, 1, lit)};
}

Texel Flame(float x, float y) {
    const auto depth = [](float u, float v) {
        // Below -0.35 the flame is a disc of radius 0.6. Above it the half width shrinks from 0.6
        // to 0 at y = 0.95, while the middle sways, so both parts meet without a step.
        const float above = std::max(v + 0.35f, 0.0f) / 1.3f;
        return v < -0.35f ? 0.6f - std::hypot(u, v + 0.35f)
                          : 0.6f * (1 - std::pow(above, 1.6f)) - std::abs(u - 0.2f * above * std::sin(above * 5));
    };
    // Two smaller copies lick up at the sides, the right one mirrored. Their coordinates are
    // scaled by about 2, so the depth is halved to keep the edge as sharp as that of the main
    // flame.
    const float tongues =
        std::max(depth((x + 0.36f) * 2, (y + 0.02f) * 1.8f), depth((0.38f - x) * 2.2f, (y + 0.14f) * 2)) / 2;
    return {Inside(std::max(depth(x, y), tongues), 0.06f), 0.42f * Inside(depth(x * 1.7f, (y + 0.4f) * 1.7f), 0.25f)};
}

Texel Runes(float r, float angle) {
    const float rings = std::max({Line(r - 0.95f, 0.03f), Line(r - 0.74f, 0.018f), Line(r - 0.36f, 0.018f)});
    // Twelve diamonds that span radii from 0.78 to 0.91, between the two outer rings.
    const float marks = Inside(0.065f - std::abs(r - 0.845f) - r * OffSpoke(angle, 12) * 0.7f);
    // The radius of this line falls from 0.73 on a spoke to 0.37 midway between two, which draws a
    // star with eight points.
    const float rays = Line(r - 0.73f + 0.36f * OffSpoke(angle, 8) * 8 / Pi, 0.03f);
    const float lines = std::max({rings, marks, rays});
    return {std::max(lines, 0.3f * r * r * Inside(0.95f - r)), lines * 0.15f};
}

Texel Flake(float r, float angle) {
    // OffSpoke folds the whole disc onto one half of an arm, so a single stem and twig become six
    // arms with twigs on both sides.
    const float along = r * std::cos(OffSpoke(angle, 6)), across = r * std::sin(OffSpoke(angle, 6));
    const float twigs = Line(along - 0.5f - across, 0.1f) * Inside(0.26f - across);
    return {std::max(Line(across, 0.08f), twigs) * Inside(0.95f - r), 0.6f};
}

Texel Paint(Stamp stamp, float x, float y) {
    // With x before y the angle is 0 straight up, so spokes start at the top. It jumps at the
    // bottom, so sines of it need whole factors, such as the 3 in Swirl, or a seam would show.
    const float r = std::hypot(x, y), angle = std::atan2(x, y), ax = std::abs(x), ay = std::abs(y);
    switch (stamp) {
        case Stamp::Glow: return {std::pow(Soft(1 - r), 1.3f)};
        case Stamp::Blot: return {Soft((1 - r) / 0.4f)};
        case Stamp::Dot: return {Inside(0.9f - r, 0.15f)};
        case Stamp::Orb: return {std::max(Inside(0.55f - r, 0.1f), Soft((1 - r) / 0.75f)), Inside(0.34f - r, 0.25f)};
        case Stamp::Spark: {
            const float depth = 1 - std::pow(ax, 0.55f) - std::pow(ay, 0.55f);
            return {std::max(Inside(depth, 0.08f), 0.5f * Soft(1 - r / 0.7f)), Inside(depth - 0.3f, 0.3f)};
        }
        case Stamp::Star: {
            // Gives points at a radius of about 0.95 and notches at about 0.47.
            const float depth = 0.42f - r * std::sin(OffSpoke(angle, 5) + 0.46f);
            return {Inside(depth), 0.4f * Inside(depth - 0.2f, 0.1f)};
        }
        case Stamp::Impact: {
            const float edge =
                0.36f + (0.46f + 0.16f * std::sin(angle * 3 + 1)) * std::pow(1 - OffSpoke(angle, 8) * 8 / Pi, 2.0f);
            return {Inside(edge - r), Inside(edge * 0.62f - r, 0.08f)};
        }
        case Stamp::Puff: return Puff(x, y);
        case Stamp::Flame: return Flame(x, y);
        case Stamp::Streak: {
            // A round head on top and a tail that narrows downwards, equally wide where they meet
            // at 0.6. Coordinates go up to about 1.13 in the border, so the clamp keeps the root
            // from a negative number.
            const float half = y > 0.6f ? std::sqrt(Clamp01((1 - y) / 0.4f)) : (y + 1) / 1.6f;
            return {Inside(half * 0.9f - ax, 0.2f) * Soft(y + 1), Inside(half * 0.4f - ax, 0.3f) * Soft(y + 0.6f)};
        }
        case Stamp::Band: return {Soft((1 - ax) / 0.6f), Inside(0.24f - ax, 0.2f)};
        case Stamp::Blade: return {Inside(0.94f - x, 0.08f) * Soft((x + 1) / 1.2f), Inside(x - 0.62f, 0.2f)};
        case Stamp::Veil:
            return {Soft((1 - y) / 2) * Soft((1 - ax) / 0.7f) * Soft((y + 1) * 12),
                    0.8f * Soft(1 - ax / 0.4f) * Soft((1 - y) / 2)};
        case Stamp::Plus: {
            const float depth = std::min(0.9f - std::max(ax, ay), 0.34f - std::min(ax, ay));
            return {Inside(depth), 0.5f * Inside(depth - 0.16f, 0.08f)};
        }
        case Stamp::Chevron: {
            const float depth = std::min(0.4f - std::abs(y - 0.45f + ax), 0.85f - ax);
            return {Inside(depth), 0.35f * Inside(depth - 0.2f, 0.1f)};
        }
        case Stamp::Flake: return Flake(r, angle);
        case Stamp::Bubble: {
            const float glint = Inside(0.13f - std::hypot(x + 0.4f, y - 0.48f), 0.06f);
            return {std::max(glint, Inside(0.96f - r) * (0.14f + std::pow(r, 7.0f))),
                    std::max(glint, 0.6f * Inside(r - 0.91f))};
        }
        case Stamp::Swirl: {
            const float arm = 0.5f + 0.5f * std::sin(angle * 3 + r * 10);
            return {Inside(arm - r * r * 0.7f - 0.3f, 0.3f) * Soft((1 - r) * 6),
                    0.3f * Inside(arm - 0.9f - r * 0.08f, 0.1f)};
        }
        case Stamp::Runes: return Runes(r, angle);
        case Stamp::Cracks: {
            const float bent = angle + 0.14f * std::abs(std::remainder(r * 7 + std::sin(angle * 2), 2.0f));
            const float depth = 0.085f * (0.95f - r) - r * OffSpoke(bent, 7);
            return {Inside(depth, 0.02f), 0.4f * Inside(depth - 0.035f)};
        }
        case Stamp::Leaf: return {Inside(0.5f * (0.9f - y * y) - ax, 0.08f), 0, x > 0 ? 0.82f : 1};
        case Stamp::Shard: return {Inside(0.95f - ax * 1.9f - ay, 0.08f), x < 0 ? 0.55f : 0};
        case Stamp::Count: break;
    }
    return {};
}

}  // namespace

QImage PaintStamps() {
    QImage image(Columns * CellPixels, Rows * CellPixels, QImage::Format_RGBX8888);
    // Blue equals an empty Texel: no cover, no white, full light. The unused cells stay that way.
    image.fill(Qt::blue);
    const auto coordinate = [](int pixel) {
        // Takes the middle of a pixel. The stamp's -1 to 1 spans the inner 112 pixels, which
        // leaves a border of 8 on each side.
        return ((static_cast<float>(pixel) + 0.5f) * 2 / CellPixels - 1) / Filled;
    };
    const auto byte = [](float share) { return RoundToInt(Clamp01(share) * 255); };
    for (int index = 0; index < ToIndex(Stamp::Count); ++index) {
        for (int row = 0; row < CellPixels; ++row) {
            for (int column = 0; column < CellPixels; ++column) {
                const Texel texel = Paint(static_cast<Stamp>(index), coordinate(column), -coordinate(row));
                image.setPixel(index % Columns * CellPixels + column, index / Columns * CellPixels + row,
                               qRgb(byte(texel.cover), byte(texel.white), byte(texel.light)));
            }
        }
    }
    return image;
}

Vec2 StampUv(Stamp stamp, float x, float y) {
    const int column = ToIndex(stamp) % Columns, row = ToIndex(stamp) / Columns;
    // Flame has index 8, so column 0 and row 1; its middle lies at (0.5 / 8, 1.5 / 4) = (0.0625,
    // 0.375). The y is subtracted because image rows run downwards.
    return {(static_cast<float>(column) + (1 + x * Filled) / 2) / Columns,
            (static_cast<float>(row) + (1 - y * Filled) / 2) / Rows};
}
