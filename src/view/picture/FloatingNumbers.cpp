#include "view/picture/FloatingNumbers.h"

#include <array>

#include "engine/Numbers.h"
#include "engine/SceneObject.h"
#include "view/effects/Chance.h"
#include "view/picture/GlyphAtlas.h"

namespace {

/// Lengths are in pixels of a screen that is this high.
constexpr float ScreenHeight = 1920;

struct Style {
    Rgb top, bottom;
    float size;
    /// How far it floats up, and to either side at most.
    float rise, scatter;
    /// How much larger it is at the moment it appears.
    float pop;
};

constexpr std::array<Style, 8> Styles{{
    {0xFF9C8A, 0xFF2438, 56, 30, 50, 0.3f},   // the hero is hit
    {0xFFFFFF, 0xDCE4F2, 56, 90, 50, 0.4f},   // a plain hit
    {0xE8FFFF, 0x2FB4FF, 60, 110, 70, 0.5f},  // a skill
    {0xFFFFA8, 0xFFA800, 72, 120, 60, 0.8f},  // critical
    {0xFFE070, 0xFF3C14, 82, 130, 60, 1.0f},  // super critical
    {0xFFD8FF, 0xD02CFF, 92, 140, 60, 1.2f},  // hyper critical
    {0xEEFFD0, 0x58D83C, 48, 70, 70, 0.3f},   // a pet
    {0xFFFFFF, 0x7C9CD0, 58, 50, 0, 0.6f},    // blocked
}};

constexpr float PopShare = 0.16f, FadeShare = 0.25f;
/// Each lane is a line higher and leans to the other side than the one below it.
constexpr float LaneRise = 76, LaneLean = 40;

}  // namespace

void AddFloatingText(Picture& picture, const FloatingText& text, float screenShare) {
    const float life = text.Age() / FloatingText::LifeSeconds;
    const Vec3 world = text.Object().Position();
    const std::optional<Vec2> anchor = picture.lens.Project(world);
    if (!anchor || life >= 1) return;

    const Style& style = Styles[static_cast<size_t>(text.Style) % Styles.size()];
    Chance chance(static_cast<std::uint32_t>(TruncToLong(text.EnabledAt() * 1000 + world.x * 97)) + text.Style);
    const float pixelHeight = 2 / (ScreenHeight * screenShare);
    const Vec2 pixel{pixelHeight * picture.lens.spread.y / picture.lens.spread.x, pixelHeight};
    const float flight = EaseOut(life);
    const float fade = Clamp01((1 - life) / FadeShare);
    const float size = style.size * (1 + style.pop * (1 - EaseOut(life / PopShare))) * Lerp(0.75f, 1, fade);
    const float lean = text.Lane == 0 ? 0 : (text.Lane % 2 == 1 ? LaneLean : -LaneLean);
    const float x = anchor->x + (chance.Signed() * style.scatter * flight + lean) * pixel.x;
    const float y = anchor->y + (style.rise * chance.Between(0.85f, 1.15f) * flight + text.Lane * LaneRise) * pixel.y;
    const Vec2 half{size * pixel.x / 2, size * pixel.y / 2};

    GlyphAtlas& atlas = Engine::Service<GlyphAtlas>();
    const QString characters = QString::fromStdString(text.Text);
    float width = 0;
    for (const QChar character : characters) width += atlas.Find(character).advance;

    const Tint top{style.top, fade}, bottom{style.bottom, fade};
    float pen = -width / 2;
    for (const QChar character : characters) {
        const auto& [from, to, glyphWidth, advance] = atlas.Find(character);
        const float centre = x + (pen + advance / 2) * 2 * half.x;
        const float left = centre - half.x * glyphWidth, right = centre + half.x * glyphWidth;
        pen += advance;
        picture.text.insert(picture.text.end(), {SpriteCorner::Of({left, y + half.y}, from, top),
                                                 SpriteCorner::Of({right, y + half.y}, {to.x, from.y}, top),
                                                 SpriteCorner::Of({right, y - half.y}, to, bottom),
                                                 SpriteCorner::Of({left, y - half.y}, {from.x, to.y}, bottom)});
    }
    picture.glyphs = atlas.Image();
}
