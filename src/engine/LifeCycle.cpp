/*
 * Queues behaviours and deferred destructions for the engine to work through at fixed points of a
 * frame. The handles read as null once their object is gone, so a behaviour may die while queued.
 * Game code run from a list may add to it, so lists are swapped out, copied or walked by position.
 */
#include "engine/LifeCycle.h"

#include <utility>

#include "engine/Behaviour.h"
#include "engine/Guarded.h"

void LifeCycle::OnAwake(Behaviour& behaviour) {
    // Dead handles are swept only when the vector is about to grow, which spares the other calls
    // the walk.
    if (_awake.size() == _awake.capacity()) std::erase_if(_awake, [](const auto& old) { return !old; });
    _awake.emplace_back(&behaviour);
}

void LifeCycle::OnEnabled(Behaviour& behaviour) {
    if (!behaviour._started) _toStart.emplace_back(&behaviour);
    // The _listed flag keeps a behaviour that is disabled and enabled again within a frame from
    // being updated twice.
    if (behaviour._updates && !std::exchange(behaviour._listed, true)) _toUpdate.emplace_back(&behaviour);
}

void LifeCycle::DestroyLater(std::function<void()> destroy) { _toDestroy.push_back(std::move(destroy)); }

void LifeCycle::StartPending() {
    while (!_toStart.empty()) {
        for (Behaviour* behaviour : std::exchange(_toStart, {})) {
            // One disabled before its start is dropped here and queued again when next enabled, as
            // _started is still false.
            if (!behaviour || !behaviour->_enabled || behaviour->_started) continue;
            behaviour->_started = true;
            Guarded([behaviour] { behaviour->Start(); });
        }
    }
}

void LifeCycle::UpdateAll() {
    std::erase_if(_toUpdate, [](Behaviour* behaviour) {
        if (behaviour) behaviour->_listed = behaviour->_enabled && behaviour->_updates;
        return !behaviour || !behaviour->_listed;
    });
    // By position: updates enable further behaviours, whose turn comes next frame.
    for (size_t i = 0, count = _toUpdate.size(); i < count; ++i) {
        Behaviour* behaviour = _toUpdate[i];
        if (behaviour && behaviour->_enabled && behaviour->_started) Guarded([behaviour] { behaviour->Update(); });
    }
}

void LifeCycle::TellFocus(bool focused) {
    for (Behaviour* behaviour : std::vector(_awake)) {
        if (behaviour && behaviour->_enabled) Guarded([&] { behaviour->OnApplicationFocus(focused); });
    }
}

void LifeCycle::FinishDestruction() {
    while (!_toDestroy.empty()) {
        for (const auto& destroy : std::exchange(_toDestroy, {})) destroy();
    }
}
