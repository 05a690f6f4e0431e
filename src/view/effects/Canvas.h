#pragma once

#include <string_view>

#include "view/effects/Chance.h"
#include "view/effects/Effect.h"
#include "view/effects/Stamps.h"
#include "view/picture/Picture.h"

/// A curved ribbon round the vertical axis. Angles run from the front to the right.
struct Arc {
    Stamp stamp = Stamp::Band;
    Tint tint;
    Vec3 centre;
    /// Of its outer edge.
    float radius = 1;
    float width = 1;
    /// Unless it is a whole ring it is a crescent, which is thickest near `to`.
    float from = 0, to = 360;
    /// Degrees by which its plane is rolled about the forward axis.
    float roll = 0;
};

/// Particles that leave a disc in all directions.
struct Spray {
    Stamp stamp = Stamp::Dot;
    int count = 8;
    float life = 0.5f;
    /// They set out over and over, one after another, in place of all at once.
    bool steady = false;
    Vec3 centre;
    /// Of the disc they start on, and the share of it that is left empty in the middle.
    float radius = 0, hollow = 0;
    /// How far the fastest get outward and upward, slowing as they go.
    float out = 0, up = 0;
    /// Covered at an even speed.
    Vec3 drift;
    /// How far they have dropped by the end, gathering speed.
    float fall = 0;
    /// Degrees they travel round the centre, and turn about themselves.
    float orbit = 0, spin = 0;
    /// Half their width at the start and at the end.
    float size = 0.3f, endSize = 0;
    /// Above 0 they are streaks of this length along their path.
    float length = 0;
    Tint tint;
    /// The colour at the end; 0 keeps the first.
    Rgb endRgb = 0;
};

/// What an effect draws with, in the space of its object.
class Canvas {
public:
    Canvas(Picture& picture, const Placement& placement, float age, std::uint32_t seed);

    float Age() const { return _age; }
    /// From 0 to 1 over `seconds`.
    float Rise(float seconds) const { return Clamp01(_age / seconds); }
    /// From 1 to 0 between two ages.
    float Fade(float from, float to) const { return Clamp01((to - _age) / (to - from)); }
    /// Between -1 and 1, `perSecond` times a second.
    float Wave(float perSecond) const;
    /// Another on every call, and the same ones on every frame.
    Chance NextChance() { return Chance(NextSeed()); }

    /// The same effect from another point, at another size or from a later moment.
    Canvas Moved(Vec3 offset, float scale = 1);
    Canvas Delayed(float seconds);
    /// Without its object's turn.
    Canvas Upright();
    /// What it draws is hidden by the solids in front of it.
    Canvas AmongSolids();

    /// Faces the camera. `size` is half its width.
    void Sprite(Stamp stamp, Vec3 centre, float size, Tint tint, float roll = 0);
    /// Faces the camera, with the stamp's top at `head`.
    void Stretch(Stamp stamp, Vec3 tail, Vec3 head, float halfWidth, Tint tint);
    /// Lies on the ground under the object.
    void Decal(Stamp stamp, float radius, Tint tint, float turn = 0);
    void Shadow(float radius);
    /// A ring on the ground.
    void Ring(Stamp stamp, float radius, float width, Tint tint);
    void Draw(const Arc& arc);
    void Draw(const Spray& spray);
    /// A jagged line that jumps several times a second.
    void Bolt(Vec3 from, Vec3 to, float halfWidth, Tint tint);
    /// A model of the scenery.
    void Solid(std::string_view model, Vec3 position, Vec3 angles, Vec3 scale);

private:
    std::uint32_t NextSeed() { return _seed + 7919 * ++_draws; }
    void Lay(Quads& layer, Stamp stamp, float radius, Tint tint, float turn);
    void Bend(Quads& layer, const Arc& arc);

    Picture& _picture;
    /// Takes all that does not lie on the ground.
    Quads* _air;
    Placement _placement;
    float _scale;
    float _age;
    std::uint32_t _seed;
    std::uint32_t _draws = 0;
};

/// The point at `degrees` from the front to the right, on a level circle round the origin.
Vec3 OnCircle(float degrees, float radius);
Rgb Blend(Rgb from, Rgb to, float share);
