#pragma once

#include "engine/Behaviour.h"

class SceneObject;

/// A behaviour attached to a scene object, which owns it.
class Component : public Behaviour {
public:
    /// Not available in the constructor.
    SceneObject& Object() const { return *_object; }

private:
    friend class SceneObject;

    SceneObject* _object = nullptr;
};
