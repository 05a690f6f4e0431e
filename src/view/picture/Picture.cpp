/*
 * Packs a position, texture point and tint into a sprite corner.
 */
#include "view/picture/Picture.h"

#include "engine/Numbers.h"

SpriteCorner SpriteCorner::Of(Vec3 position, Vec2 uv, Tint tint) {
    // Keeps the low eight bits: 0xFF9C8A >> 8 is 0xFF9C, stored as 0x9C.
    const auto byte = [](auto value) { return static_cast<std::uint8_t>(value); };
    return {position,
            uv,
            byte(tint.rgb >> 16),
            byte(tint.rgb >> 8),
            byte(tint.rgb),
            byte(TruncToInt(Clamp01(tint.opacity) * 255)),
            tint.shine};
}
