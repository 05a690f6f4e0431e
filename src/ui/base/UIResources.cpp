/*
 * Makes layouts and hands out sprite names as tasks. GetUIWindow creates and wakes a layout
 * backstage after a frame's wait. SetSprite runs SetSprite_Async in a shared TaskScope, which
 * awaits GetSprite and then fills the image, while a shared set of names lets later requests skip
 * the wait.
 */
#include "ui/base/UIResources.h"

#include <set>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Wait.h"
#include "ui/base/UIComponent.h"
#include "ui/base/UIStage.h"
#include "ui/paint/Sprites.h"
#include "ui/widgets/Icon.h"

namespace {

struct SpriteLoads {
    std::set<std::string> loaded;
    TaskScope tasks;
};

}  // namespace

Task<UIComponent*> ResourceLoad::GetUIWindow(std::string resourceName) {
    co_await NextFrame();
    UIStage& stage = UIStage::Current();
    UIComponent& window = stage.Create(resourceName, stage.Backstage());
    UIComponent::Wake(window);
    co_return &window;
}

Task<std::string> ResourceLoad::GetSprite(std::string resourceName) {
    if (!Sprites::Exists(resourceName)) {
        Log::Error("GetSprite:" + resourceName);
        co_return std::string();
    }
    if (!Engine::Service<SpriteLoads>().loaded.contains(resourceName)) {
        co_await NextFrame();
        // Requests that arrive before this point wait too; inserting the name twice changes
        // nothing.
        Engine::Service<SpriteLoads>().loaded.insert(resourceName);
    }
    co_return resourceName;
}

void ResourceLoad::SetSprite(Icon* image, std::string resourceName, bool offAndOn) {
    Engine::Service<SpriteLoads>().tasks.Run(SetSprite_Async(image, std::move(resourceName), offAndOn));
}

Task<> ResourceLoad::SetSprite_Async(Icon* image, std::string resourceName, bool offAndOn) {
    const QPointer<Icon> target(image);
    // Taken before the wait, so that a later call outdates this one: if A is requested and then B,
    // A resumes with a stale number and leaves the image alone.
    const unsigned request = image->NewRequest();
    if (offAndOn) SetActive(image, false);
    const std::string sprite = co_await GetSprite(std::move(resourceName));
    if (!target || !target->IsLatest(request)) co_return;
    // For an unknown sprite the name is empty here, and the image is still shown.
    target->SetSprite(sprite);
    SetActive(target, true);
}
