#pragma once

#include "engine/SceneObject.h"

/// A showcase camera that trails an object and sways gently.
class CameraMovement : public Component {
public:
    explicit CameraMovement(Handle<SceneObject> followed) : _followed(std::move(followed)) {}

private:
    void Update() override;

    Handle<SceneObject> _followed;
};

/// Narrows the viewport of its object's camera to 9:16, leaving bars on two sides. Add it after the camera.
class CameraResolution : public Component {
private:
    void Awake() override;
};
