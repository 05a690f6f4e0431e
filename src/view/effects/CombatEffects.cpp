/*
 * Draws the short effects of a fight, such as hits, sword swings, deaths and projectiles, and
 * enters them in the effects table. Plain functions draw the fixed ones. Swing, Hit and Tail
 * instead build an effect from their arguments, which the lambda captures by value, so one drawing
 * serves several entries. Vanish is both an effect of its own and a part of BossDeath, which runs
 * it on delayed and enlarged canvases.
 */
#include "view/effects/Motifs.h"

namespace {

constexpr Element Steel{0xFFFFFF, 0xBCE8FF, 0x58A8FF};
constexpr Element Slime{0xD8FF70, 0x84DC34, 0x3C9C2C};

/// A dream bursts into smoke and stars.
void Vanish(Canvas& canvas) {
    Shockwave(canvas, 2.6f, 0.35f, 0xFFFFFF);
    canvas.Draw({.stamp = Stamp::Puff,
                 .count = 8,
                 .life = 0.55f,
                 .centre = {0, 0.7f, 0},
                 .radius = 0.5f,
                 .out = 1.5f,
                 .up = 1.8f,
                 .spin = 40,
                 .size = 1,
                 .tint = {0xFFFFFF},
                 .endRgb = 0xC8B8F0});
    // They go up fast and then drop: `fall` takes 2.5 off a climb of 0.7 to 4.5, so they end
    // between 1.8 below the chest and 2 above it.
    canvas.Draw({.stamp = Stamp::Star,
                 .count = 4,
                 .life = 0.7f,
                 .centre = Chest,
                 .out = 2.6f,
                 .up = 4.5f,
                 .fall = 2.5f,
                 .spin = 300,
                 .size = 0.45f,
                 .endSize = 0.15f,
                 .tint = {Sun.main}});
}

void BossDeath(Canvas& canvas) {
    Shockwave(canvas, 13, 0.8f, Sun.main);
    const Vec3 heart{0, 3, 0};
    // Made anew on each frame from the same seed, so every ray keeps its length while it turns.
    Chance chance = canvas.NextChance();
    for (int ray = 0; ray < 10; ++ray) {
        const Vec3 around = OnCircle(static_cast<float>(ray) * 36 + canvas.Age() * 30, chance.Between(8, 13));
        // Sharing z between height and depth tilts the circle of rays by 45 degrees. The factor
        // 0.7 keeps their length almost unchanged, since 0.7 squared twice is 0.98.
        canvas.Stretch(Stamp::Veil, heart,
                       heart + Vec3{around.x, around.z * 0.7f, around.z * 0.7f} * EaseOut(canvas.Rise(0.3f)), 0.8f,
                       {Sun.main, canvas.Fade(0.4f, 1.1f), 0.5f});
    }
    for (int blast = 0; blast < 4; ++blast) {
        // The first blast is the largest and sits in the middle; the other three follow 0.13 s
        // apart, 2.2 away from it. The last starts at 0.39 s and needs 0.7 s, which fits in the
        // 1.4 s registered below.
        Canvas later = canvas.Delayed(0.13f * static_cast<float>(blast))
                           .Moved(OnCircle(static_cast<float>(blast) * 140, blast ? 2.2f : 0), blast ? 1.4f : 2.2f);
        // The canvas is made even when its blast has not begun. Skipping it sooner would take
        // fewer seeds in the early frames, and the sparks below would change their scatter partway
        // through.
        if (later.Age() >= 0) Vanish(later);
    }
    Spark(canvas, heart, 5, Sun);
    canvas.Draw({.stamp = Stamp::Spark,
                 .count = 22,
                 .life = 1.4f,
                 .centre = heart,
                 .out = 10,
                 .up = 10,
                 .fall = 6,
                 .size = 0.9f,
                 .endSize = 0.3f,
                 .tint = {Sun.main}});
}

void BossMark(Canvas& canvas) {
    Sigil(canvas, 2.3f, {Blood.main, 0.9f});
    // Only the flames go through the canvas that solids can hide; the sigil is drawn on the plain
    // one.
    canvas.AmongSolids().Draw({.stamp = Stamp::Flame,
                               .count = 8,
                               .life = 0.9f,
                               .steady = true,
                               .radius = 2.1f,
                               .hollow = 0.95f,
                               .drift = {0, 1.2f, 0},
                               .size = 0.28f,
                               .tint = {Blood.main, 0.8f},
                               .endRgb = Shade.deep});
}

// Separate from the Heal in the blessings, as both are in unnamed namespaces. This one is drawn
// round its own origin and has no sigil on the ground.
void Heal(Canvas& canvas) {
    canvas.Sprite(Stamp::Glow, {}, 2.4f, {Life.main, 0.6f * canvas.Fade(0.1f, 0.6f), 0.6f});
    canvas.Draw({.stamp = Stamp::Plus,
                 .count = 6,
                 .life = 0.9f,
                 .centre = {0, -0.6f, 0},
                 .radius = 1.5f,
                 .hollow = 0.5f,
                 .up = 2,
                 .drift = {0, 1.8f, 0},
                 .size = 0.45f,
                 .endSize = 0.2f,
                 .tint = {Life.main}});
}

void Dash(Canvas& canvas) {
    const float fade = canvas.Fade(0.2f, 0.45f);
    Chance chance = canvas.NextChance();
    // Reaches from the chest backwards along z and grows to its full length of 8 in the first 0.1
    // s.
    canvas.Stretch(Stamp::Streak, Chest - Vec3{0, 0, 8 * canvas.Rise(0.1f)}, Chest, 1.3f, {Steel.deep, 0.6f * fade});
    for (int line = 0; line < 6; ++line) {
        // The braces fix the order in which the random numbers are taken, so each line keeps its
        // place on every frame and only slides back, 5 units a second.
        const Vec3 head{chance.Signed() * 1.4f, chance.Between(0.3f, 3), chance.Signed() - canvas.Age() * 5};
        canvas.Stretch(Stamp::Streak,
                       head -
                           Vec3{
                               0,
                               0,
                               chance.Between(3, 6),
                           },
                       head, 0.14f, {Steel.main, fade});
    }
    canvas.Draw({.stamp = Stamp::Puff,
                 .count = 5,
                 .life = 0.45f,
                 .centre = {0, 0.4f, -1},
                 .out = 1.2f,
                 .up = 0.8f,
                 .drift = {0, 0, -5},
                 .size = 0.7f,
                 .tint = {0xFFFFFF, 0.8f}});
}

// The angles run from the start of the stroke to its end. The same duration goes to the effect and
// to Slash, which keeps the stroke in step with the effect's length.
Effect Swing(float from, float to, float roll, float radius) {
    constexpr float Seconds = 0.26f;
    return {Seconds, 6, [=](Canvas& canvas) {
                Slash(canvas,
                      {.tint = {Steel.main, 0.9f},
                       .centre = Chest,
                       .radius = radius,
                       .width = 1.8f,
                       .from = from,
                       .to = to,
                       .roll = roll},
                      Seconds, Steel.deep);
            }};
}

Effect Hit(float size, Element element) {
    return {0.3f, 4, [=](Canvas& canvas) { Spark(canvas, {}, size, element); }};
}

Effect Tail(float size, Element element) {
    return {Effect::Endless, 5, [=](Canvas& canvas) {
                // A shadow lies at its canvas's origin, so the canvas is lowered by 1 to put it
                // beneath the projectile.
                canvas.Moved({0, -1, 0}).Shadow(size);
                Trail(canvas, {}, size, element);
                canvas.Sprite(Stamp::Glow, {}, size * 2.2f, {element.main, 0.6f, 0.7f});
            }};
}

}  // namespace

// None of these names begins with "Action_", so AllEffects adds no blank parts for them.
void AddCombatEffects(Effects& effects) {
    effects["Fx_Hit"] = Hit(1.35f, Sun);
    effects["Fx_HitDark"] = Hit(1.7f, Shade);
    effects["Fx_Damage"] = Hit(0.95f, Blood);
    effects["Fx_Heal"] = {0.9f, 5, Heal};
    effects["Fx_Dead"] = {0.7f, 5, Vanish};
    effects["Fx_BossDeath"] = {1.4f, 16, BossDeath};
    effects["Fx_BossMark"] = {Effect::Endless, 3, BossMark};
    effects["Fx_Dash"] = {0.45f, 9, Dash};
    effects["Fx_SwordSlash1"] = Swing(130, -130, 0, 4.6f);
    // This stroke and the next mirror each other: the angles and the roll change sign, while the
    // radius stays the same.
    effects["Fx_SwordSlash2"] = Swing(100, -90, 22, 3.9f);
    effects["Fx_SwordSlash3"] = Swing(-100, 90, -22, 3.9f);
    effects["Projectile_Sting"] = Tail(0.25f, Sun);
    effects["Projectile_Spit"] = Tail(0.45f, Slime);
    effects["Projectile_Orb"] = Tail(0.5f, Shade);
    effects["Projectile_Fireball"] = Tail(0.55f, Fire);
}
