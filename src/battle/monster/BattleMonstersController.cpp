/*
 * Spawns, refills and lists the monsters of a stage, driven by bus messages. A ready stage starts
 * a short timer, the timer leads to NextCreateMonster(), and the coroutines load a model from the
 * pool and hand it to Place(), which adds it to _monsters. Deaths come back through
 * OnMonsterDead(), which may order replacements. Loading suspends, so the shared flags _gameover
 * and _bossMonsterCreated can change during the wait and are read again after it. BattleReady()
 * has to set a stage first, as _gameover starts out true.
 */
#include "battle/monster/BattleMonstersController.h"

#include <cmath>

#include <fmt/format.h>

#include "battle/Field.h"
#include "battle/StageKinds.h"
#include "battle/hero/BattleArenaHero.h"
#include "battle/monster/BattleMonster.h"
#include "engine/Numbers.h"
#include "frame/define/GameDefine.h"
#include "player/Data_User.h"
#include "rules/Data_Artifact.h"
#include "rules/Data_Monster.h"
#include "rules/Data_StageModes.h"
#include "tables/Monster.h"

using enum MessageID;

namespace {

constexpr float FirstWaveSeconds = 0.1f;
constexpr float RefillSeconds = 2;

constexpr Vec3 BossPoint{0, 0, 10};
/// Minions rise on a line this far before the boss, and at most this far to either side.
constexpr float MinionReach = 10;
constexpr float SpawnEdge = 11;
constexpr float SpawnBandDepth = 2;
constexpr int SpawnTries = 10;

// Even edges lie on the positive side and odd ones on the negative; edges 0 and 1 run along x, the
// others along z. Edge 1 with 3 along and a drawn distance of 10 gives {3, 0, -10}.
Vec3 PointOnArenaEdge() {
    const int edge = Random::Range(0, 4);
    const float along = Random::Range(-SpawnEdge, SpawnEdge);
    const float across = Random::Range(SpawnEdge - SpawnBandDepth, SpawnEdge) * (edge % 2 == 0 ? 1.0f : -1.0f);
    return edge < 2 ? Vec3{along, 0, across} : Vec3{across, 0, along};
}

void ApplyBossArtifact(Data_Monster& boss, const Data_User& user) {
    for (const auto& artifact : user.Artifacts()) {
        const bool applies = artifact->ArtifactID() == Type_Artifact::BossHPMinus && artifact->Level() > 0;
        if (applies) boss.SetBossMinusHPRate(artifact->Value());
    }
}

}  // namespace

void BattleMonstersController::AddMessageListener() {
    AddListener<Event_Battle_Reset>(&BattleMonstersController::Reset);
    AddListener<Event_Battle_Ready>(&BattleMonstersController::BattleReady);
    AddListener<Event_Battle_MonsterDead>(&BattleMonstersController::OnMonsterDead);
    AddListener<Call_Battle_Boss>(&BattleMonstersController::CallBoss);
    AddListener<Call_Battle_StageBossSpawn>(&BattleMonstersController::CreateStageBoss);
    AddListener<Get_Battle_Monsters>([this](const auto& answer) { answer(_monsters); });
    AddListener<Event_Battle_StageOver>([this] { _gameover = true; });
    AddListener<Call_Battle_SummonMonsters>([this] { _spawns.Run(SommonMonsters()); });
}

void BattleMonstersController::Reset() {
    // Timers and loads stop before the lists are cleared, or a late one could put a monster of the
    // old stage on the new field.
    _readyTween.Kill();
    _monsterSpawn.Kill();
    _spawns.CancelAll();
    _bossMonster = nullptr;
    _index = _checkDeadCount = _monsterIDIndex = 0;
    _bossMonsterCreated = false;
    _pool->Clear();
    _monsters.clear();
}

void BattleMonstersController::BattleReady(const std::shared_ptr<Data_Stage>& stage) {
    _currentStageData = stage;
    _gameover = false;
    _readyTween =
        Tween::DelayedCall(*this, FirstWaveSeconds, [this] { CreateMonsters(_currentStageData->MonsterCount()); });
}

void BattleMonstersController::CreateMonsters(int count) {
    for (int i = 0; i < count; ++i) NextCreateMonster();
}

void BattleMonstersController::NextCreateMonster() {
    if (_gameover || _bossMonsterCreated) return;
    if (StartsWithBoss(_currentStageData->StageType())) {
        // Set before the call, so that in Grade the remaining rounds of CreateMonsters() return at
        // the top and order no second boss.
        _bossMonsterCreated = IsMode(Type_Stage::Grade);
        return CreateStageBoss();
    }

    const std::vector<int>& ids = _currentStageData->StageMonsterIDs();
    // The list needs at least one id, as at() throws on an empty one. A dungeon keeps to this
    // first id.
    int id = ids.at(0);
    if (IsMode(Type_Stage::Event)) {
        ++_monsterIDIndex;
        id = static_cast<Data_StageEvent&>(*_currentStageData).EventMonsterID();
    } else if (!IsMode(Type_Stage::Dungeon)) {
        // Wraps before use: a list of three ids is read at 0, 1, 2 and then 0 again.
        if (_monsterIDIndex >= std::ssize(ids)) _monsterIDIndex = 0;
        id = ids[_monsterIDIndex++];
    }
    _spawns.Run(CreateMonster(Table::Monster::GetEntity(id), false, IsMode(Type_Stage::Event)));
}

void BattleMonstersController::OnMonsterDead(const Handle<BattleMonster>& monster) {
    ++_checkDeadCount;
    std::erase(_monsters, monster.Get());

    if (IsMode(Type_Stage::Event)) static_cast<Data_StageEvent&>(*_currentStageData).SetKillCount(_monsterIDIndex);
    if (IsGatheringMode(_currentStageData->StageType())) return NextCreateMonster();
    if (!IsMode(Type_Stage::Normal) || _bossMonsterCreated) return;

    const int half = (_currentStageData->MonsterCount() + 1) / 2;
    // With 5 monsters half is 3, so the third death orders 3 more after RefillSeconds. Deaths
    // during that wait still count, but start no second timer.
    if (_checkDeadCount < half || _monsterSpawn.IsActive()) return;
    _checkDeadCount = 0;
    _monsterSpawn = Tween::DelayedCall(*this, RefillSeconds, [this, half] { CreateMonsters(half); });
}

void BattleMonstersController::CallBoss() {
    if (_gameover || _bossMonsterCreated || IsMode(Type_Stage::Grade) || IsMode(Type_Stage::Dungeon)) return;
    // Raised before the kills, so deaths reported from here order no refill, and ordinary monsters
    // still loading go back to the pool.
    _bossMonsterCreated = true;
    // The loop walks a list already taken out of _monsters, since OnMonsterDead() erases from that
    // one.
    for (BattleMonster* monster : std::exchange(_monsters, {})) {
        if (monster) monster->ForceDead();
    }
    // This only announces the boss; CreateStageBoss() runs on a message of its own.
    if (IsMode(Type_Stage::Normal)) SendMessage<Event_Battle_StageBossReady>();
}

void BattleMonstersController::CreateStageBoss() {
    if (_gameover) return;
    // A stage whose boss id has no row gets no boss, and nothing is logged.
    if (const auto* row = Table::Monster::TryGetEntity(_currentStageData->BossMonsterID())) {
        _spawns.Run(CreateBossMonster(*row, false));
    }
}

Task<> BattleMonstersController::SommonMonsters() {
    if (_gameover || !IsMode(Type_Stage::WorldBoss)) co_return;
    const auto& row = Table::Monster::GetEntity(_currentStageData->StageMonsterIDs().at(0));
    // Awaited one by one, so each minion is placed or given up before the next load begins.
    for (int i = 0; i < _currentStageData->MonsterSummonCount(); ++i) co_await CreateMonster(row, false, false);
}

// The row is held by reference across the wait, so it must outlive the load. A failure in placing
// is logged and goes no further, which lets SommonMonsters() carry on with the next minion.
Task<> BattleMonstersController::CreateMonster(const Table::Monster& row, bool force, bool isStatic) {
    if (_gameover) co_return;
    const auto record = std::make_shared<Data_Monster>(row, _currentStageData, false, IsMode(Type_Stage::Normal), -1);
    SceneObject* object = co_await _pool->Spawn(record->ResourceName());
    // The stage may have ended, or the boss been called, while the model loaded.
    if (_gameover || (_bossMonsterCreated && !force)) {
        _pool->Despawn(object);
        co_return;
    }

    try {
        if (!object) throw std::runtime_error("its model did not load");
        // The slot is taken after the load, so a model that failed leaves no gap in the row. The
        // first monster stands one spacing out, not at zero.
        const Vec3 position = isStatic ? Vec3::Forward() * (GameDefine::Event_MonsterSpawnSpace * ++_index)
                                       : GetSpawnPoint(false, IsMode(Type_Stage::WorldBoss));
        if (isStatic) object->SetRotation(Field::FacingHome);
        SendMessage<Event_Battle_MonsterCreated>(&Place(*object, record, position, isStatic));
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("CreateMonster id:{0} e:{1}", row.Index, failure.what()));
    }
}

Task<> BattleMonstersController::CreateBossMonster(const Table::Monster& row, bool isStatic) {
    if (_gameover) co_return;
    const bool normalStage = IsMode(Type_Stage::Normal);
    const auto record = std::make_shared<Data_Monster>(row, _currentStageData, true, normalStage,
                                                       _currentStageData->BossResourceIndex());
    // Done before the record reaches Place(), and in normal stages only.
    if (normalStage) SendMessage<Get_UserData>([&record](const auto& user) { ApplyBossArtifact(*record, *user); });

    SceneObject* object = co_await _pool->Spawn(record->ResourceName());
    if (!object) co_return;
    object->Name = "Boss";
    if (_gameover) {
        _pool->Despawn(object);
        co_return;
    }
    object->SetRotation(Field::FacingHome);
    // Stored before the message goes out. GetSpawnPoint() measures the minions' line from this
    // boss.
    _bossMonster = &Place(*object, record, GetSpawnPoint(true, false), isStatic);
    SendMessage<Event_Battle_StageBoss>(_bossMonster);
}

BattleMonster& BattleMonstersController::Place(SceneObject& object, const std::shared_ptr<Data_Monster>& record,
                                               Vec3 position, bool isStatic) {
    auto& monster = *Handle<BattleMonster>(object.GetComponent<BattleMonster>());
    monster.Set(record, record->IsBoss(), *_pool, *HeroController, position, isStatic);
    monster.SetScale(record->Scale());
    _monsters.emplace_back(&monster);
    return monster;
}

Vec3 BattleMonstersController::GetSpawnPoint(bool boss, bool bossFront) const {
    if (boss) return BossPoint;
    if (bossFront) {
        // Needs a boss on the field. With the boss at z 10 the line lies at z 0.
        return {Random::Range(-MinionReach, MinionReach), 0, _bossMonster->Object().Position().z - MinionReach};
    }
    const Vec3 hero = HeroController->Object().Position();
    for (int i = 0; i < SpawnTries; ++i) {
        const Vec3 point = PointOnArenaEdge();
        // The larger of the two axis distances counts: a hero at {8, 0, 0} and a point at {3, 0,
        // 10} are 10 apart.
        const float gap = std::max(std::abs(hero.x - point.x), std::abs(hero.z - point.z));
        if (gap >= GameDefine::Battle_MonsterSpawnCheckRange) return point;
    }
    // After SpawnTries misses a default point is used, without the distance check.
    return {};
}

IBattleTarget* BattleMonstersController::GetEnemy(Vec3 position) {
    // Against the world boss the minions come first, and all attackers may share one.
    const bool worldBoss = IsMode(Type_Stage::WorldBoss);
    Field::Nearest preferred(position);
    Field::Nearest any(position);
    for (BattleMonster* monster : _monsters) {
        if (!IsAlive(monster)) continue;
        any.Offer(*monster);
        if (worldBoss ? !monster->IsBoss() : !monster->IsTargeted()) preferred.Offer(*monster);
    }
    // With nobody preferred, the nearest living monster is taken: the boss once no minion is left,
    // or in other modes one that is already targeted.
    auto* found = static_cast<BattleMonster*>(preferred.Found() ? preferred.Found() : any.Found());
    // The mark steers the next call to another monster.
    if (found && !worldBoss) found->SetTarget(true);
    return found;
}

// Unlike the overload above, this marks no monster as targeted.
IBattleTarget* BattleMonstersController::GetEnemy(Vec3 position, float sqrArea) {
    return Field::AnyOf(Field::Within(_monsters, position, sqrArea));
}

// Looks at the front only: a dead monster there gives null even if others live.
BattleMonster* BattleMonstersController::GetFirstMonster() const {
    return !_monsters.empty() && IsAlive(_monsters.front()) ? _monsters.front().Get() : nullptr;
}

// False for every mode until a stage has been set.
bool BattleMonstersController::IsMode(Type_Stage type) const {
    return _currentStageData && _currentStageData->StageType() == type;
}
