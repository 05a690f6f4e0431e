#pragma once

#include <string>
#include <vector>

#include "battle/skill/StageSpawner.h"

class Collider;
class SphereTrigger;

/// A shot that flies level and straight, and hits whoever on the target side is in its way.
class BattleProjectile : public SpawnBase {
public:
    BattleProjectile(SphereTrigger& sphere, std::string collisionFXName);

    const std::string CollisionFXName;

    void Shot(Msg_Projectile projectile, AddressablesObjectSpawnPool& pool);

protected:
    void OnDisable() override;

private:
    void OnTriggerEnter(Collider& other);
    void Hit(Collider& other);

    SphereTrigger& _sphere;
    Msg_Projectile _projectile;
    std::vector<Handle<Collider>> _checkObjs;
};

class BattleProjectileController : public StageSpawner {
public:
    BattleProjectileController() : StageSpawner(true) {}

protected:
    void AddMessageListener() override;

private:
    Task<> ShotPorjectile(Msg_Projectile request);
};
