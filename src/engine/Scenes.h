#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/SceneObject.h"

/// Fills an object with components and children. The object is inactive meanwhile, so the whole wakes in tree order.
using Builder = std::function<void(SceneObject&)>;

/// The loaded scenes. Each is a container whose children are the scene's root objects; the base scene is always there.
class Scenes {
public:
    static Scenes& Instance();
    Scenes();

    SceneObject& Base() { return *_base; }
    /// The scene that receives objects made without a parent.
    SceneObject& Active() { return _active ? *_active : *_base; }
    void SetActive(const std::string& name) { _active = Loaded(name); }

    /// `build` adds the scene's root objects to the container it is given.
    void Register(std::string name, Builder build);
    /// Adds the scene on a later frame. Fails for an unknown name.
    Task<> LoadAdditive(std::string name);
    /// Ends once the scene's objects are gone.
    Task<> Unload(std::string name);
    bool IsLoaded(const std::string& name) const { return Loaded(name) != nullptr; }
    /// The active root object of that name in any loaded scene, or null.
    SceneObject* FindRoot(std::string_view name) const;

    /// Newest scene first, the base scene last.
    void UnloadAll();

private:
    SceneObject* Loaded(const std::string& name) const;

    SceneObject _world{"World"};
    Handle<SceneObject> _base;
    Handle<SceneObject> _active;
    std::map<std::string, Builder> _builders;
};
