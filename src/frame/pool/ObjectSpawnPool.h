#pragma once

#include <string>
#include <vector>

#include "engine/Scenes.h"
#include "engine/Tween.h"

/// A pool whose templates are given by the scene, so that it hands out objects at once. For assets loaded by address
/// there is AddressablesObjectSpawnPool.
class ObjectSpawnPool : public Component {
public:
    struct Template {
        std::string name;
        Builder build;
    };

    /// Makes `preloadCount` copies of each template on waking. New copies go under `reParent`, else under the pool.
    explicit ObjectSpawnPool(std::vector<Template> objectList = {}, int preloadCount = 0,
                             Handle<SceneObject> reParent = {});

    /// False for an empty template. The first template of a name stays.
    bool AddObject(const std::string& name, Builder build);
    bool ContainsObject(std::string_view name) const;
    bool HasObject(std::string_view name) const { return ContainsObject(name); }
    void PreSpawn(std::string_view name, int count);

    /// A copy of the first template; null without one.
    SceneObject* Spawn();
    /// Null for an unknown name.
    SceneObject* Spawn(std::string_view name);
    template <class T>
    T* Spawn(std::string_view name) {
        SceneObject* copy = Spawn(name);
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    /// False for an object that is not handed out.
    bool Despawn(SceneObject* object);
    /// After `delay` seconds of real time, in place of an earlier delayed return.
    void Despawn(SceneObject* object, float delay);
    void DespawnAll();
    /// Destroys every copy and forgets the templates.
    void DestroyAll();
    /// Destroys the inactive copies and forgets the templates that are left without any.
    void DeactiveDestroyAll();

    std::vector<SceneObject*> SpawnList() const;
    int SpawnCount() const { return static_cast<int>(SpawnList().size()); }

protected:
    void Awake() override;

private:
    struct Copy {
        std::string name;
        Handle<SceneObject> object;
        bool handedOut = false;
        Tween delayedReturn;
    };

    const Template* FindTemplate(std::string_view name) const;
    Copy* FindHandedOut(const SceneObject* object);
    SceneObject& MakeCopy(Template source);

    std::vector<Template> _objectList;
    int _preloadCount;
    Handle<SceneObject> _reParent;
    std::vector<Template> _templates;
    /// Oldest first.
    std::vector<Copy> _copies;
};
