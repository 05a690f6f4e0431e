#pragma once

#include "engine/SceneObject.h"
#include "frame/pool/SpawnPool.h"

/// A pool of scene objects. Idle instances are inactive children of its own object.
class AddressablesObjectSpawnPool : public Component, public SpawnPool<SceneObject> {
protected:
    void OnDestroy() override { Clear(); }
    Task<SceneObject*> Instantiate(std::string address) override;
    void Adopt(SceneObject& instance) override { instance.SetParent(Object()); }
};

/// A component of a pooled object that knows its pool.
class SpawnBase : public Component {
public:
    void Set(AddressablesObjectSpawnPool* pool) { _pool = pool; }
    void Despawn();

private:
    Handle<AddressablesObjectSpawnPool> _pool;
};
