/*
 * Draws four skills and enters them in the effects table under their action names. Each draw
 * function works out its whole picture from the canvas's age and keeps nothing between frames.
 * Nova and Pull have their last fade reach 0 at the length registered for them, so the two numbers
 * must change together. PoisonArea and Darkball are endless and have no fade-out.
 */
#include "view/effects/Motifs.h"

namespace {

void Nova(Canvas& canvas) {
    constexpr float Radius = 7.5f;
    const float radius = Radius * EaseOut(canvas.Rise(0.5f)), fade = canvas.Fade(0.3f, 0.65f);
    canvas.Decal(Stamp::Runes, radius * 0.8f, {Frost.deep, canvas.Fade(0.3f, 0.8f)}, canvas.Age() * 90);
    // The width shrinks with the fade while the outer edge is set by the radius alone, so the
    // inner edge catches up and the blade thins as it vanishes.
    canvas.Draw(Arc{Stamp::Blade, {Frost.deep, fade}, {0, 0.6f, 0}, radius, 3.2f * fade});
    // Slower than the blade and still growing when its fade ends: at 0.65 s it has eased to about
    // 7.45 of 7.5.
    canvas.Draw(Arc{Stamp::Band, {Frost.main, fade}, Chest, Radius * EaseOut(canvas.Rise(0.8f)), 0.7f});
    canvas.Sprite(Stamp::Orb, Chest, 3.5f * canvas.Fade(0.04f, 0.22f), {Frost.main});
    // With `hollow` at 1 they all start on the circle of 1.5. Each gets 55 to 100 percent of
    // `out`, so they end 5.6 to 9 from the middle.
    canvas.Draw({.stamp = Stamp::Streak,
                 .count = 20,
                 .life = 0.55f,
                 .centre = {0, 1, 0},
                 .radius = 1.5f,
                 .hollow = 1,
                 .out = Radius,
                 .size = 0.25f,
                 .length = 3,
                 .tint = {Frost.main}});
}

void PoisonArea(Canvas& canvas) {
    constexpr Rgb Venom = 0x8CE020, Murk = 0x7A30B0;
    const float open = EaseOut(canvas.Rise(0.35f));
    canvas.Decal(Stamp::Puff, 5.4f * open, {0x4A2078, 0.6f}, canvas.Age() * 8);
    canvas.Decal(Stamp::Swirl, 4.7f * open, {Venom, 0.6f}, canvas.Age() * -35);
    // Being steady, the puffs set out one by one and the cloud takes one life, 1.6 s, to fill up.
    canvas.Draw({.stamp = Stamp::Puff,
                 .count = 11,
                 .life = 1.6f,
                 .steady = true,
                 .centre = {0, 0.4f, 0},
                 .radius = 4.2f,
                 .hollow = 0.3f,
                 .drift = {0, 2, 0},
                 .orbit = 25,
                 .spin = 30,
                 .size = 1.1f,
                 .endSize = 1.5f,
                 .tint = {Venom, 0.55f},
                 .endRgb = Murk});
    canvas.Draw({.stamp = Stamp::Bubble,
                 .count = 10,
                 .life = 0.9f,
                 .steady = true,
                 .radius = 4.2f,
                 .drift = {0, 2.6f, 0},
                 .size = 0.25f,
                 .endSize = 0.6f,
                 .tint = {0xC8FF50}});
}

void Pull(Canvas& canvas) {
    const float fade = canvas.Fade(0.5f, 0.9f) * canvas.Rise(0.06f), radius = Lerp(10, 4, canvas.Rise(0.9f));
    canvas.Decal(Stamp::Glow, radius, {0x1C0840, 0.9f * fade});
    canvas.Decal(Stamp::Swirl, radius, {Shade.main, 0.85f * fade}, canvas.Age() * 520);
    canvas.Draw(Arc{
        Stamp::Band, {Shade.main, canvas.Fade(0.3f, 0.5f)}, {0, 1, 0}, 10 * (1 - EaseOut(canvas.Rise(0.7f))), 0.8f});
    // A negative `out` draws them inward. They start 9 to 10 from the middle and travel 9 at most,
    // so none shoots out on the far side.
    canvas.Draw({.stamp = Stamp::Streak,
                 .count = 18,
                 .life = 0.7f,
                 .centre = {0, 1, 0},
                 .radius = 10,
                 .hollow = 0.9f,
                 .out = -9,
                 .orbit = 70,
                 .size = 0.3f,
                 .length = 3.5f,
                 .tint = {Shade.bright},
                 .endRgb = Shade.main});
}

void Darkball(Canvas& canvas) {
    canvas.Shadow(1.2f);
    Trail(canvas, Chest, 0.9f, {Shade.main, Shade.main, Shade.deep});
    canvas.Sprite(Stamp::Swirl, Chest, 1.9f, {Shade.main}, canvas.Age() * 700);
    canvas.Sprite(Stamp::Dot, Chest, 1, {0x1A0630});
    canvas.Sprite(Stamp::Bubble, Chest, 1, {Shade.main});
}

}  // namespace

// AllEffects cuts these names at the first underscore after the prefix, so "Action_Nova_Impact"
// also gets blank "Action_Nova" and "Action_Nova_Projectile" entries.
void AddArcaneSkills(Effects& effects) {
    effects["Action_Nova_Impact"] = {0.8f, 10, Nova};
    effects["Action_PoisonArea"] = {Effect::Endless, 7, PoisonArea};
    effects["Action_Pull_Impact"] = {0.9f, 12, Pull};
    effects["Action_Darkball"] = {Effect::Endless, 6, Darkball};
}
