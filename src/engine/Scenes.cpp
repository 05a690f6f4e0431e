/*
 * Holds the loaded scenes as children of one world object, beginning with the base scene. A
 * builder has to be registered before LoadAdditive looks it up by name, which happens only after
 * the first wait.
 */
#include "engine/Scenes.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Wait.h"

Scenes& Scenes::Instance() { return Engine::Service<Scenes>(); }

Scenes::Scenes() : _base(&_world.AddChild("BaseScene")) {}

void Scenes::Register(std::string name, Builder build) { _builders[std::move(name)] = std::move(build); }

Task<> Scenes::LoadAdditive(std::string name) {
    co_await NextFrame();
    const auto builder = _builders.find(name);
    if (builder == _builders.end()) throw std::runtime_error("there is no scene named " + name);
    SceneObject& scene = _world.AddChild(name, false);
    builder->second(scene);
    scene.SetActive(true);
}

Task<> Scenes::Unload(std::string name) {
    if (SceneObject* scene = Loaded(name)) scene->Destroy();
    // Destroy only queues the deletion for the end of the frame, so the task waits for the next
    // one.
    co_await NextFrame();
}

SceneObject* Scenes::FindRoot(std::string_view name) const {
    for (SceneObject* scene : _world.Children()) {
        for (SceneObject* root : scene->Children()) {
            if (root->Name == name && root->ActiveInHierarchy()) return root;
        }
    }
    return nullptr;
}

void Scenes::UnloadAll() {
    for (int i = _world.ChildCount() - 1; i >= 0; --i) _world.Child(i).Destroy();
}

SceneObject* Scenes::Loaded(const std::string& name) const {
    for (SceneObject* scene : _world.Children()) {
        // A destroyed scene stays in the tree until the frame ends, and must not pass for a loaded
        // one.
        if (scene->Name == name && !scene->IsDestroyed()) return scene;
    }
    return nullptr;
}
