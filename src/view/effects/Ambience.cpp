/*
 * Registers the ambient effects by name. Each entry runs endlessly and holds a function that draws
 * on the canvas it is given. Light and Weather run once, while the table is filled, and return
 * entries whose functions keep their own copy of the colour or spray; Torch and the shadow need no
 * such values and are entered directly.
 */
#include "view/effects/Motifs.h"

// What the grounds place: shadows, lights and weather.

namespace {

// Shared by the seven weather effects. Their particle counts do not follow it, so a larger radius
// makes the weather thinner.
constexpr float WeatherRadius = 24;

// Sets steady, radius and endSize over whatever the caller gave; the end size equals the start
// size, so particles neither grow nor shrink. The entry's second value follows the radius: 24 *
// 1.5 = 36.
Effect Weather(Spray spray) {
    spray.steady = true;
    spray.radius = WeatherRadius;
    spray.endSize = spray.size;
    return {Effect::Endless, WeatherRadius * 1.5f, [=](Canvas& canvas) { canvas.Draw(spray); }};
}

/// A light at height 1, and its pool on the ground.
Effect Light(Rgb colour) {
    // The capture has to be by value, because the function is called long after Light has
    // returned.
    return {Effect::Endless, 3, [=](Canvas& canvas) {
                // One strength serves both the pool and the light, so they pulse together: a wave
                // of -1 gives 0.34 and a wave of 1 gives 0.5.
                const float strength = 0.42f + 0.08f * canvas.Wave(0.5f);
                canvas.Decal(Stamp::Glow, 1.8f, {colour, strength, 0.8f});
                canvas.Sprite(Stamp::Glow, Vec3::Up(), 1, {colour, strength, 1});
            }};
}

void Torch(Canvas& object) {
    // Both the glow and the flames go through the canvas returned here, not the one passed in.
    Canvas canvas = object.AmongSolids();
    canvas.Sprite(Stamp::Glow, {0, 0.6f, 0}, 2.4f, {Fire.main, 0.4f + 0.05f * canvas.Wave(3), 1});
    canvas.Draw({.stamp = Stamp::Flame,
                 .count = 6,
                 .life = 0.7f,
                 .steady = true,
                 .centre = {0, 0.5f, 0},
                 .radius = 0.35f,
                 .drift = {0, 1.5f, 0},
                 .size = 0.9f,
                 .tint = {Fire.bright},
                 .endRgb = Fire.deep});
}

}  // namespace

void AddAmbience(Effects& effects) {
    effects["Ambient_Shadow"] = {Effect::Endless, 1, [](Canvas& canvas) { canvas.Shadow(1); }};
    effects["Ambient_Torch"] = {Effect::Endless, 3, Torch};
    effects["Ambient_WarmLight"] = Light(0xFFA030);
    effects["Ambient_BlueLight"] = Light(0x38C0FF);
    effects["Ambient_PinkLight"] = Light(0xFF58C8);

    // Petals, leaves and snow start round this height of 9, each with a y drift of -9.
    constexpr Vec3 High{0, 9, 0};
    // Fields left out keep Spray's defaults, and those named must stay in the order in which Spray
    // declares them.
    effects["Ambient_Petals"] = Weather({.stamp = Stamp::Leaf,
                                         .count = 24,
                                         .life = 6,
                                         .centre = High,
                                         .drift = {7, -9, -3},
                                         .spin = 700,
                                         .size = 0.24f,
                                         .tint = {0xFFE0EC}});
    effects["Ambient_Leaves"] = Weather({.stamp = Stamp::Leaf,
                                         .count = 30,
                                         .life = 6,
                                         .centre = High,
                                         .drift = {8, -9, -2},
                                         .spin = 700,
                                         .size = 0.32f,
                                         .tint = {0xFFB030},
                                         .endRgb = 0xE0502C});
    // Names no stamp and no tint, so snow looks as Spray's defaults make it.
    effects["Ambient_Snow"] =
        Weather({.count = 110, .life = 5, .centre = High, .out = 2, .drift = {4, -9, -2}, .size = 0.13f});
    // The centre lies at x -7 and the drift points toward positive x, which carries the streaks
    // across the middle.
    effects["Ambient_Dust"] = Weather({.stamp = Stamp::Streak,
                                       .count = 18,
                                       .life = 2.5f,
                                       .centre = {-7, 1.5f, 0},
                                       .drift = {15, 0, -2},
                                       .size = 0.07f,
                                       .length = 4,
                                       .tint = {0xFFF0C8, 0.6f}});
    // The one weather effect with an orbit, and the one without a drift.
    effects["Ambient_Fireflies"] = Weather({.stamp = Stamp::Orb,
                                            .count = 36,
                                            .life = 4,
                                            .centre = {0, 1, 0},
                                            .out = 2,
                                            .up = 3,
                                            .orbit = 6,
                                            .size = 0.2f,
                                            .tint = {0xD8FF60, 0.9f, 0.6f}});
    // Drifts upward, unlike petals or snow, and ends in Fire.deep as the torch's flames do.
    effects["Ambient_Embers"] = Weather({.stamp = Stamp::Orb,
                                         .count = 50,
                                         .life = 3.5f,
                                         .out = 2,
                                         .drift = {2, 8, 0},
                                         .size = 0.17f,
                                         .tint = {Fire.main, 1, 0.5f},
                                         .endRgb = Fire.deep});
    effects["Ambient_Glints"] = Weather({.stamp = Stamp::Spark,
                                         .count = 36,
                                         .life = 2,
                                         .up = 1,
                                         .drift = {0, 1.5f, 0},
                                         .size = 0.3f,
                                         .tint = {0xFFF4D8, 0.8f, 0.5f}});
}
