#include "view/picture/FloatingNumbers.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/Engine.h"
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
/// Kept free round each text, so that two never touch.
constexpr float Margin = 4;

/// A text where it would float, before it makes way for the others.
struct Flight {
    const FloatingText* text;
    QString characters;
    /// Its centre, and half the box of one character.
    Vec2 centre, half;
    /// In heights of a character's box: the length of the line, and where its outlines reach to either side of the
    /// centre.
    float width, left, right;
    Tint top, bottom;

    PictureBox Box(Vec2 pixel) const {
        const Vec2 margin{Margin * pixel.x, Margin * pixel.y};
        return {{centre.x + left * 2 * half.x - margin.x, centre.y - half.y - margin.y},
                {centre.x + right * 2 * half.x + margin.x, centre.y + half.y + margin.y}};
    }
};

std::optional<Flight> Plan(const Picture& picture, const FloatingText& text, Vec2 pixel, GlyphAtlas& atlas) {
    const float life = text.Age() / FloatingText::LifeSeconds;
    const Vec3 world = text.Object().Position();
    const std::optional<Vec2> anchor = picture.lens.Project(world);
    if (!anchor || life >= 1) return std::nullopt;

    const Style& style = Styles[static_cast<size_t>(text.Style) % Styles.size()];
    Chance chance(static_cast<std::uint32_t>(TruncToLong(text.EnabledAt() * 1000 + world.x * 97)) + text.Style);
    const float flight = EaseOut(life);
    const float fade = Clamp01((1 - life) / FadeShare);
    const float size = style.size * (1 + style.pop * (1 - EaseOut(life / PopShare))) * Lerp(0.75f, 1, fade);
    const float lean = text.Lane == 0 ? 0 : (text.Lane % 2 == 1 ? LaneLean : -LaneLean);
    const float x = anchor->x + (chance.Signed() * style.scatter * flight + lean) * pixel.x;
    const float y = anchor->y + (style.rise * chance.Between(0.85f, 1.15f) * flight + text.Lane * LaneRise) * pixel.y;

    Flight planned{.text = &text,
                   .characters = QString::fromStdString(text.Text),
                   .centre = {x, y},
                   .half = {size * pixel.x / 2, size * pixel.y / 2},
                   .width = 0,
                   .left = 0,
                   .right = 0,
                   .top = {style.top, fade},
                   .bottom = {style.bottom, fade}};
    for (const QChar character : planned.characters) planned.width += atlas.Find(character).advance;
    float pen = -planned.width / 2;
    for (const QChar character : planned.characters) {
        const GlyphAtlas::Glyph& glyph = atlas.Find(character);
        planned.left = std::min(planned.left, pen + (glyph.advance - glyph.width) / 2);
        planned.right = std::max(planned.right, pen + (glyph.advance + glyph.width) / 2);
        pen += glyph.advance;
    }
    return planned;
}

void Draw(Picture& picture, const Flight& flight, Vec2 move, GlyphAtlas& atlas) {
    const auto& [text, characters, centre, half, width, left, right, top, bottom] = flight;
    const float y = centre.y + move.y;
    float pen = -width / 2;
    for (const QChar character : characters) {
        const auto& [from, to, glyphWidth, advance] = atlas.Find(character);
        const float middle = centre.x + move.x + (pen + advance / 2) * 2 * half.x;
        const float low = middle - half.x * glyphWidth, high = middle + half.x * glyphWidth;
        pen += advance;
        picture.text.insert(picture.text.end(), {SpriteCorner::Of({low, y + half.y}, from, top),
                                                 SpriteCorner::Of({high, y + half.y}, {to.x, from.y}, top),
                                                 SpriteCorner::Of({high, y - half.y}, to, bottom),
                                                 SpriteCorner::Of({low, y - half.y}, {from.x, to.y}, bottom)});
    }
}

}  // namespace

void AddFloatingTexts(Picture& picture, std::span<const FloatingText* const> texts, float screenShare,
                      std::span<const PictureBox> keepClear) {
    GlyphAtlas& atlas = Engine::Service<GlyphAtlas>();
    const float pixelHeight = 2 / (ScreenHeight * screenShare);
    const Vec2 pixel{pixelHeight * picture.lens.spread.y / picture.lens.spread.x, pixelHeight};
    std::vector<Flight> flights;
    for (const FloatingText* text : texts)
        if (auto planned = Plan(picture, *text, pixel, atlas)) flights.push_back(std::move(*planned));
    if (flights.empty()) return;

    std::ranges::stable_sort(flights, {}, [](const Flight& flight) { return flight.text->EnabledAt(); });
    std::vector<NumberLayout::Wish> wishes;
    for (const Flight& flight : flights) wishes.push_back({flight.text, flight.text->EnabledAt(), flight.Box(pixel)});
    const auto moves = Engine::Service<NumberLayout>().Place(wishes, keepClear);
    for (size_t index = 0; index < flights.size(); ++index)
        if (moves[index]) Draw(picture, flights[index], *moves[index], atlas);
    picture.glyphs = atlas.Image();
}
