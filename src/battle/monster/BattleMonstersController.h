#pragma once

#include <memory>
#include <vector>

#include "battle/Combatants.h"
#include "battle/PoolingListener.h"
#include "engine/Tween.h"

class BattleArenaHero;
class Data_Monster;

/// Places the monsters of a stage by its mode's rule, and names the targets among them.
class BattleMonstersController : public PoolingListener, public IBattleEnemy {
public:
    /// Set in the scene.
    Handle<BattleArenaHero> HeroController;

    /// Spreads the attackers over the field by preferring monsters that nobody has chosen yet.
    IBattleTarget* GetEnemy(Vec3 position) override;
    IBattleTarget* GetEnemy(Vec3 position, float sqrArea) override;
    /// The oldest monster on the field, or null.
    BattleMonster* GetFirstMonster() const;

    /// With `force`, also after the boss call.
    Task<> CreateMonster(const Table::Monster& row, bool force, bool isStatic);
    Task<> CreateBossMonster(const Table::Monster& row, bool isStatic);
    void NextCreateMonster();
    Vec3 GetSpawnPoint(bool boss, bool bossFront) const;

protected:
    void AddMessageListener() override;

private:
    void Reset();
    void BattleReady(const std::shared_ptr<Data_Stage>& stage);
    void OnMonsterDead(const Handle<BattleMonster>& monster);
    void CreateMonsters(int count);
    void CreateStageBoss();
    void CallBoss();
    Task<> SommonMonsters();
    BattleMonster& Place(SceneObject& object, const std::shared_ptr<Data_Monster>& record, Vec3 position,
                         bool isStatic);
    bool IsMode(Type_Stage type) const;

    std::shared_ptr<Data_Stage> _currentStageData;
    /// In spawn order.
    std::vector<Handle<BattleMonster>> _monsters;
    Handle<BattleMonster> _bossMonster;
    /// The place in a normal stage's list of ids; in the event run, the monsters placed so far.
    int _monsterIDIndex = 0;
    /// The next slot of the event row.
    int _index = 0;
    /// Deaths towards the next refill.
    int _checkDeadCount = 0;
    bool _bossMonsterCreated = false;
    bool _gameover = true;
    Tween _readyTween;
    Tween _monsterSpawn;
    TaskScope _spawns;
};
