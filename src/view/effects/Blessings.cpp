/*
 * Draws heals and lasting buffs and enters them in the effects table. The one-off heal fades out
 * by its registered length, while the others loop for as long as they are shown. Four of the loops
 * go through Buff, which plays a short opening and then calls the loop on a canvas that ignores
 * the object's turn and is hidden by solids in front. Heal, HealArea and Unbeatable are registered
 * directly and get the canvas as it comes.
 */
#include "view/effects/Motifs.h"

// Heals and buffs. Several may be on the hero at once, so each keeps to its own height and shape.

namespace {

void Heal(Canvas& canvas) {
    const float fade = canvas.Fade(0.6f, 1.2f);
    Sigil(canvas, 3.2f, {Life.main, fade});
    canvas.Stretch(Stamp::Veil, {}, {0, 11 * EaseOut(canvas.Rise(0.3f)), 0}, 2, {Life.main, 0.45f * fade, 0.5f});
    // Rise adds up from two parts: `up` gives 0.45 to 3 and slows down, `drift` gives an even 3.5.
    // The sparks therefore end about 4 to 6.5 high, after 200 degrees round the hero.
    canvas.Draw({.stamp = Stamp::Spark,
                 .count = 14,
                 .life = 1.2f,
                 .radius = 2.4f,
                 .hollow = 0.7f,
                 .up = 3,
                 .drift = {0, 3.5f, 0},
                 .orbit = 200,
                 .size = 0.6f,
                 .endSize = 0.2f,
                 .tint = {Life.main}});
}

void HealArea(Canvas& canvas) {
    constexpr float Radius = 7;
    // Restarts every second and drives the blade ring below. At age 2.5 it is 0.5, which puts the
    // ring at 6.1 of 7 with an opacity of 0.35.
    const float pulse = std::fmod(canvas.Age(), 1.0f);
    Sigil(canvas, Radius, {Life.main, 0.85f});
    // Marks the edge of the area: it opens in 0.3 s and then stays, while the pulse keeps running
    // out to meet it.
    canvas.Ring(Stamp::Band, Radius * EaseOut(canvas.Rise(0.3f)), 0.6f, {Sun.main});
    canvas.Ring(Stamp::Blade, Radius * EaseOut(pulse), 1.5f, {Life.bright, 0.7f * (1 - pulse)});
    // They have no `out`, so starting one unit short of the edge keeps their centres inside the
    // ring.
    canvas.Draw({.stamp = Stamp::Plus,
                 .count = 10,
                 .life = 1.3f,
                 .steady = true,
                 .radius = Radius - 1,
                 .drift = {0, 3.5f, 0},
                 .size = 0.45f,
                 .endSize = 0.25f,
                 .tint = {Life.main}});
    // The high `hollow` confines these to the rim, between 6.65 and 7, and leaves the inside to
    // the plus signs.
    canvas.Draw({.stamp = Stamp::Spark,
                 .count = 12,
                 .life = 1,
                 .steady = true,
                 .radius = Radius,
                 .hollow = 0.95f,
                 .drift = {0, 3, 0},
                 .size = 0.5f,
                 .tint = {Sun.main}});
}

void AttackUp(Canvas& canvas) {
    Sigil(canvas, 2.6f, {Blood.main});
    canvas.Draw({.stamp = Stamp::Chevron,
                 .count = 7,
                 .life = 0.9f,
                 .steady = true,
                 .radius = 2.2f,
                 .hollow = 0.9f,
                 .drift = {0, 4, 0},
                 .size = 0.65f,
                 .endSize = 0.45f,
                 .tint = {Blood.main}});
}

void Berserker(Canvas& canvas) {
    // Throbs between 2.7 and 3.3, three times a second.
    canvas.Decal(Stamp::Glow, 3 + 0.3f * canvas.Wave(3), {Blood.deep, 0.9f});
    canvas.Draw({.stamp = Stamp::Flame,
                 .count = 14,
                 .life = 0.55f,
                 .steady = true,
                 .centre = {0, 0.6f, 0},
                 .radius = 1.8f,
                 .hollow = 0.9f,
                 .drift = {0, 2.6f, 0},
                 .size = 1,
                 .tint = {Blood.main, 0.8f},
                 .endRgb = Blood.deep});
}

void FastMove(Canvas& canvas) {
    constexpr Rgb Wind = 0x7CFFE0;
    for (const float level : {0.0f, 1.0f, 2.0f}) {
        // Each level is 130 degrees ahead of the one below, so the three crescents do not line up.
        const float turn = canvas.Age() * 620 + level * 130;
        // The turn grows with age and a crescent is thickest near `to`, so the heavy end leads and
        // the thin tail follows 170 degrees behind. Swapping the two angles would make it seem to
        // fly backwards.
        canvas.Draw(
            Arc{Stamp::Band, {Wind, 0.85f}, {0, 0.2f + level * 0.5f, 0}, 1.9f + level * 0.35f, 0.6f, turn - 170, turn});
    }
    canvas.Draw({.stamp = Stamp::Leaf,
                 .count = 4,
                 .life = 0.9f,
                 .steady = true,
                 .radius = 2,
                 .hollow = 0.9f,
                 .drift = {0, 2.4f, 0},
                 .orbit = 400,
                 .spin = 400,
                 .size = 0.3f,
                 .endSize = 0.2f,
                 .tint = {0xB0FF8C}});
}

void CriticalUp(Canvas& canvas) {
    for (const float offset : {0.0f, 120.0f, 240.0f}) {
        // Falls with age, so the crown turns the opposite way from FastMove's crescents.
        const float turn = offset - canvas.Age() * 220;
        constexpr Vec3 Crown{0, 2.4f, 0};
        // `to` is again the leading end, which is why `from` lies 80 degrees above it here. Three
        // arcs of 80 degrees at steps of 120 leave gaps of 40.
        canvas.Draw(Arc{Stamp::Band, {Sun.deep, 0.8f}, Crown, 2.45f, 0.45f, turn + 80, turn});
        // Sits on the leading tip of its arc, at about the middle of the band, which spans 2 to
        // 2.45 at its widest.
        canvas.Sprite(Stamp::Star, Crown + OnCircle(turn, 2.25f), 0.6f, {Sun.main}, turn);
    }
    canvas.Draw({.stamp = Stamp::Spark,
                 .count = 5,
                 .life = 0.5f,
                 .steady = true,
                 .radius = 1.7f,
                 .hollow = 0.6f,
                 .up = 3.5f,
                 .size = 0.7f,
                 .tint = {Sun.main}});
}

void Unbeatable(Canvas& canvas) {
    // Starts at exactly 0, as both terms are 0 at age 0, then breathes by 0.07 round 2.9. The ring
    // on the ground takes its radius from this too, so both breathe together.
    const float size = 2.9f * EaseOut(canvas.Rise(0.2f)) + 0.07f * canvas.Wave(2.5f);
    canvas.Ring(Stamp::Band, size * 0.85f, 0.5f, {Sun.main});
    canvas.Sprite(Stamp::Bubble, Chest, size, {Sun.main});
    canvas.Draw({.stamp = Stamp::Spark,
                 .count = 4,
                 .life = 0.7f,
                 .steady = true,
                 .centre = Chest,
                 .radius = 2.7f,
                 .hollow = 1,
                 .orbit = 90,
                 .size = 0.6f,
                 .tint = {Sun.bright}});
}

/// Announces itself with a ring and a column of light, then loops.
Effect Buff(Rgb colour, void (*loop)(Canvas&)) {
    // The colour and the function pointer are captured by value, because the effect outlives this
    // call.
    return {Effect::Endless, 7, [=](Canvas& object) {
                Canvas canvas = object.Upright().AmongSolids();
                Shockwave(canvas, 4.5f, 0.45f, colour);
                canvas.Stretch(Stamp::Veil, {}, {0, 9, 0}, 1.8f, {colour, 0.7f * canvas.Fade(0.1f, 0.5f), 0.4f});
                // Runs from the first frame with the same age, so the loop already builds up while
                // the opening is still fading.
                loop(canvas);
            }};
}

}  // namespace

void AddBlessings(Effects& effects) {
    effects["Action_Heal_Impact"] = {1.2f, 10, Heal};
    effects["Action_HealArea"] = {Effect::Endless, 9, HealArea};
    effects["Action_AttackUp"] = Buff(Blood.main, AttackUp);
    effects["Action_Berserker"] = Buff(Blood.deep, Berserker);
    // The same colour as Wind inside FastMove; change both to keep the opening and the loop alike.
    effects["Action_FastMove"] = Buff(0x7CFFE0, FastMove);
    effects["Action_CriticalUp"] = Buff(Sun.main, CriticalUp);
    effects["Action_Unbeatable"] = {Effect::Endless, 5, Unbeatable};
}
