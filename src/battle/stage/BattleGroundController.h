#pragma once

#include <deque>
#include <string>

#include "battle/PoolingListener.h"

/// Lays the ground of each stage and reports when it is there. The event run gets a runway that grows ahead of the
/// runner.
class BattleGroundController : public PoolingListener {
public:
    /// The length of a runway segment.
    static constexpr float Space = 160;

    Task<> CreateGround(std::string name);
    Task<> CreateEventGround(std::string name);
    Task<> NextGround();
    void Reset();

protected:
    void AddMessageListener() override;

private:
    void OnCheckPoint(const std::string& name);

    /// The runway, oldest segment first.
    std::deque<Handle<SceneObject>> _grounds;
    Handle<SceneObject> _currentGround;
    std::string _groundResourceName;
    std::string _lastCheckGroundName;
    int _currentIndex = 0;
    TaskScope _loads;
};
