/*
 * Turns a monster's rolled loot into pick-ups thrown on the field, and empties the field when the
 * stage ends. DropLoot copies the items and hands them to Throw, which waits for the pool to spawn
 * each object, lists it in _loots and throws it along an arc from MakeArc. Event_Battle_Ready sets
 * up each stage: it records the stage kind that shapes the arcs and clears _gameOver, the flag
 * that blocks drops once a stage is over.
 */
#include "battle/loot/BattleLootController.h"

#include <algorithm>

#include "battle/Field.h"
#include "battle/StageKinds.h"
#include "battle/monster/BattleMonster.h"
#include "engine/Guarded.h"
#include "frame/define/GameDefine.h"
#include "player/Data_User.h"
#include "rules/Data_Stage.h"
#include "rules/Item.h"

using enum MessageID;

namespace {

constexpr BattleLootController::PickUpAsset PickUps[]{
    {Type_Item::Gold, "Loot_Gold"},
    {Type_Item::Diamond, "Loot_Dia"},
    {Type_Item::Exp, "Loot_Exp"},
    {Type_Item::Equipment, "Loot_Equipment"},
    {Type_Item::UpgradeStone, "Loot_UpgradeStone"},
    {Type_Item::Ticket_Gold, "Loot_Key1"},
    {Type_Item::Ticket_Dice, "Loot_Key3"},
    {Type_Item::Ticket_UpgradeStone, "Loot_Key2"},
    {Type_Item::Dice, "Loot_Dice"},
    {Type_Item::Ticket_DarkArmory, "Loot_Key4"},
    {Type_Item::Anvil, "Loot_Anvil"},
    {Type_Item::AwakeningStone, "Loot_AwakeningStone"},
    {Type_Item::Meat, "Loot_Meat"},
    {Type_Item::Ticket_Meat, "Loot_Key4"},
    {Type_Item::Event_Pumpkin, "Loot_Pumpkin"},
};

constexpr float RestHeight = 0.05f;
constexpr float EquipmentRestHeight = 0.5f;

// The arc starts at this height above the monster. The reach is the largest offset on x and on z,
// so the landing area is a square, and a reach of 2 can end about 2.8 away in a corner.
struct ScatterSize {
    float height;
    float reach;
};
constexpr ScatterSize AroundMonster{1.5f, 2};
constexpr ScatterSize AcrossArmory{6.5f, 20};

// With a reach of 2 the roll runs from 0 to 4, and the result from -2 to 2.
float Spread(float reach) { return Random::Range(0.0f, 2 * reach) - reach; }

/// Two quick hops to anywhere within reach.
BattleLoot::Arc Scatter(Vec3 from, ScatterSize size) {
    return {.origin = from + Vec3::Up() * size.height,
            .target = from + Vec3{Spread(size.reach), 0, Spread(size.reach)},
            .duration = Random::Range(0.2f, 0.3f),
            .jumpPower = 1,
            .numJumps = 2};
}

/// Three long bounces from a boss's jaws across the ground before it.
BattleLoot::Arc Spew(Vec3 from) {
    const float x = Spread(15);
    const float z = -Random::Range(10.0f, 27.0f);
    return {.origin = from + Vec3{0, 8, -6},
            .target = from + Vec3{x, 0, z + static_cast<float>(Random::Range(0, 4) - 2)},
            .duration = Random::Range(0.6f, 1.0f),
            .jumpPower = 3,
            .numJumps = 3};
}

}  // namespace

std::span<const BattleLootController::PickUpAsset> BattleLootController::PickUpAssets() { return PickUps; }

void BattleLootController::AddMessageListener() {
    AddListener<Event_Battle_Ready>([this](const auto& stage) {
        _gameOver = false;
        _currentStageType = stage->StageType();
    });
    AddListener<Call_Battle_DropLoot>([this](const Handle<BattleMonster>& monster) { DropLoot(*monster); });
    AddListener<Event_Battle_StageOver>(&BattleLootController::StageOver);
    AddListener<Event_Battle_Reset>(&BattleLootController::CollectAtOnce);
}

// The roll and the place are copied now: the next hit refills the rolled list, and the monster is about to be pooled.
void BattleLootController::DropLoot(BattleMonster& monster) {
    if (!monster.LootData() || _gameOver) return;
    std::vector<Item> items;
    for (const auto& item : monster.LootData()->GetItems()) items.push_back(*item);
    if (DropsPumpkins()) items.emplace_back(Type_Item::Event_Pumpkin, 0, GameDefine::Event_PumpkinStageAmount);
    Run(Throw(std::move(items), Field::Flat(Field::PositionOf(monster)), monster.IsBoss()));
}

bool BattleLootController::DropsPumpkins() {
    // With no answer the last known state stands, which is off at first.
    _eventReward = Ask<Get_Event_Halloween_Enable>().value_or(_eventReward);
    if (!_eventReward || _currentStageType != Type_Stage::Normal) return false;
    const auto user = Ask<Get_UserData>().value_or(nullptr);
    return !user || user->Event_DayPunkinCount() < GameDefine::MaxEvent_PumpkinCount;
}

Task<> BattleLootController::Throw(std::vector<Item> items, Vec3 from, bool fromBoss) {
    for (const Item& item : items) {
        const auto* asset = std::ranges::find(PickUps, item.Type(), &PickUpAsset::kind);
        if (asset == std::end(PickUps)) continue;
        SceneObject* object = co_await _pool->Spawn(asset->address);
        // The stage may have ended while the object was loading. The object then goes back and the
        // remaining items are not thrown.
        if (_gameOver) {
            _pool->Despawn(object);
            co_return;
        }
        if (!object) continue;
        Guarded([&] {
            SceneObject& hero = _currentStageType == Type_Stage::Event ? *EventHeroController : *NormalHeroController;
            // Listed before it is thrown, so a stage end reaches it even in mid-air.
            const auto& loot = _loots.emplace_back(object->GetComponent<BattleLoot>());
            loot->Drop(*this, item, MakeArc(from, fromBoss, item.Type()), hero);
        });
    }
}

BattleLoot::Arc BattleLootController::MakeArc(Vec3 from, bool fromBoss, Type_Item kind) const {
    // In the world boss stage the boss spews its loot while other monsters scatter theirs; in the
    // dragon's nest all loot is spewn.
    const bool spewn =
        _currentStageType == Type_Stage::DragonNest || (_currentStageType == Type_Stage::WorldBoss && fromBoss);
    const ScatterSize size = _currentStageType == Type_Stage::DarkArmory ? AcrossArmory : AroundMonster;
    BattleLoot::Arc arc = spewn ? Spew(from) : Scatter(from, size);
    // Replaces the height taken from the monster's position, so a pick-up rests at the height for
    // its kind.
    arc.target.y = kind == Type_Item::Equipment ? EquipmentRestHeight : RestHeight;
    // In boss modes loot rests where it lands until StageOver sends it flying.
    arc.getMove = !IsBossMode(_currentStageType);
    return arc;
}

void BattleLootController::Despawn(BattleLoot& loot) {
    std::erase(_loots, &loot);
    _pool->Despawn(&loot.Object());
}

void BattleLootController::StageOver() {
    // Set first, so that a Throw still waiting for its object stops when it resumes.
    _gameOver = true;
    if (!IsBossMode(_currentStageType)) return CollectAtOnce();
    // This walks the live list, so ForceRemove(true) must not reach Despawn before it returns.
    for (const auto& loot : _loots) loot->ForceRemove(true);
}

void BattleLootController::CollectAtOnce() {
    // The list is emptied before the walk, because a Despawn called during ForceRemove would
    // otherwise erase from the vector being iterated.
    for (const auto& loot : std::exchange(_loots, {})) loot->ForceRemove(false);
    _pool->Clear();
}
