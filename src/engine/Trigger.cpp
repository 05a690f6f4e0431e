/*
 * Finds which colliders have entered which trigger spheres. TestEach picks the triggers, takes one
 * snapshot of the enabled colliders and gives it to each trigger's Test, which compares presence
 * numbers with those found inside last time and reports the new ones. Forget empties that memory,
 * so whatever is inside counts as entering again.
 */
#include "engine/Trigger.h"

#include <algorithm>

#include "engine/Guarded.h"
#include "engine/Numbers.h"
#include "engine/SceneObject.h"

namespace {

struct PresenceCounter {
    uint64_t last = 0;
};

}  // namespace

struct SphereTrigger::Body {
    Collider* collider;
    Vec3 centre;
    uint64_t presence;
};

Vec3 Collider::Centre() const { return Object().Position() + Offset; }

void Collider::OnEnable() {
    Listed::OnEnable();
    _presence = ++Engine::Service<PresenceCounter>().last;
}

void SphereTrigger::SwitchOn(bool on) {
    // Only a real change forgets; switching on twice does not report the same colliders again.
    if (std::exchange(_on, on) != on) Forget();
}

void SphereTrigger::TestAll() { TestEach(false); }

void SphereTrigger::TestNewlyEnabled() { TestEach(true); }

void SphereTrigger::OnEnable() {
    Listed::OnEnable();
    Forget();
}

void SphereTrigger::TestEach(bool onlyNew) {
    std::vector<SphereTrigger*> triggers;
    for (SphereTrigger* trigger : AllEnabled()) {
        // A last centre, whether from a test or from StartSweep, keeps a trigger out of the pass
        // for new ones.
        if (trigger->_on && !(onlyNew && trigger->_lastCentre)) triggers.push_back(trigger);
    }
    if (triggers.empty()) return;

    std::vector<Body> bodies;
    bodies.reserve(Collider::AllEnabled().size());
    for (Collider* collider : Collider::AllEnabled()) {
        bodies.push_back({collider, collider->Centre(), collider->_presence});
    }
    for (SphereTrigger* trigger : triggers) {
        // Checked again, because a handler called for an earlier trigger may have switched this
        // one off.
        if (trigger->IsEnabled() && trigger->_on) trigger->Test(bodies);
    }
}

Vec3 SphereTrigger::Centre() const { return Object().Position() + Object().Rotation() * LocalCentre; }

void SphereTrigger::Forget() {
    _lastCentre.reset();
    _inside.clear();
}

void SphereTrigger::Test(const std::vector<Body>& bodies) {
    const Vec3 to = Centre();
    const Vec3 from = Swept ? _lastCentre.value_or(to) : to;
    const Vec3 path = to - from;
    _lastCentre = to;

    const auto wereInside = std::exchange(_inside, {});
    std::vector<std::pair<float, const Body*>> newcomers;
    for (const Body& body : bodies) {
        // The fraction of the path that lies nearest to the body, kept within 0 and 1: on a path
        // 10 long, a body beside the point at 4 gives 0.4. A sphere that has not moved gives 0,
        // which avoids dividing by zero.
        const float along = path.SqrLength() > 0 ? Clamp01(Dot(body.centre - from, path) / path.SqrLength()) : 0;
        const float reach = Radius + body.collider->Radius;
        if ((from + path * along - body.centre).SqrLength() > reach * reach) continue;
        _inside.push_back(body.presence);
        if (std::ranges::find(wereInside, body.presence) == wereInside.end()) newcomers.emplace_back(along, &body);
    }

    std::ranges::sort(newcomers);
    for (const auto& [along, body] : newcomers) {
        // An earlier contact may have ended this volume, or sent the other object back to its pool.
        if (!IsEnabled() || !_lastCentre) return;
        Collider& other = *body->collider;
        // A collider that was disabled and enabled again during these calls has a new presence
        // number, so it is left for a later test.
        if (OnEnter && other.IsEnabled() && other._presence == body->presence) Guarded([&] { OnEnter(other); });
    }
}
