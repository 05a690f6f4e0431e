/*
 * Draws the lightning, ice and whirling blade attacks and enters them by name in the effect map.
 * Lightning builds an Effect from a radius, a number of forks and colours, and IceSpikes serves
 * two impacts, so their variants differ in numbers alone. The painters derive every position from
 * the canvas's age and its chance, and keep nothing between frames. The blade and the icicle run
 * until their owner ends them.
 */
#include "view/effects/Motifs.h"

namespace {

Effect Lightning(float radius, int forks, Element element) {
    return {0.9f, 30, [=](Canvas& canvas) {
                constexpr Vec3 Sky{0, 30, 0};
                // Bolts and veil share this strength, so they die together while the scorch stays
                // for the full 0.9 seconds.
                const float strength = canvas.Fade(0.15f, 0.38f);
                Scorch(canvas, radius, 0.9f, element);
                Shockwave(canvas, radius * 1.2f, 0.35f, element.main);
                canvas.Stretch(Stamp::Veil, {}, Sky * 0.6f, radius * 0.7f, {element.deep, 0.5f * strength, 0.5f});
                canvas.Bolt(Sky, {}, radius * 0.22f * strength, {element.main});
                Chance chance = canvas.NextChance();
                // A fork leaves the main bolt between 6 and 13.5 above the ground, 0.2 to 0.45 of
                // the sky's 30, and strikes somewhere on the circle. With 0 forks the main bolt
                // stands alone.
                for (int fork = 0; fork < forks; ++fork)
                    canvas.Bolt(Sky * chance.Between(0.2f, 0.45f), OnCircle(chance.Signed() * 180, radius),
                                0.25f * strength, {element.deep});
                // One arc per quarter of the circle, at a random angle within it: arc 2 with a
                // share of 0.5 points to 225 degrees. This spreads them without looking regular.
                for (int arc = 0; arc < 4; ++arc)
                    canvas.Bolt({0, 0.4f, 0}, OnCircle((static_cast<float>(arc) + chance.Share()) * 90, radius),
                                0.2f * strength, {element.main});
                Spark(canvas, {0, 0.6f, 0}, radius * 0.7f, element);
            }};
}

void Icicle(Canvas& canvas) {
    // The streak ends 9 behind the origin, which is the reach given to this effect.
    canvas.Stretch(Stamp::Streak, {0, 0, -9}, {0, 0, -2}, 0.7f, {Frost.main, 0.7f});
    canvas.Solid("Part_IceSpike", {0, 0, -3.6f}, {90, 0, 0}, {0.9f, 1.2f, 0.9f});
}

/// A tall spike in a ring of leaning ones, which shoot up and melt.
void IceSpikes(Canvas& canvas, float radius, float height, int count) {
    // One factor both grows and melts the spikes. They are gone at 0.95 seconds, while the marks
    // on the ground last until 1.2, the length of both ice impacts.
    const float grown = EaseOut(canvas.Rise(0.12f)) * canvas.Fade(0.65f, 0.95f);
    canvas.Decal(Stamp::Glow, radius * 1.2f, {Frost.main, 0.8f * canvas.Fade(0.5f, 1.2f)});
    canvas.Decal(Stamp::Flake, radius * 0.8f * EaseOut(canvas.Rise(0.2f)),
                 {Frost.main, 0.6f * canvas.Fade(0.5f, 1.2f)});
    Chance chance = canvas.NextChance();
    canvas.Solid("Part_IceSpike", {}, {chance.Signed() * 8, 0, chance.Signed() * 8}, Vec3{1, height, 1} * grown);
    for (int spike = 0; spike < count; ++spike) {
        // The random part takes up to 0.6 of a step, so neighbours cannot swap or meet. With 4
        // spikes a step is 90 degrees: spike 1 with a share of 0.5 stands at 117, and at least 36
        // degrees stay between two.
        const float heading = (static_cast<float>(spike) + chance.Share() * 0.6f) * 360 / static_cast<float>(count);
        canvas.Solid("Part_IceSpike", OnCircle(heading, 0.6f), {chance.Between(28, 50), heading, 0},
                     Vec3{0.7f, height * 0.7f, 0.7f} * (grown * chance.Between(0.7f, 1)));
    }
    canvas.Draw({.stamp = Stamp::Shard,
                 .count = 7,
                 .life = 0.6f,
                 .out = radius * 1.2f,
                 .up = 5,
                 .fall = 3,
                 .spin = 300,
                 .size = 0.45f,
                 .endSize = 0.2f,
                 .tint = {Frost.main}});
}

void BlizzardImpact(Canvas& canvas) {
    IceSpikes(canvas, 3, 0.7f, 4);
    Shockwave(canvas, 3.8f, 0.4f, Frost.main);
    canvas.Draw({.stamp = Stamp::Flake,
                 .count = 5,
                 .life = 1.2f,
                 .out = 3.5f,
                 .up = 5,
                 .fall = 1.5f,
                 .spin = 120,
                 .size = 0.5f,
                 .endSize = 0.25f,
                 .tint = {Frost.bright}});
}

void SpinAttack(Canvas& object) {
    Canvas canvas = object.Upright();
    // The turn follows from the age, so it needs no stored angle: 900 degrees a second are two and
    // a half turns.
    const float open = EaseOut(canvas.Rise(0.2f)), turn = canvas.Age() * 900;
    canvas.Decal(Stamp::Swirl, 5 * open, {0xBCF0FF, 0.35f}, turn * 0.5f);
    for (const float offset : {0.0f, 120.0f, 240.0f}) {
        // Each arc spans 117 of the 120 degrees between two blades, so the three nearly close the
        // circle. It trails 105 degrees behind its blade and leads it by 12.
        canvas.Draw(
            Arc{Stamp::Blade, {0x38A8FF, 0.9f}, Chest, 5 * open, 1.7f, turn + offset - 105, turn + offset + 12});
        canvas.Solid("Part_Blade", Chest + OnCircle(turn + offset, 2.2f * open), {90, turn + offset, 0},
                     Vec3{1.7f, 1, 1.7f} * open);
    }
    canvas.Draw({.stamp = Stamp::Puff,
                 .count = 7,
                 .life = 0.5f,
                 .steady = true,
                 .radius = 4,
                 .hollow = 0.8f,
                 .out = 1.5f,
                 .up = 1,
                 .orbit = 120,
                 .size = 0.55f,
                 .tint = {0xFFFFFF, 0.7f}});
}

}  // namespace

void AddStormSkills(Effects& effects) {
    effects["Action_LightningBolt_Impact"] = Lightning(2.6f, 0, Sun);
    // The colours go from the hottest to the coolest: bright, main, deep.
    effects["Action_LightningStorm_Impact"] = Lightning(4, 3, {0xFFE0FF, 0xD070FF, 0x8C3CFF});
    effects["Action_PetThunder_Impact"] = Lightning(2.8f, 1, Frost);
    effects["Action_Blizzard_Projectile"] = {Effect::Endless, 9, Icicle};
    effects["Action_Blizzard_Impact"] = {1.2f, 6, BlizzardImpact};
    effects["Action_PetIceSpike_Impact"] = {1.2f, 6, [](Canvas& canvas) { IceSpikes(canvas, 2.2f, 1.1f, 5); }};
    effects["Action_SpinAttack"] = {Effect::Endless, 7, SpinAttack};
}
