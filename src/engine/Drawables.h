#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Listed.h"
#include "engine/Time.h"

// What the game says about how things look. The view draws these components; nothing in the game reads them back.

/// A drawable that plays from the moment it is enabled.
template <class T>
class Timed : public Listed<T> {
public:
    /// Game seconds since it was last enabled.
    float Age() const { return static_cast<float>(Time::Now() - _enabledAt); }
    double EnabledAt() const { return _enabledAt; }

protected:
    void OnEnable() override {
        _enabledAt = Time::Now();
        Listed<T>::OnEnable();
    }

private:
    double _enabledAt = 0;
};

/// Shows a named model, ground or effect at its object. An Animator on the same object poses it. A child object named
/// after one of the model's sockets carries its own children on that socket.
class Visual : public Timed<Visual> {
public:
    explicit Visual(std::string model) : Model(std::move(model)) {}

    std::string Model;
    /// Drawn in the hit colour.
    bool Flash = false;
};

/// A number or word that floats up from its object.
class FloatingText : public Timed<FloatingText> {
public:
    static constexpr float LifeSeconds = 0.8f;

    int Style = 0;
    std::string Text;
    /// Lines above its fighter's spot, so that numbers that come together stack instead of covering each other.
    int Lane = 0;
};

/// In shares of the screen from its lower left corner; what reaches past the edge is cut off.
struct Viewport {
    float x = 0, y = 0, width = 1, height = 1;
    bool operator==(const Viewport&) const = default;
};

/// Looks along its object's z axis.
class Camera : public Listed<Camera> {
public:
    /// Vertical, in degrees.
    float FieldOfView = 45;
    /// On a view narrower than this, width over height, the field of view grows to keep the width it has at this shape,
    /// so that what stands at the sides stays in sight on a taller screen. 0 keeps the field of view as it is.
    float NarrowestAspect = 0;
    Viewport Rect;
    Color Background{0, 0, 0, 1};
    /// Bit n set: objects on layer n are seen.
    unsigned LayerMask = ~0u;
    /// Drawn into an interface picture, not onto the screen.
    bool Offscreen = false;
};
