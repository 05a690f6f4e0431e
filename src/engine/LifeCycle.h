#pragma once

#include <functional>
#include <vector>

#include "engine/Handle.h"

class Behaviour;

/// Starts and updates the behaviours, and destroys things once the frame is over.
class LifeCycle {
public:
    void OnAwake(Behaviour& behaviour);
    void OnEnabled(Behaviour& behaviour);
    /// `destroy` runs at the end of the frame, when no game code is on the stack.
    void DestroyLater(std::function<void()> destroy);

    void StartPending();
    void UpdateAll();
    void TellFocus(bool focused);
    void FinishDestruction();

private:
    std::vector<Handle<Behaviour>> _awake;
    std::vector<Handle<Behaviour>> _toStart;
    std::vector<Handle<Behaviour>> _toUpdate;
    std::vector<std::function<void()>> _toDestroy;
};
