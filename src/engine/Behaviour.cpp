/*
 * Turns changes in the object tree into life cycle calls, each made only when the state really
 * changed, and ties running tasks to that state.
 */
#include "engine/Behaviour.h"

#include "engine/Engine.h"
#include "engine/Guarded.h"
#include "engine/LifeCycle.h"

void Behaviour::SyncActive(bool active) {
    _active = active && GetLife()->alive;
    if (_active && !_awake) {
        _awake = true;
        Engine::Service<LifeCycle>().OnAwake(*this);
        // Awake may deactivate the object, which clears `_active` through a nested call.
        Guarded([this] { Awake(); });
    }
    // If Awake switched the object off, both flags are false here and neither OnEnable nor
    // OnDisable is called.
    if (_enabled == _active) return;

    _enabled = _active;
    if (_enabled) {
        Engine::Service<LifeCycle>().OnEnabled(*this);
        Guarded([this] { OnEnable(); });
    } else {
        StopAllRoutines();
        Guarded([this] { OnDisable(); });
    }
}

void Behaviour::SyncDestroyed() {
    if (!GetLife()->alive) return;
    // Disabling comes first, so OnDisable runs before OnDestroy. Tasks are cancelled last, which
    // also ends any that those two started.
    SyncActive(false);
    if (_awake) Guarded([this] { OnDestroy(); });
    _tasks.CancelAll();
    EndLife();
}
