/*
 * Owns one run of the game: its services, found by slot number, and the order of work within a
 * frame. The static pointer to the running engine is what lets Current, and through it each
 * Service call, work without an engine being passed around. It is set in the constructor and
 * cleared last in the destructor.
 */
#include "engine/Engine.h"

#include <stdexcept>

#include "engine/Animator.h"
#include "engine/LifeCycle.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/Trigger.h"
#include "engine/Tween.h"
#include "engine/Wait.h"

namespace {

Engine* current = nullptr;

}  // namespace

const Device& Device::Current() { return Engine::Current().GetDevice(); }

Engine::Engine(const Device& device) : _device(device) {
    if (current) throw std::logic_error("an engine is already running");
    current = this;
}

// Objects go before services, since their teardown may still ask for one. Services then go newest
// first, and a slot stays filled until its service's destructor has returned, so a lookup
// meanwhile makes no second instance.
Engine::~Engine() {
    Service<Scenes>().UnloadAll();
    Service<LifeCycle>().FinishDestruction();
    Service<WaitQueue>().CancelAll();
    while (!_services.empty()) {
        OwnedService last = std::move(_services.back());
        _services.pop_back();
        last.instance.reset();
        _slots[last.slot] = nullptr;
    }
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

bool Engine::IsRunning() { return current != nullptr; }

void Engine::Step(float seconds) {
    auto& lifeCycle = Service<LifeCycle>();
    // A volume switched on by a tap must get its contacts before its one-frame wait switches it off.
    SphereTrigger::TestNewlyEnabled();
    Time::Advance(seconds);
    Service<WaitQueue>().ResumeDue();
    lifeCycle.StartPending();
    lifeCycle.UpdateAll();
    Tween::AdvanceAll();
    Animator::AdvanceAll();
    SphereTrigger::TestAll();
    // Behaviours enabled by this frame's updates, tweens or triggers start now, ahead of their
    // first update next frame.
    lifeCycle.StartPending();
    lifeCycle.FinishDestruction();
}

void Engine::SetFocus(bool focused) { Service<LifeCycle>().TellFocus(focused); }

// Numbers are shared by the whole process and not reused, so a type keeps its slot in a later
// engine.
size_t Engine::NextServiceSlot() {
    static size_t next = 0;
    return next++;
}

void* Engine::AddService(size_t slot, std::shared_ptr<void> instance) {
    if (slot >= _slots.size()) _slots.resize(slot + 1);
    _slots[slot] = instance.get();
    _services.push_back({slot, std::move(instance)});
    return _slots[slot];
}
