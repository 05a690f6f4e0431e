#pragma once

#include <span>

#include "view/picture/NumberLayout.h"
#include "view/picture/Picture.h"

/// What the camera sees of the running engine's Visuals and FloatingTexts, in a picture whose width over its height
/// is `aspect` and which covers `screenShare` of the screen's height. The texts stay out of `keepClear`. A name without
/// a look is logged once a run.
Picture Compose(const Camera& camera, float aspect, float screenShare = 1, std::span<const PictureBox> keepClear = {});
