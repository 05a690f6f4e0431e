/*
 * Draws what marks loot: a shadow, a column of light in four variants, and a short spark on
 * pickup. Beam builds a complete Effect from a colour, a height and a spark count, so a variant is
 * one line in AddLootEffects.
 */
#include "view/effects/Motifs.h"

namespace {

Effect Beam(Rgb colour, float height, int sparks) {
    // The lambda runs long after Beam has returned, so it must capture the parameters by value.
    // The height serves as the reach too.
    return {Effect::Endless, height, [=](Canvas& object) {
                Canvas canvas = object.Upright();
                const Vec3 top{0, height * EaseOut(canvas.Rise(0.25f)), 0};
                canvas.Decal(Stamp::Glow, 1.5f, {colour, 0.8f});
                canvas.Stretch(Stamp::Veil, {}, top, 0.55f + 0.06f * canvas.Wave(1.5f), {colour, 0.9f, 0.25f});
                canvas.Draw({.stamp = Stamp::Spark,
                             .count = sparks,
                             .life = 1.2f,
                             .steady = true,
                             .radius = 0.7f,
                             .drift = top * 0.6f,
                             .size = 0.35f,
                             .tint = {colour}});
            }};
}

void Pickup(Canvas& canvas) {
    canvas.Draw({.stamp = Stamp::Spark,
                 .count = 1,
                 .life = 0.3f,
                 .radius = 0.5f,
                 .out = 1.3f,
                 .up = 1.6f,
                 .size = 0.55f,
                 .tint = {Sun.main}});
}

}  // namespace

void AddLootEffects(Effects& effects) {
    effects["Fx_Pickup"] = {0.3f, 3, Pickup};
    effects["Loot_Shadow"] = {Effect::Endless, 1, [](Canvas& canvas) { canvas.Shadow(0.55f); }};
    effects["Loot_Beam1"] = Beam(0xFFD028, 8, 2);
    effects["Loot_Beam2"] = Beam(0xC04CFF, 10, 3);
    effects["Loot_Beam3"] = Beam(0xFF4C28, 13, 5);
    // With 0 sparks this beam is just the glow and the veil.
    effects["Loot_Beam4"] = Beam(0x9CD8FF, 5, 0);
}
