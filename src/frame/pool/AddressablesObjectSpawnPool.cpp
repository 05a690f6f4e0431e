/*
 * Makes a pool's instances from asset addresses and lets a pooled object return itself while it is
 * active.
 */
#include "frame/pool/AddressablesObjectSpawnPool.h"

#include "engine/Assets.h"

Task<SceneObject*> AddressablesObjectSpawnPool::Instantiate(std::string address) {
    return Assets::Instance().Instantiate(std::move(address));
}

void SpawnBase::Despawn() {
    if (_pool && Object().ActiveSelf()) _pool->Despawn(&Object());
}
