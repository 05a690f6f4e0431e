#pragma once

#include "engine/Component.h"

/// Keeps a long session from growing. Every few minutes of real time it has the window drop the graphics data that
/// its scene graph caches and only ever enlarges, and gives it a new renderer; every minute it hands the heap's free
/// pages back to the system.
class MemoryKeeper : public Component {
public:
    static constexpr float GraphicsSeconds = 5 * 60;
    static constexpr float HeapSeconds = 60;

private:
    void Update() override;

    float _sinceGraphics = 0;
    float _sinceHeap = 0;
};
