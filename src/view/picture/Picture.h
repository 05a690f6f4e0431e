#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

#include "view/Lens.h"
#include "view/model/Model.h"

/// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

struct Tint {
    Rgb rgb = 0xFFFFFF;
    float opacity = 1;
    /// At 0 it covers what is behind it like paint; at 1 it only adds to it like light.
    float shine = 0;

    constexpr Tint operator*(float share) const { return {rgb, opacity * share, shine}; }
};

/// One corner of a textured quad. In a sprite texture red is coverage, green whitens and a lack of blue darkens.
struct SpriteCorner {
    Vec3 position;
    Vec2 uv;
    std::uint8_t red, green, blue, opacity;
    float shine;

    static SpriteCorner Of(Vec3 position, Vec2 uv, Tint tint);
};

/// Four corners a quad, in order round it.
using Quads = std::vector<SpriteCorner>;

struct PartInstance {
    Placement placement;
    /// 1 draws it in the hit colour.
    float flash = 0;
};

struct PartDraw {
    /// Draws of one bone share this number; lower ones are drawn first.
    int order;
    const ModelBone* bone;
    PartInstance instance;
};

/// Everything one frame shows. It points to nothing of the engine's, so the render thread may keep it.
struct Picture {
    Lens lens;
    /// The depth of the farthest solid.
    float depth = 1;
    Color background;
    /// How much darker the solids are at the corners of the picture.
    float vignette = 0;

    std::vector<PartDraw> parts;
    /// Hidden by the solids in front of them.
    Quads shadows, decals;
    /// Drawn over all solids.
    Quads sprites;
    /// From (-1, -1) to (1, 1) of the picture, cut from `glyphs`.
    Quads text;
    QImage glyphs;
};
