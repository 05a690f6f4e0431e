/*
 * Turns the drawing calls of effects into quads and appends them to the layers of a picture:
 * shadows, decals, or the layer that `_air` points to. Positions come in the object's space and
 * pass through the placement, while sizes that follow the camera's axes are multiplied by
 * `_scale`. No particle is stored; each frame works everything out anew from the age and the seed.
 * Scatter depends on how many seeds were taken before, so an effect must make its seed-taking
 * calls in the same number and order on every frame.
 */
#include "view/effects/Canvas.h"

#include "view/picture/Solids.h"

namespace {

/// Decals float this far above the ground, clear of its depth.
constexpr Vec3 Lift{0, 0.04f, 0};
constexpr Tint ShadowTint{0x140C2C, 0.38f};
// Opacity below this adds no quads.
constexpr float Invisible = 0.004f;

// `right` and `up` reach from the centre to the edges, so they are half the quad's size. The
// corners go round the outline; in another order the quad would cross itself.
void AddQuad(Quads& layer, Stamp stamp, Vec3 centre, Vec3 right, Vec3 up, Tint tint) {
    if (tint.opacity < Invisible) return;
    for (const Vec2 corner : {Vec2{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
        layer.push_back(
            SpriteCorner::Of(centre + right * corner.x + up * corner.y, StampUv(stamp, corner.x, corner.y), tint));
}

/// A cut across a ribbon, which takes the stamp's middle row.
struct Rib {
    Vec3 inner, outer;
    Tint tint;
};

// Both cuts take the same row of the stamp, so neighbouring spans join without a seam however many
// there are.
void AddSpan(Quads& layer, Stamp stamp, const Rib& from, const Rib& to) {
    const Vec2 inner = StampUv(stamp, -1, 0), outer = StampUv(stamp, 1, 0);
    layer.insert(layer.end(),
                 {SpriteCorner::Of(from.inner, inner, from.tint), SpriteCorner::Of(from.outer, outer, from.tint),
                  SpriteCorner::Of(to.outer, outer, to.tint), SpriteCorner::Of(to.inner, inner, to.tint)});
}

}  // namespace

Vec3 OnCircle(float degrees, float radius) {
    return {std::sin(Radians(degrees)) * radius, 0, std::cos(Radians(degrees)) * radius};
}

// Mixes the three bytes one by one. The share is clamped, so callers may overshoot: Draw passes up
// to 1.3.
Rgb Blend(Rgb from, Rgb to, float share) {
    Rgb blend = 0;
    for (const int shift : {0, 8, 16}) {
        const auto channel = [&](Rgb rgb) { return static_cast<float>(rgb >> shift & 0xFF); };
        blend |= static_cast<Rgb>(TruncToInt(Lerp(channel(from), channel(to), Clamp01(share)))) << shift;
    }
    return blend;
}

// The scale is read from the x axis alone, which holds only for placements scaled evenly. The
// picture is kept by reference and must outlive the canvas.
Canvas::Canvas(Picture& picture, const Placement& placement, float age, std::uint32_t seed)
    : _picture(picture),
      _air(&picture.sprites),
      _placement(placement),
      _scale(placement.x.Length()),
      _age(age),
      _seed(seed) {}

float Canvas::Wave(float perSecond) const { return std::sin(Radians(_age * perSecond * 360)); }

Canvas Canvas::Moved(Vec3 offset, float scale) {
    const Placement inner = Placement::Of(offset, {}, Vec3::One() * scale);
    // Taking a seed here gives each child its own scatter, and also shifts the seeds of whatever
    // the parent draws next.
    Canvas moved(_picture, _placement * inner, _age, NextSeed() * 31);
    // The constructor always starts with the sprites layer, so the choice made by AmongSolids has
    // to be carried over.
    moved._air = _air;
    return moved;
}

Canvas Canvas::Delayed(float seconds) {
    Canvas delayed = Moved({});
    // The age may become negative. Sprays then draw nothing, but Rise gives 0 and Fade gives 1, so
    // other shapes can show early unless the caller checks Age.
    delayed._age -= seconds;
    return delayed;
}

Canvas Canvas::Upright() {
    Canvas upright = Moved({});
    upright._placement = Placement::Of(_placement.origin, {}, Vec3::One() * _scale);
    return upright;
}

Canvas Canvas::AmongSolids() {
    Canvas among = Moved({});
    among._air = &_picture.decals;
    return among;
}

void Canvas::Sprite(Stamp stamp, Vec3 centre, float size, Tint tint, float roll) {
    const Placement& eye = _picture.lens.eye;
    // Used as a sine and cosine pair: x holds the sine and z the cosine. At roll 0 the stamp's top
    // points along the camera's y axis, at 90 along its x axis.
    const Vec3 turn = OnCircle(roll, size * _scale);
    AddQuad(*_air, stamp, _placement.Point(centre), eye.x * turn.z - eye.y * turn.x, eye.y * turn.z + eye.x * turn.x,
            tint);
}

void Canvas::Stretch(Stamp stamp, Vec3 tail, Vec3 head, float halfWidth, Tint tint) {
    const Vec3 centre = _placement.Point(Lerp(tail, head, 0.5f)), up = _placement.Direction(head - tail) / 2;
    // Square to both the length and the line of sight, so the quad turns only about its own length
    // to face the camera.
    const Vec3 side = Cross(up, centre - _picture.lens.eye.origin).Normalized();
    AddQuad(*_air, stamp, centre, side * (halfWidth * _scale), up, tint);
}

void Canvas::Lay(Quads& layer, Stamp stamp, float radius, Tint tint, float turn) {
    AddQuad(layer, stamp, _placement.Point(Lift), _placement.Direction(OnCircle(turn + 90, radius)),
            _placement.Direction(OnCircle(turn, radius)), tint);
}

void Canvas::Decal(Stamp stamp, float radius, Tint tint, float turn) {
    Lay(_picture.decals, stamp, radius, tint, turn);
}

void Canvas::Shadow(float radius) { Lay(_picture.shadows, Stamp::Blot, radius, ShadowTint, 0); }

void Canvas::Ring(Stamp stamp, float radius, float width, Tint tint) {
    Bend(_picture.decals, {stamp, tint, Lift, radius, width});
}

void Canvas::Draw(const Arc& arc) { Bend(*_air, arc); }

void Canvas::Bend(Quads& layer, const Arc& arc) {
    if (arc.tint.opacity < Invisible) return;
    constexpr float DegreesPerSpan = 9;
    const float sweep = std::abs(arc.to - arc.from);
    // A whole ring gets 40 spans and an arc of 80 degrees gets 9; short arcs keep at least 4.
    const int spans = std::max(4, CeilToInt(sweep / DegreesPerSpan));
    const Placement plane = _placement * Placement::Of(arc.centre, Quat::AngleAxis(arc.roll, Vec3::Forward()));
    Rib last;
    for (int span = 0; span <= spans; ++span) {
        const float share = static_cast<float>(span) / static_cast<float>(spans);
        // The sine is 0 at both ends, which gives a crescent its points. The power moves the
        // thickest place from the middle to about two thirds of the way to `to`.
        const float thickness = sweep < 360 ? std::sin(Radians(180 * std::pow(share, 1.7f))) : 1;
        const Vec3 outward = OnCircle(Lerp(arc.from, arc.to, share), 1);
        // Only the inner edge moves with the thickness. It stops at the centre when the band is
        // wider than its radius.
        const Rib rib{plane.Point(outward * std::max(arc.radius - arc.width * thickness, 0.0f)),
                      plane.Point(outward * arc.radius), arc.tint * Clamp01(thickness * 4)};
        if (span > 0) AddSpan(layer, arc.stamp, last, rib);
        last = rib;
    }
}

void Canvas::Draw(const Spray& spray) {
    const std::uint32_t seed = NextSeed();
    for (int index = 0; index < spray.count; ++index) {
        const float slot = static_cast<float>(index) / static_cast<float>(spray.count);
        // Counted in lifetimes. With 10 steady particles of 1 s, number 5 starts at 0.5 s; at 1.7
        // s it stands at 1.2, so it is in round 1 with a fifth of its life gone.
        const float lives = _age / spray.life - (spray.steady ? slot : 0);
        if (lives < 0 || (!spray.steady && lives >= 1)) continue;
        const int round = FloorToInt(lives);
        const float life = lives - static_cast<float>(round);

        // The round is part of the seed, so a steady particle takes a new path each time it sets
        // out, yet keeps it through that life.
        Chance chance(seed + static_cast<std::uint32_t>(index) * 131 + static_cast<std::uint32_t>(round) * 15485863);
        // One burst is spread evenly, so that even a few particles make a round shape.
        const float heading =
            360 * (spray.steady ? chance.Share() : slot + chance.Share() / static_cast<float>(spray.count));
        // The root spreads them over the disc's area; a plain share would crowd them in the
        // middle.
        const float start = spray.radius * Lerp(spray.hollow, 1, std::sqrt(chance.Share()));
        const float out = spray.out * chance.Between(0.55f, 1), up = spray.up * chance.Between(0.15f, 1);
        // A function of the moment, so that a streak can also ask where it was just before and
        // point along its path.
        const auto at = [&](float moment) {
            const float flown = EaseOut(moment);
            return spray.centre + OnCircle(heading + spray.orbit * moment, start + out * flown) + spray.drift * moment +
                   Vec3{0, up * flown - spray.fall * moment * moment, 0};
        };

        const float size = Lerp(spray.size, spray.endSize, life * life) * chance.Between(0.7f, 1.15f);
        // All fade over the last quarter of their life. Steady ones also fade in over the first
        // seventh, as they would otherwise pop up one by one.
        Tint tint = spray.tint * Clamp01((1 - life) * 4) * (spray.steady ? Clamp01(life * 7) : 1);
        if (spray.endRgb) tint.rgb = Blend(tint.rgb, spray.endRgb, life * 1.3f);
        const Vec3 position = at(life);
        if (spray.length > 0) {
            const Vec3 heading3 = (position - at(life - 0.05f)).Normalized();
            Stretch(spray.stamp, position - heading3 * (spray.length * (1 - life * 0.6f)), position, size, tint);
        } else {
            // One random number sets the speed and direction of the turning, the other the
            // starting angle.
            Sprite(spray.stamp, position, size, tint, spray.spin * (chance.Signed() * life + chance.Signed()));
        }
    }
}

void Canvas::Bolt(Vec3 from, Vec3 to, float halfWidth, Tint tint) {
    constexpr float JumpsPerSecond = 16, KinkSpacing = 2.2f;
    // The seed changes 16 times a second, so the bolt holds its shape between jumps.
    Chance chance(NextSeed() + static_cast<std::uint32_t>(FloorToInt(_age * JumpsPerSecond)) * 613);
    const Vec3 start = _placement.Point(from), end = _placement.Point(to);
    const Vec3 side = Cross(end - start, _picture.lens.eye.z).Normalized() * _scale;
    const float length = Distance(from, to);
    const int kinks = std::max(4, CeilToInt(length / KinkSpacing));
    Rib last;
    for (int kink = 0; kink <= kinks; ++kink) {
        const bool inner = kink > 0 && kink < kinks;
        // Kinks alternate sides by up to half their spacing: a length of 11 gives 5 kinks 2.2
        // apart, each swinging up to 1.1. The ends stay exactly on `from` and `to`.
        const float swing = inner ? (kink % 2 ? 0.5f : -0.5f) * chance.Share() * length / static_cast<float>(kinks) : 0;
        const Vec3 point = Lerp(start, end, static_cast<float>(kink) / static_cast<float>(kinks)) + side * swing;
        const Vec3 half = side * (halfWidth * (inner ? chance.Between(0.7f, 1.3f) : 0.3f));
        const Rib rib{point - half, point + half, tint};
        if (kink > 0 && tint.opacity >= Invisible) AddSpan(*_air, Stamp::Band, last, rib);
        last = rib;
    }
}

void Canvas::Solid(std::string_view model, Vec3 position, Vec3 angles, Vec3 scale) {
    // A name that is not found draws nothing.
    if (const Look* look = Looks::Shipped().Find(model))
        AddSolid(_picture, *look, _placement * Placement::Of(position, Quat::Euler(angles), scale));
}
