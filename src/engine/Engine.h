#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Device.h"

/// One run of the game. At most one exists at a time; a process may start and end many.
class Engine {
public:
    explicit Engine(const Device& device);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool IsRunning();
    const Device& GetDevice() const { return _device; }

    /// Runs one frame of `seconds` real time: waits, starts, updates, tweens, animators, triggers, destruction.
    void Step(float seconds);
    /// Tells every enabled behaviour that the application gained or lost the focus.
    void SetFocus(bool focused);

    /// The run's one instance of T: made on first use, destroyed with the engine after every object.
    template <class T>
    static T& Service() {
        static const size_t slot = NextServiceSlot();
        Engine& engine = Current();
        if (slot < engine._slots.size() && engine._slots[slot]) return *static_cast<T*>(engine._slots[slot]);
        return *static_cast<T*>(engine.AddService(slot, std::make_shared<T>()));
    }

private:
    struct OwnedService {
        size_t slot;
        std::shared_ptr<void> instance;
    };

    static size_t NextServiceSlot();
    void* AddService(size_t slot, std::shared_ptr<void> instance);

    Device _device;
    std::vector<void*> _slots;
    std::vector<OwnedService> _services;
};
