#pragma once

#include <span>

#include "view/picture/NumberLayout.h"
#include "view/picture/Picture.h"

/// Draws the texts that the camera sees, none over another or over the boxes kept clear. `screenShare` is the share of
/// the screen's height that the picture covers: text keeps its size on the screen.
void AddFloatingTexts(Picture& picture, std::span<const FloatingText* const> texts, float screenShare,
                      std::span<const PictureBox> keepClear);
