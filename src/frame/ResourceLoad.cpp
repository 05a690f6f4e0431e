/*
 * Finds shipped texts by name under the "texts" folder, with translated ones in a subfolder for
 * the language, and creates and destroys scene objects by asset name.
 */
#include "frame/ResourceLoad.h"

#include <fmt/format.h>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/ShippedFiles.h"
#include "engine/Wait.h"
#include "frame/text/TextManager.h"

namespace {

/// The folder of the current language's own texts, beside those that serve every language.
std::filesystem::path LanguageFolder() {
    // Every language other than EN reads the "ko" folder.
    return TextManager::CurrentLanguage() == TextManager::Language::EN ? "en" : "ko";
}

}  // namespace

std::optional<std::string> ResourceLoad::GetResourceTextAsset(const std::string& resourceName) {
    return ReadFile(ShippedFile("texts") / (resourceName + ".txt"));
}

std::optional<std::string> ResourceLoad::GetTranslatedTextAsset(const std::string& resourceName) {
    return ReadFile(ShippedFile("texts") / LanguageFolder() / (resourceName + ".txt"));
}

// The name is taken by value because the coroutine still needs it after the frame's wait. The text
// is read from the folder that serves every language.
Task<std::optional<std::string>> ResourceLoad::GetTable(std::string resourceName) {
    co_await NextFrame();
    co_return GetResourceTextAsset(resourceName);
}

Task<SceneObject*> ResourceLoad::GetObject(std::string resourceName) {
    // A failed load ends here as a log entry, so callers test for null instead of catching.
    try {
        co_return co_await Assets::Instance().Instantiate(resourceName);
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("GetObject:{0} | {1}", resourceName, failure.what()));
    }
    co_return nullptr;
}

void ResourceLoad::ReleaseInstance(SceneObject* object) {
    if (object) object->Destroy();
}
