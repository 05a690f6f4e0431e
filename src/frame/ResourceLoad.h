#pragma once

#include <optional>
#include <string>

#include "engine/Task.h"

class SceneObject;

/// Assets by name. Sprites and windows are loaded by the interface layer, which adds to this namespace.
namespace ResourceLoad {

/// A built-in text such as "BadWord", in the current language where it has one of its own, or none.
std::optional<std::string> GetResourceTextAsset(const std::string& resourceName);
/// The same, arriving on a later frame.
Task<std::optional<std::string>> GetTable(std::string resourceName);

/// A new object that the caller owns, or null after logging why not.
Task<SceneObject*> GetObject(std::string resourceName);
void ReleaseInstance(SceneObject* object);

}  // namespace ResourceLoad
