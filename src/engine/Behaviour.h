#pragma once

#include "engine/Handle.h"
#include "engine/Task.h"

/// The life cycle shared by scene components and interface components.
class Behaviour : public virtual Trackable {
public:
    /// Its object is active in the hierarchy, and it has been told so.
    bool IsEnabled() const { return _enabled; }
    bool IsAwake() const { return _awake; }
    bool HasStarted() const { return _started; }

    /// Runs the task until it ends or this behaviour is destroyed.
    template <class T>
    void Run(Task<T> task) {
        _tasks.Run(std::move(task));
    }
    /// Runs the task until it ends, this behaviour is disabled, or StopAllRoutines is called.
    void StartRoutine(Task<> routine) {
        if (_enabled) _routines.Run(std::move(routine));
    }
    void StopAllRoutines() { _routines.CancelAll(); }

    /// For the tree that holds the behaviour: reports whether its object is now active in the hierarchy.
    void SyncActive(bool active);
    /// For the tree that holds the behaviour: ends its life, ahead of deleting it.
    void SyncDestroyed();

protected:
    /// Once, on first activation. Parents wake before their children.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update, when everything activated with it has woken.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only after Awake.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

private:
    friend class LifeCycle;

    /// Every frame while enabled. A behaviour that does not override it is never called again.
    virtual void Update() { _updates = false; }

    TaskScope _tasks;
    TaskScope _routines;
    bool _active = false;
    bool _awake = false;
    bool _enabled = false;
    bool _started = false;
    bool _updates = true;
    bool _listed = false;
};
