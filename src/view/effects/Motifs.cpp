/*
 * Holds the building blocks that the skills share: flash, ground ring, scorch mark, comet with its
 * tail, sword arc and magic circle. Each one works out its look from the canvas's age and draws at
 * once, so callers call it again for every frame. Comet is Trail plus a ball.
 */
#include "view/effects/Motifs.h"

void Spark(Canvas& canvas, Vec3 centre, float size, const Element& element) {
    const float roll = canvas.NextChance().Signed() * 180;
    canvas.Sprite(Stamp::Impact, centre, size * Lerp(0.5f, 1, EaseOut(canvas.Rise(0.08f))) * canvas.Fade(0.1f, 0.2f),
                  {element.main}, roll);
    canvas.Draw({.stamp = Stamp::Streak,
                 .count = 6,
                 .life = 0.28f,
                 .centre = centre,
                 .out = size * 1.9f,
                 .up = size,
                 .size = size * 0.13f,
                 .length = size * 0.9f,
                 .tint = {element.bright},
                 .endRgb = element.main});
}

void Shockwave(Canvas& canvas, float radius, float seconds, Rgb colour) {
    const float share = canvas.Rise(seconds);
    // The ring thins as it grows and keeps full strength for the first half: a radius of 5 starts
    // 1.5 wide and ends 0.4 wide.
    canvas.Ring(Stamp::Blade, radius * EaseOut(share), radius * Lerp(0.3f, 0.08f, share),
                {colour, Clamp01((1 - share) * 2)});
}

void Scorch(Canvas& canvas, float radius, float seconds, const Element& element) {
    const float fade = canvas.Fade(seconds * 0.5f, seconds), spread = radius * EaseOut(canvas.Rise(0.12f));
    canvas.Decal(Stamp::Glow, spread, {Blend(element.deep, 0x140C1C, 0.4f + canvas.Rise(seconds)), 0.7f * fade});
    canvas.Decal(Stamp::Cracks, spread, {Blend(element.main, element.deep, canvas.Rise(seconds)), fade},
                 canvas.NextChance().Signed() * 180);
}

void Trail(Canvas& canvas, Vec3 centre, float size, const Element& element) {
    const float length = size * 6 * canvas.Rise(0.15f);
    canvas.Stretch(Stamp::Streak, centre - Vec3{0, 0, length}, centre + Vec3{0, 0, size * 0.6f}, size * 0.85f,
                   {element.deep, 0.8f});
    canvas.Draw({.stamp = Stamp::Puff,
                 .count = 7,
                 .life = 0.26f,
                 .steady = true,
                 .centre = centre,
                 .out = size * 0.6f,
                 .up = size * 0.5f,
                 .drift = {0, 0, -length},
                 .spin = 180,
                 .size = size * 0.6f,
                 .tint = {element.bright},
                 .endRgb = element.deep});
}

void Comet(Canvas& canvas, Vec3 centre, float size, const Element& element) {
    Trail(canvas, centre, size, element);
    canvas.Sprite(Stamp::Orb, centre, size * (1.5f + 0.1f * canvas.Wave(9)), {element.main});
}

void Slash(Canvas& canvas, Arc arc, float seconds, Rgb edge) {
    // The original angles are kept because both new ends are worked out from them. The head starts
    // at 60% of the way and arrives at half time, while the tail follows with the square of the
    // share. For 85 to -85 the arc spans 85 to -17 at first and about 53 to -85 at half time.
    const float share = canvas.Rise(seconds), from = arc.from, to = arc.to;
    arc.stamp = Stamp::Blade;
    arc.from = Lerp(from, to, 0.75f * share * share);
    arc.to = Lerp(from, to, Lerp(0.6f, 1, EaseOut(share * 2)));
    arc.width *= 1 - 0.7f * share * share;
    arc.tint = arc.tint * Clamp01((1 - share) * 3);
    canvas.Draw(arc);
    arc.stamp = Stamp::Band;
    // Replacing just the colour lets the bright edge fade together with the blade.
    arc.tint.rgb = edge;
    arc.radius *= 1.05f;
    arc.width *= 0.26f;
    canvas.Draw(arc);
}

void Sigil(Canvas& canvas, float radius, Tint tint) {
    canvas.Upright().Decal(Stamp::Runes, radius * EaseOut(canvas.Rise(0.3f)), tint, canvas.Age() * 50);
}
