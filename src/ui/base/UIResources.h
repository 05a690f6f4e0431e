#pragma once

#include <string>

#include "engine/Task.h"
#include "frame/ResourceLoad.h"

class Icon;
class UIComponent;

namespace ResourceLoad {

/// A new, woken layout that the caller must Place. It arrives on a later frame; the task fails when it cannot be made.
Task<UIComponent*> GetUIWindow(std::string resourceName);

/// The sprite's name once it can be shown, or the empty name after logging that there is none. Only the first request
/// for a sprite waits.
Task<std::string> GetSprite(std::string resourceName);
/// Loads the sprite into the image and shows the image; with `offAndOn` it is hidden meanwhile. The latest request for
/// an image wins.
void SetSprite(Icon* image, std::string resourceName, bool offAndOn = false);
Task<> SetSprite_Async(Icon* image, std::string resourceName, bool offAndOn = false);

}  // namespace ResourceLoad
