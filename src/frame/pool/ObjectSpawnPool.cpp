/*
 * Hands out copies of named templates and builds a new one only when no idle copy fits. _templates
 * says what can be built, and _copies tracks what was built and whether it is handed out. Spawn
 * sets that flag, and Despawn clears it and switches the object off. The constructor's templates
 * are registered in Awake, so Spawn does not know them earlier.
 */
#include "frame/pool/ObjectSpawnPool.h"

#include <fmt/format.h>

#include "engine/Log.h"

ObjectSpawnPool::ObjectSpawnPool(std::vector<Template> objectList, int preloadCount, Handle<SceneObject> reParent)
    : _objectList(std::move(objectList)), _preloadCount(preloadCount), _reParent(std::move(reParent)) {}

void ObjectSpawnPool::Awake() {
    try {
        for (const Template& source : _objectList) {
            if (!source.build) continue;
            AddObject(source.name, source.build);
            PreSpawn(source.name, _preloadCount);
        }
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("ObjectSpawnPool:{}/{}", Object().Name, failure.what()));
    }
}

bool ObjectSpawnPool::AddObject(const std::string& name, Builder build) {
    if (!build) {
        Log::Error("AddObject:" + name);
        return false;
    }
    if (!ContainsObject(name)) _templates.push_back({name, std::move(build)});
    return true;
}

bool ObjectSpawnPool::ContainsObject(std::string_view name) const { return FindTemplate(name) != nullptr; }

void ObjectSpawnPool::PreSpawn(std::string_view name, int count) {
    // The template is looked up anew each round, because building and waking a copy runs other
    // code that may change _templates.
    for (int made = 0; made < count && ContainsObject(name); ++made) {
        SceneObject& copy = MakeCopy(*FindTemplate(name));
        // Waking now spares the first spawn that work.
        copy.SetActive(true);
        copy.SetActive(false);
    }
}

SceneObject* ObjectSpawnPool::Spawn() { return _templates.empty() ? nullptr : Spawn(_templates.front().name); }

SceneObject* ObjectSpawnPool::Spawn(std::string_view name) {
    const Template* source = FindTemplate(name);
    if (!source) return nullptr;
    // Drops destroyed copies first, so that the search below can use each object without a null
    // test.
    std::erase_if(_copies, [](const Copy& copy) { return !copy.object || copy.object->IsDestroyed(); });

    auto copy = std::find_if(_copies.begin(), _copies.end(), [&](const Copy& candidate) {
        // Both tests count: a handed-out object may have been switched off by its user, and
        // DespawnAll clears the flags while objects are still active.
        return candidate.name == name && !candidate.handedOut && !candidate.object->ActiveSelf();
    });
    if (copy == _copies.end()) {
        MakeCopy(*source);
        // MakeCopy may have moved the vector's storage, so the iterator is taken afresh. The new
        // copy is the last one.
        copy = _copies.end() - 1;
    }
    // The record is finished before the object wakes, since waking code may spawn again and move
    // _copies.
    copy->handedOut = true;
    SceneObject* object = copy->object;
    object->SetActive(true);
    return object;
}

bool ObjectSpawnPool::Despawn(SceneObject* object) {
    Copy* copy = FindHandedOut(object);
    if (!copy) return false;
    // A return still pending would otherwise take the object away from its next user.
    copy->delayedReturn.Kill();
    copy->handedOut = false;
    object->SetParent(Object());
    object->SetActive(false);
    return true;
}

void ObjectSpawnPool::Despawn(SceneObject* object, float delay) {
    if (delay == 0) {
        Despawn(object);
    } else if (Copy* copy = FindHandedOut(object)) {
        // The new delay replaces the old one: a return due in 5 seconds, followed by a call with
        // 2, happens after 2.
        copy->delayedReturn.Kill();
        copy->delayedReturn =
            Tween::DelayedCall(*this, delay, [this, later = copy->object] { Despawn(later); }).SetRealtime();
    }
}

void ObjectSpawnPool::DespawnAll() {
    // Must be listed before the loop clears the flags that SpawnList goes by.
    const std::vector<SceneObject*> handedOut = SpawnList();
    for (Copy& copy : _copies) {
        copy.delayedReturn.Kill();
        copy.handedOut = false;
    }
    for (SceneObject* object : handedOut) object->SetActive(false);
}

void ObjectSpawnPool::DestroyAll() {
    _templates.clear();
    // The list is emptied before the first object is destroyed, so code that runs on destruction
    // finds no copies here.
    for (Copy& copy : std::exchange(_copies, {})) {
        copy.delayedReturn.Kill();
        if (copy.object) copy.object->Destroy();
    }
}

void ObjectSpawnPool::DeactiveDestroyAll() {
    for (const Copy& copy : _copies) {
        // Goes by the active state alone, so a handed-out copy that its user switched off is
        // destroyed too.
        if (copy.object && !copy.object->ActiveSelf()) copy.object->Destroy();
    }
    std::erase_if(_copies, [](const Copy& copy) { return !copy.object || copy.object->IsDestroyed(); });
    // Runs after the destroyed copies are gone, as it counts those left. A template with one
    // active and two inactive copies stays; one with only inactive copies, or none yet, goes.
    std::erase_if(_templates, [this](const Template& source) {
        return std::none_of(_copies.begin(), _copies.end(), [&](const Copy& copy) { return copy.name == source.name; });
    });
}

std::vector<SceneObject*> ObjectSpawnPool::SpawnList() const {
    std::vector<SceneObject*> objects;
    for (const Copy& copy : _copies) {
        if (copy.handedOut && copy.object) objects.push_back(copy.object);
    }
    return objects;
}

const ObjectSpawnPool::Template* ObjectSpawnPool::FindTemplate(std::string_view name) const {
    for (const Template& source : _templates) {
        if (source.name == name) return &source;
    }
    return nullptr;
}

ObjectSpawnPool::Copy* ObjectSpawnPool::FindHandedOut(const SceneObject* object) {
    for (Copy& copy : _copies) {
        // Without the null test, a null argument would match a handed-out copy whose handle is
        // empty.
        if (object && copy.handedOut && copy.object.Get() == object) return &copy;
    }
    return nullptr;
}

// Takes the template by value, because the builder may add templates and so move the one it was
// called from.
SceneObject& ObjectSpawnPool::MakeCopy(Template source) {
    SceneObject& copy = (_reParent ? *_reParent : Object()).AddChild(source.name, false);
    source.build(copy);
    _copies.push_back({std::move(source.name), &copy});
    return copy;
}
