#pragma once

#include "view/picture/Looks.h"
#include "view/picture/Picture.h"

bool Sees(const Lens& lens, const Sphere& bounds, const Placement& placement);

/// Adds the bones of the look's model that the lens sees. An empty pose leaves the model at rest.
void AddSolid(Picture& picture, const Look& look, const Placement& placement, const ModelPose& pose = {},
              bool flash = false);
