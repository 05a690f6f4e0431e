#pragma once

#include <vector>

#include "engine/SceneObject.h"

/// Carries its object round a loop of waypoints.
class Movement : public Component {
public:
    /// On its way to waypoint n the object turns toward the Euler angles `orient` times n.
    explicit Movement(std::vector<Vec3> points, Vec3 orient = {0, 90, 0})
        : _points(std::move(points)), _orient(orient) {}

private:
    void Update() override;

    std::vector<Vec3> _points;
    Vec3 _orient;
    size_t _next = 0;
};

/// Spins its object about the vertical axis.
class Rotate : public Component {
private:
    void Start() override;
    void Update() override;

    Vec3 _angle;
};

/// Marks an object whose clips carry a hit event that nothing answers.
class AnimationEvent_Hit : public Component {};
