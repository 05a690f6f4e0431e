/*
 * Flies pooled shots along a level line and damages what they touch. The controller spawns the
 * requested object and calls Shot, which clears what the last flight left before the new tween
 * starts. Contacts from the sphere pass a tag filter into Hit, and the flight ends at the tween's
 * end or, unless the shot goes through, at its first hit.
 */
#include "battle/skill/BattleProjectile.h"

#include <algorithm>

#include "battle/Feedback.h"
#include "battle/Field.h"
#include "engine/Trigger.h"
#include "engine/Tween.h"
#include "frame/define/ConstantSets.h"

namespace {

constexpr float FlightHeight = 1;
constexpr float FlightDistance = 50;

}  // namespace

BattleProjectile::BattleProjectile(SphereTrigger& sphere, std::string collisionFXName)
    : CollisionFXName(std::move(collisionFXName)), _sphere(sphere) {
    sphere.Swept = true;
    sphere.OnEnter = [this](Collider& other) { OnTriggerEnter(other); };
}

void BattleProjectile::Shot(Msg_Projectile projectile, AddressablesObjectSpawnPool& pool) {
    _checkObjs.clear();
    _projectile = std::move(projectile);
    Set(&pool);
    Tween::KillAll(Object());

    const Vec3 start = Field::Flat(_projectile.StartPosition) + Vec3::Up() * FlightHeight;
    const Vec3 direction = Field::Flat(_projectile.TargetPosition - _projectile.StartPosition).Normalized();
    Object().SetPosition(start);
    Field::Face(Object(), start + direction);
    // Comes after SetPosition, so that the tested path begins at the new start and not where the
    // object last was.
    _sphere.StartSweep();
    // The target gives only the direction: the shot covers FlightDistance whatever lies between,
    // so a Duration of 2 means 25 units a second.
    Tween::Move(Object(), start + direction * FlightDistance, _projectile.Duration).OnComplete([this] { Despawn(); });
}

void BattleProjectile::OnDisable() { Tween::KillAll(Object()); }

void BattleProjectile::OnTriggerEnter(Collider& other) {
    const std::string& tag = other.Object().Tag;
    const bool isTarget = _projectile.TargetType == Type_Target::Monster ? tag == ID_Tag::Monster
                                                                         : tag == ID_Tag::Player || tag == ID_Tag::Pet;
    if (isTarget) Hit(other);
}

void BattleProjectile::Hit(Collider& other) {
    // A collider entered again by the same shot is ignored; Shot empties the list for the next
    // flight.
    if (std::ranges::count(_checkObjs, &other, &Handle<Collider>::Get) > 0) return;
    Feedback::PlayFxAbove(CollisionFXName, Object(), 0);
    _checkObjs.emplace_back(&other);
    if (auto* target = other.Object().GetComponent<IBattleTarget>()) {
        target->SetDamage(_projectile.Attack, 0, _projectile.Pet, 0);
    }
    if (!_projectile.Through) Despawn();
}

void BattleProjectileController::AddMessageListener() {
    StageSpawner::AddMessageListener();
    AddListener<MessageID::Call_Battle_ShotProjectile>([this](const auto& request) { Serve(ShotPorjectile(request)); });
}

// The request is taken by value because it must outlive the wait for the spawn.
Task<> BattleProjectileController::ShotPorjectile(Msg_Projectile request) {
    if (SceneObject* object = co_await _pool->Spawn(request.ProjectileName)) {
        Handle<BattleProjectile>(object->GetComponent<BattleProjectile>())->Shot(std::move(request), *_pool);
    }
}
