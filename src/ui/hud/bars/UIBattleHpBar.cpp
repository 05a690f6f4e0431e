/*
 * Keeps HP bars over the fighters, and one for a boss. UIHpBarController spawns a pooled bar for
 * each monster or pet announced, and Set binds it to its actor. From then on Update requests
 * polishes, in which the bar reads the HP and projects the actor's position onto the screen. The
 * bar returns to the pool when its actor dies or is gone, or when the controller clears the field.
 * The hero bars instead choose their target when a stage is ready and get their HP from messages.
 */
#include "ui/hud/bars/UIBattleHpBar.h"

#include "battle/BattleWorld.h"
#include "battle/StageKinds.h"
#include "battle/monster/BattleMonster.h"
#include "battle/pet/BattlePet.h"
#include "rules/Data_Stage.h"
#include "view/Lens.h"

using enum MessageID;

namespace {

constexpr float MonsterBarHeight = 4.5f;
constexpr float PetBarHeight = 4.7f;
constexpr float HeroBarHeight = 4;

float Share(const BigInt& hp, double maxHP) { return static_cast<float>(hp.ToDouble() / maxHP); }

}  // namespace

void UIBattleHpBar::Follow(SceneObject* target, float height) {
    _target = target;
    _height = height;
    polish();
}

void UIBattleHpBar::updatePolish() {
    const Camera* camera = BattleWorld::Current().camera;
    const QSizeF screen = parentItem()->size();
    const auto seen = camera && _target ? ProjectToScreen(*camera, _target->Position() + Vec3::Up() * _height,
                                                          static_cast<float>(screen.width() / screen.height()))
                                        : std::nullopt;
    setOpacity(seen ? 1 : 0);
    // The projected point is a share of the screen: at x 0.5 in a parent 1080 wide, a bar 200 wide
    // starts at 440. Its bottom edge sits on the point.
    if (seen) setPosition({seen->x * screen.width() - width() / 2, seen->y * screen.height() - height()});
}

void UIBattleHpBar_Actor::Bind(IBattleTarget& actor, float height, UISpawnPool& pool) {
    _actor = &actor;
    _pool = &pool;
    // A pooled bar may still show its last actor's HP, so it starts full until the next polish
    // reads the real share.
    _slider->SetValue(1);
    Follow(&actor.GetTransform(), height);
}

void UIBattleHpBar_Actor::ReleaseFor(const IBattleTarget* dead) {
    // Without the null test, an empty handle would match a bar that has no actor and release it
    // again.
    if (dead && dead == _actor.Get()) Release();
}

void UIBattleHpBar_Actor::updatePolish() {
    if (_actor) _slider->SetValue(HpRate());
    UIBattleHpBar::updatePolish();
}

// An actor that is taken off the field announces no death.
void UIBattleHpBar_Actor::Update() { IsAlive(_actor) ? polish() : Release(); }

void UIBattleHpBar_Actor::Release() {
    // Dropped before the bar goes back, so that a polish or a death message no longer reaches this
    // actor through a pooled bar.
    _actor = nullptr;
    if (_pool) _pool->Despawn(this);
}

void UIBattleHpBar_Monster::Set(BattleMonster& monster, UISpawnPool& pool) {
    _monster = &monster;
    Bind(monster, MonsterBarHeight, pool);
}

void UIBattleHpBar_Monster::AddMessageListener() {
    AddListener<Event_Battle_MonsterDead>([this](const Handle<BattleMonster>& dead) { ReleaseFor(dead.Get()); });
}

float UIBattleHpBar_Monster::HpRate() const { return Share(_monster->CurrentHP(), _monster->MaxHP().ToDouble()); }

void UIBattleHpBar_Pet::Set(BattlePet& pet, UISpawnPool& pool) {
    _pet = &pet;
    Write_ally(pet.GetAreaType() == Type_Area::Ally);
    Bind(pet, PetBarHeight, pool);
}

void UIBattleHpBar_Pet::AddMessageListener() {
    AddListener<Event_Battle_PetDead>([this](const Handle<BattlePet>& dead) { ReleaseFor(dead.Get()); });
}

float UIBattleHpBar_Pet::HpRate() const { return Share(_pet->CurrentHP(), _pet->MaxHP().ToDouble()); }

void UIBattleHpBar_Hero::AddMessageListener() {
    AddListener<Event_Battle_Ready>([this](const auto& stage) {
        const BattleWorld& world = BattleWorld::Current();
        Follow(stage->StageType() == Type_Stage::Event ? world.eventHero : world.hero, HeroBarHeight);
    });
    AddListener<Event_Battle_UpdateHpRate>([this](float rate) { _slider->SetValue(rate); });
}

void UIBattleHpBar_OtherHero::AddMessageListener() {
    AddListener<Event_Battle_Ready>([this](const auto& stage) {
        const bool duel = stage->StageType() == Type_Stage::PvP;
        Follow(duel ? BattleWorld::Current().otherHero.Get() : nullptr, HeroBarHeight);
        SetActive(duel);
    });
    AddListener<Event_Battle_UpdateOtherHpRate>([this](float rate) { _slider->SetValue(rate); });
}

// Both arguments are taken by value, because the coroutine can outlive the call that started it.
template <class HpBar, class Actor>
Task<> UIHpBarController::CreateBar(std::string address, Handle<Actor> actor) {
    auto* bar = qobject_cast<HpBar*>(co_await _pool.Spawn(std::move(address)));
    if (!bar) co_return;
    // The actor can die or leave during the wait for the spawn, before the bar is bound and could
    // hear of it. Such a bar goes straight back to the pool.
    if (IsAlive(actor.Get())) co_return bar->Set(*actor, _pool);
    _pool.Despawn(bar);
}

void UIHpBarController::AddMessageListener() {
    // The bars go back to the pool to serve the next wave, rather than a layout being made and destroyed for each
    // monster of a long session.
    const auto clear = [this] {
        // Cancelled first, as a spawn that finished after DespawnAll would put a bar on the
        // cleared field.
        _spawns.CancelAll();
        _pool.DespawnAll();
    };
    AddListener<Event_Battle_Reset>(clear);
    AddListener<Call_Battle_RemoveAllPetCreateHpBar>(clear);
    AddListener<Call_Battle_Boss>(clear);
    AddListener<Event_Battle_MonsterCreated>([this](const Handle<BattleMonster>& monster) {
        _spawns.Run(CreateBar<UIBattleHpBar_Monster>("UIBattleMonsterHpBar", monster));
    });
    AddListener<Call_Battle_PetCreateHpBar>(
        [this](const Handle<BattlePet>& pet) { _spawns.Run(CreateBar<UIBattleHpBar_Pet>("UIBattlePetHpBar", pet)); });
}

void UIBattleBossHP::AddMessageListener() {
    AddListener<Event_Battle_Ready>([this](const auto& stage) {
        _currentStage = stage->StageType();
        SetActive(false);
    });
    AddListener<Event_Battle_StageBoss>([this](const Handle<BattleMonster>& boss) {
        if (IsBossMode(_currentStage)) return;
        _bossMonster = boss;
        // Read once, so the bar goes on measuring against the maximum the boss had when it
        // arrived.
        _maxBossMonsterHP = boss->MaxHP().ToDouble();
        _slider->SetValue(1);
        SetActive(true);
    });
}

void UIBattleBossHP::updatePolish() {
    if (_bossMonster) _slider->SetValue(Share(_bossMonster->CurrentHP(), _maxBossMonsterHP));
}
