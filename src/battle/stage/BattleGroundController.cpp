/*
 * Puts down either one fixed ground or, for event stages, a runway of segments, and then announces
 * it. Both kinds load as tasks in one scope, so a reset can stop them together. On the runway,
 * each newly reached check point lays one more segment.
 */
#include "battle/stage/BattleGroundController.h"

#include "engine/Wait.h"
#include "rules/Data_Stage.h"

using enum MessageID;

void BattleGroundController::AddMessageListener() {
    AddListener<Event_Battle_Reset>(&BattleGroundController::Reset);
    AddListener<Call_Battle_CreateGround>([this](const auto& stage) {
        const std::string& name = stage->GroundResourceName();
        _loads.Run(stage->StageType() == Type_Stage::Event ? CreateEventGround(name) : CreateGround(name));
    });
    AddListener<Event_Battle_EnteredCheckPoint>(&BattleGroundController::OnCheckPoint);
}

Task<> BattleGroundController::CreateGround(std::string name) {
    _pool->Despawn(_currentGround);
    _groundResourceName = std::move(name);
    _currentGround = co_await _pool->Spawn(_groundResourceName);
    co_await NextFrame();
    SendMessage<Event_Battle_CreatedGround>();
}

Task<> BattleGroundController::CreateEventGround(std::string name) {
    _groundResourceName = std::move(name);
    co_await NextGround();
    SendMessage<Event_Battle_CreatedGround>();
}

Task<> BattleGroundController::NextGround() {
    // Segment 0 lies at the origin. Reaching it lays segment 1 at 160 and removes nothing;
    // reaching segment 1 removes segment 0 and lays segment 2 at 320.
    if (_grounds.size() > 1) {
        _pool->Despawn(_grounds.front());
        _grounds.pop_front();
    }
    SceneObject* segment = co_await _pool->Spawn(_groundResourceName);
    if (!segment) co_return;
    segment->SetPosition(Vec3::Forward() * (static_cast<float>(_currentIndex) * Space));
    // The segment is its own check point, so this name is what the runner reports.
    segment->Name = std::to_string(_currentIndex++);
    _grounds.emplace_back(segment);
}

void BattleGroundController::OnCheckPoint(const std::string& name) {
    // Repeated reports of the same segment must not lay further ones.
    if (std::exchange(_lastCheckGroundName, name) != name) _loads.Run(NextGround());
}

void BattleGroundController::Reset() {
    // Loads are stopped before the pool is emptied, so that none of them resumes later and adds
    // old ground to the new stage.
    _loads.CancelAll();
    _pool->Clear();
    _grounds.clear();
    _lastCheckGroundName.clear();
    _currentIndex = 0;
}
