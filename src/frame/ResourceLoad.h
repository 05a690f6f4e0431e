#pragma once

#include <optional>
#include <string>

#include "engine/Task.h"

class SceneObject;

/// Assets by name. Sprites and windows are loaded by the interface layer, which adds to this namespace.
namespace ResourceLoad {

/// A built-in text that serves every language, such as "BadWord", or none. It needs no running game.
std::optional<std::string> GetResourceTextAsset(const std::string& resourceName);
/// A built-in text written in each language, such as "PrivacyPolicy", in the current language, or none.
std::optional<std::string> GetTranslatedTextAsset(const std::string& resourceName);
/// The same, arriving on a later frame.
Task<std::optional<std::string>> GetTable(std::string resourceName);

/// A new object that the caller owns, or null after logging why not.
Task<SceneObject*> GetObject(std::string resourceName);
void ReleaseInstance(SceneObject* object);

}  // namespace ResourceLoad
