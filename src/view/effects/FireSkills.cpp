/*
 * Draws the fire attacks and enters them by name in the effect map. AddFireSkills pairs a length
 * and a reach with a function that paints one frame from the canvas's age, so nothing is carried
 * over between frames. The painters combine the shared motifs with particles of their own, and
 * larger effects reuse smaller ones, as SunExplosion does with Explosion. Projectiles and held
 * effects have no end of their own, while the impacts last 1.1 or 1.6 seconds and are cut off
 * there.
 */
#include "view/effects/Motifs.h"

namespace {

void Flames(Canvas& canvas, Vec3 centre, float radius, int count, float size) {
    canvas.Draw({.stamp = Stamp::Flame,
                 .count = count,
                 .life = 0.5f,
                 .centre = centre,
                 .radius = radius,
                 .up = size,
                 .drift = {0, size * 1.5f, 0},
                 .size = size,
                 .tint = {Fire.main},
                 .endRgb = Fire.deep});
}

void FireSword(Canvas& canvas) {
    constexpr float Radius = 7, From = 85, To = -85, SweepSeconds = 0.22f;
    Canvas ahead = canvas.Moved({0, 0, 3.5f});
    Scorch(ahead, 4, 1.1f, Fire);
    // The deep arc runs from 100 to -100 degrees and the main one from 85 to -85. It also lasts
    // 0.1 seconds longer, so it shows around the main arc and remains after it.
    Slash(canvas,
          {.tint = {Fire.deep}, .centre = Chest, .radius = Radius + 0.6f, .width = 5, .from = From + 15, .to = To - 15},
          0.55f, Fire.main);
    Slash(canvas, {.tint = {Fire.main}, .centre = Chest, .radius = Radius - 0.6f, .width = 3, .from = From, .to = To},
          0.45f, Fire.bright);

    const float angle = Lerp(From, To, EaseOut(canvas.Rise(SweepSeconds * 2)));
    canvas.Solid("Part_FireSword", Chest + OnCircle(angle, 1.2f), {90, angle, 0},
                 Vec3::One() * canvas.Fade(0.35f, 0.5f));
    constexpr int Tongues = 9;
    for (int tongue = 0; tongue < Tongues; ++tongue) {
        // Dividing by Tongues - 1 puts the first tongue at From and the last at To, so there must
        // be at least two. Tongue 4 has a share of 0.5: it lights after 0.11 seconds at angle 0.
        // Tongue 8 lights after 0.22 seconds at -85 * 0.85, about -72 degrees.
        const float share = static_cast<float>(tongue) / (Tongues - 1);
        Canvas later = canvas.Delayed(share * SweepSeconds);
        Flames(later, OnCircle(Lerp(From, To, share) * 0.85f, Radius - 0.8f) + Vec3{0, 0.8f, 0}, 0.9f, 3, 1.2f);
    }
}

void FireSlash(Canvas& canvas) {
    canvas.Decal(Stamp::Glow, 3.5f, {Fire.main, 0.6f, 0.4f});
    // An endless effect needs particles that keep coming, hence `steady`; the bursts of the
    // impacts leave it out.
    canvas.Draw({.stamp = Stamp::Flame,
                 .count = 16,
                 .life = 0.3f,
                 .steady = true,
                 .centre = {0, 1, 0},
                 .radius = 2,
                 .drift = {0, 1.2f, -7},
                 .size = 1.1f,
                 .tint = {Fire.main},
                 .endRgb = Fire.deep});
    // Three crescents form a wake, from the farthest to the front one. The farthest lies 2.2
    // behind, with a strength of 1 - 0.66 = 0.34 and a radius of 3.04; the front one has full
    // strength and a radius of 3.7.
    for (const auto& [behind, colour] : {std::pair{2.2f, Fire.deep}, {1.1f, Fire.deep}, {0.0f, Fire.main}})
        canvas.Draw(Arc{Stamp::Blade,
                        {colour, 1 - behind * 0.3f},
                        Chest - Vec3{0, 0, 1.6f + behind},
                        3.7f - behind * 0.3f,
                        2.2f,
                        -100,
                        75});
}

void FallingRock(Canvas& canvas, float size) {
    Comet(canvas, {}, size * 1.15f, Fire);
    // The puff and the cracks must turn by the same angle, or the cracks would slide over the
    // rock.
    canvas.Sprite(Stamp::Puff, {}, size * 0.95f, {0x5A2420}, canvas.Age() * 400);
    canvas.Sprite(Stamp::Cracks, {}, size * 0.9f, {Fire.main}, canvas.Age() * 400);
}

void FallingSun(Canvas& canvas) {
    Trail(canvas, {}, 3.4f, Fire);
    // Two spiked discs turn against each other at different speeds, so their points keep crossing
    // and the rim seems to flicker. The orb covers their middle.
    canvas.Sprite(Stamp::Impact, {}, 6.4f, {Fire.deep}, canvas.Age() * 200);
    canvas.Sprite(Stamp::Impact, {}, 5.4f, {Fire.main}, canvas.Age() * -260);
    canvas.Sprite(Stamp::Orb, {}, 4.6f, {Sun.main});
}

/// Its fire reaches 4 from the middle.
void Explosion(Canvas& canvas) {
    Scorch(canvas, 4, 1.6f, Fire);
    Shockwave(canvas, 5, 0.45f, Fire.main);
    // The three bursts of puffs live 0.95, 0.55 and 0.42 seconds. The hot core goes first, then
    // the fire, and the dark smoke is left.
    canvas.Draw({.stamp = Stamp::Puff,
                 .count = 6,
                 .life = 0.95f,
                 .centre = {0, 1, 0},
                 .out = 2.2f,
                 .up = 2.5f,
                 .drift = {0, 2.5f, 0},
                 .spin = 60,
                 .size = 1.3f,
                 .endSize = 0.2f,
                 .tint = {0x6A3838, 0.8f},
                 .endRgb = 0x40384C});
    canvas.Draw({.stamp = Stamp::Puff,
                 .count = 9,
                 .life = 0.55f,
                 .centre = {0, 0.7f, 0},
                 .out = 2.8f,
                 .up = 2.8f,
                 .spin = 60,
                 .size = 1.5f,
                 .tint = {Fire.bright},
                 .endRgb = Fire.deep});
    canvas.Draw({.stamp = Stamp::Puff,
                 .count = 5,
                 .life = 0.42f,
                 .centre = {0, 1, 0},
                 .out = 1.3f,
                 .up = 2,
                 .spin = 60,
                 .size = 1.2f,
                 .tint = {Sun.bright, 1, 0.3f},
                 .endRgb = Sun.main});
    Spark(canvas, {0, 1, 0}, 3.2f, Fire);
    canvas.Draw({.stamp = Stamp::Shard,
                 .count = 9,
                 .life = 0.8f,
                 .out = 5.5f,
                 .up = 8,
                 .fall = 5,
                 .spin = 400,
                 .size = 0.4f,
                 .endSize = 0.2f,
                 .tint = {Fire.main}});
}

void SunExplosion(Canvas& canvas) {
    // On the doubled canvas the scorch of 4 covers 8 and the ring of 5 reaches 10, with the timing
    // unchanged.
    Canvas large = canvas.Moved({}, 2);
    Explosion(large);
    canvas.Stretch(Stamp::Veil, {}, {0, 24, 0}, 4 * canvas.Fade(0.1f, 0.6f), {Sun.main, 0.9f, 0.4f});
    Canvas later = canvas.Delayed(0.1f);
    later.Draw({.stamp = Stamp::Flame,
                .count = 20,
                .life = 0.8f,
                .centre = {0, 1, 0},
                .radius = 3,
                .hollow = 1,
                .out = 6,
                .size = 1.8f,
                .tint = {Fire.main},
                .endRgb = Fire.deep});
}

}  // namespace

void AddFireSkills(Effects& effects) {
    effects["Action_FireSword_Impact"] = {1.1f, 10, FireSword};
    effects["Action_FireSlash"] = {Effect::Endless, 9, FireSlash};
    // The reach has to cover the tail, which Trail makes six times its size: 1.3 * 1.15 * 6 is
    // about 9, within 10. The falling sun's tail of 3.4 * 6 = 20.4 likewise fits in 22.
    effects["Action_Meteor_Projectile"] = {Effect::Endless, 10, [](Canvas& canvas) { FallingRock(canvas, 1.3f); }};
    effects["Action_Meteor_Impact"] = {1.6f, 8, Explosion};
    effects["Action_BigMeteor_Projectile"] = {Effect::Endless, 22, FallingSun};
    effects["Action_BigMeteor_Impact"] = {1.6f, 18, SunExplosion};
    effects["Action_PetFireball"] = {Effect::Endless, 7, [](Canvas& canvas) {
                                         canvas.Decal(Stamp::Glow, 2, {Fire.main, 0.6f, 0.4f});
                                         Comet(canvas, Chest, 0.9f, Fire);
                                     }};
}
