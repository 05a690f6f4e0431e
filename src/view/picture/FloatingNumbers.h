#pragma once

#include "view/picture/Picture.h"

/// `screenShare` is the share of the screen's height that the picture covers: text keeps its size on the screen.
void AddFloatingText(Picture& picture, const FloatingText& text, float screenShare);
