#pragma once

#include <vector>

#include "battle/Combatants.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"

/// Measuring, moving and choosing on the ground plane.
namespace Field {

/// Where the two sides line up for a boss fight or a duel.
constexpr float HomeLineZ = -12;
constexpr float FarLineZ = 12;
constexpr float KnockBackSeconds = 0.2f;
inline const Quat FacingHome{0, 1, 0, 0};

constexpr Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }
inline float FlatSqrDistance(Vec3 a, Vec3 b) { return Flat(a - b).SqrLength(); }
inline float SqrDistance(Vec3 a, Vec3 b) { return (a - b).SqrLength(); }
inline Vec3 PositionOf(const IBattleTarget& target) { return target.GetTransform().Position(); }

/// Turns about the vertical axis only.
void Face(SceneObject& object, Vec3 point);
/// Keeps the height, and stops within `reach` of the point: a long frame does not carry the walker past where it can
/// strike, into the figure it walks to.
void StepTowards(SceneObject& object, Vec3 point, float distance, float reach = 0);
/// The point `distance` behind the object, kept inside the arena.
Vec3 Behind(const SceneObject& object, float distance);

/// The short slide of someone who is taken off the field.
Tween Retreat(SceneObject& object);

/// Finds the nearest of the targets offered to it; the earlier one wins a tie.
class Nearest {
public:
    explicit Nearest(Vec3 from) : _from(from) {}

    void Offer(IBattleTarget& target);
    IBattleTarget* Found() const { return _found; }

private:
    Vec3 _from;
    float _sqrDistance = 10'000'000;
    IBattleTarget* _found = nullptr;
};

/// The living targets strictly inside the sphere, in order.
template <class Targets>
std::vector<IBattleTarget*> Within(const Targets& targets, Vec3 centre, float sqrRadius) {
    std::vector<IBattleTarget*> inside;
    for (IBattleTarget* target : targets) {
        if (IsAlive(target) && SqrDistance(PositionOf(*target), centre) < sqrRadius) inside.push_back(target);
    }
    return inside;
}

inline IBattleTarget* AnyOf(const std::vector<IBattleTarget*>& targets) {
    return targets.empty() ? nullptr : targets[Random::Range(0, static_cast<int>(targets.size()))];
}

}  // namespace Field
