#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Listed.h"

/// A sphere that triggers can touch. Radii are in world units, whatever the object's scale.
class Collider : public Listed<Collider> {
public:
    explicit Collider(float radius, Vec3 offset = {}) : Radius(radius), Offset(offset) {}

    float Radius;
    /// From the object's position, along the world's axes.
    Vec3 Offset;

    Vec3 Centre() const;

protected:
    void OnEnable() override;

private:
    friend class SphereTrigger;

    /// Differs for every time a collider is enabled, so that a pooled object counts as a newcomer.
    uint64_t _presence = 0;
};

/// Reports each collider that enters its sphere: also those already inside when it is enabled or switched on again.
class SphereTrigger : public Listed<SphereTrigger> {
public:
    explicit SphereTrigger(float radius, Vec3 localCentre = {}) : Radius(radius), LocalCentre(localCentre) {}

    float Radius;
    /// Turns with the object.
    Vec3 LocalCentre;
    /// Tests the whole path since the last frame, nearest contact first: for things that fly.
    bool Swept = false;
    std::function<void(Collider& other)> OnEnter;

    void SwitchOn(bool on);
    /// Makes the next swept test begin where the sphere is now.
    void StartSweep() { _lastCentre = Centre(); }

    static void TestAll();
    static void TestNewlyEnabled();

protected:
    void OnEnable() override;

private:
    struct Body;

    static void TestEach(bool onlyNew);
    Vec3 Centre() const;
    void Forget();
    void Test(const std::vector<Body>& bodies);

    bool _on = true;
    /// None until the first test after being enabled or switched on.
    std::optional<Vec3> _lastCentre;
    std::vector<uint64_t> _inside;
};
