#pragma once

#include <QImage>
#include <vector>

#include "view/model/Model.h"

/// How a subject is turned to the camera, in degrees, and what part of it is seen.
struct ShotView {
    float yaw = 0, pitch = 0, roll = 0;
    Vec2 centre;
    /// Half the picture's side in model units; 0 fits the whole subject.
    float reach = 0;
};

/// Draws posed models as a lit, outlined picture on a clear background.
class Rasteriser {
public:
    explicit Rasteriser(const ShotView& view);

    void Add(const Model& model, const ModelPose& pose, const Placement& placement = {});
    QImage Draw(int size) const;

private:
    ShotView _view;
    Placement _toCamera;
    /// Three a triangle, with x to the right, y up and z away from the camera.
    std::vector<ModelVertex> _corners;
};
