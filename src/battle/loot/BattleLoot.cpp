/*
 * Throws a dropped item to the ground, lets it rest, flies it to the hero and credits it. Drop,
 * Land, FlyToHero and GetAndRemove follow one another through tween callbacks, and ForceRemove
 * cuts in at any point. The flag _get is shared by these paths, so an item is credited once per
 * drop. Drop clears what the last use left behind, so the object can be used again.
 */
#include "battle/loot/BattleLoot.h"

#include <fmt/format.h>

#include "battle/Feedback.h"
#include "battle/Field.h"
#include "battle/loot/BattleLootController.h"
#include "engine/Drawables.h"
#include "engine/Numbers.h"
#include "frame/ResourceLoad.h"
#include "rules/Item.h"
#include "tables/Equipment.h"

namespace {

// BeamOf returns indexes from 0 to 3, so this must stay at 4 or more.
constexpr int BeamCount = 4;
constexpr float RingScale = 20;
constexpr float MaxThrowDelay = 0.2f;
constexpr float RestSeconds = 1;
constexpr float EquipmentRestSeconds = 1.5f;
constexpr float FlightSeconds = 0.2f;
constexpr float MaxCollectDelay = 1;

// Unique gives 0, which is Loot_Beam1; a grade not named here gives 3, which is Loot_Beam4.
int BeamOf(Type_EquipmentGrade grade) {
    switch (grade) {
        case Type_EquipmentGrade::Unique: return 0;
        case Type_EquipmentGrade::Epic: return 1;
        case Type_EquipmentGrade::Legend: return 2;
        default: return 3;
    }
}

}  // namespace

// The shadow is no child of Root, so it stays on the ground while Root jumps. Loot made without
// beams can't take equipment, because Land looks its beam up with at(), which throws on an empty
// list.
BattleLoot::BattleLoot(SceneObject& object, bool withBeams)
    : Root(object.AddChild("Root")), Shadow(object.AddChild("Shadow")), ItemRoot(Root.AddChild("ItemRoot")) {
    Root.AddComponent<Visual>(object.Name);
    Shadow.AddComponent<Visual>("Loot_Shadow");
    for (int number = 1; withBeams && number <= BeamCount; ++number) {
        SceneObject& beam = Root.AddChild(fmt::format("Loot_Beam{}", number), false);
        beam.AddComponent<Visual>(beam.Name);
        GradeBeams.push_back(&beam);
    }
}

void BattleLoot::Drop(BattleLootController& lootController, const Item& item, const Arc& arc,
                      SceneObject& heroTransform) {
    _heroTransform = &heroTransform;
    _lootController = &lootController;
    // The loot keeps its own copy, since it is credited long after this call.
    _item = item.Copy();
    _get = false;
    HideBeams();
    for (SceneObject* model : ItemRoot.Children()) ResourceLoad::ReleaseInstance(model);
    // The load runs beside the throw, so the model may appear in mid-air.
    if (item.Type() == Type_Item::Equipment) StartRoutine(LoadEquipment(item.ID()));

    Shadow.SetActive(true);
    Shadow.SetPosition(Field::Flat(arc.origin));
    Root.SetPosition(arc.origin);
    // One delay for both tweens keeps the shadow below the item, while several drops don't all
    // start together.
    const float delay = Random::Range(0.0f, MaxThrowDelay);
    Tween::Move(Shadow, Field::Flat(arc.target), arc.duration).SetEase(Ease::Linear).SetDelay(delay);
    Tween::Jump(Root, arc.target, arc.jumpPower, arc.numJumps, arc.duration)
        .SetDelay(delay)
        .OnComplete([this, getMove = arc.getMove] { Land(getMove); });
}

Task<> BattleLoot::LoadEquipment(int id) {
    const auto& row = Table::Equipment::GetEntity(id);
    SceneObject* model = co_await ResourceLoad::GetObject(row.resource_name);
    if (!model) co_return;
    if (row.type == ToIndex(Type_Equipment::Ring)) model->LocalScale = Vec3::One() * RingScale;
    model->SetParent(ItemRoot);
}

void BattleLoot::Land(bool getMove) {
    const bool equipment = _item->Type() == Type_Item::Equipment;
    if (equipment) GradeBeams.at(BeamOf(_item->EquipmentGrade()))->SetActive(true);
    // Without getMove the item lies there until ForceRemove collects it.
    if (!getMove) return;
    // The rest counts real time, and ends on the ground also while the game stands still; only the flight waits.
    _delayTween = Tween::DelayedCall(*this, equipment ? EquipmentRestSeconds : RestSeconds, [this] {
                      LiftOff();
                      FlyToHero(0);
                  }).SetRealtime();
}

// The goal is the hero's position at the time of this call; the flight doesn't follow later
// movement. Beam and shadow are put away when the flight starts, so they stay visible during the
// delay.
void BattleLoot::FlyToHero(float delay) {
    Tween::Move(Root, _heroTransform->Position() + Vec3::Up(), FlightSeconds)
        .SetEase(Ease::Linear)
        .SetDelay(delay)
        .OnStart([this] { LiftOff(); })
        .OnComplete([this] { GetAndRemove(); });
}

void BattleLoot::LiftOff() {
    HideBeams();
    Shadow.SetActive(false);
}

void BattleLoot::GetAndRemove() {
    StopTweens();
    if (Credit()) Feedback::PlayFxAbove(Feedback::Fx_Pickup, Root, 0);
    // Last, because the controller may hand the object out again after this.
    _lootController->Despawn(*this);
}

// Stopping the tweens first keeps a pending landing or flight from finishing as well. With action
// the item flies off after up to a second, so that many don't arrive together. Without it the item
// is credited at once, with no flight or effect, and Despawn isn't called.
void BattleLoot::ForceRemove(bool action) {
    StopTweens();
    if (_get) return;
    if (!_item) return Log::Warning("ForceRemove ITEM NULL");
    if (action) return FlyToHero(Random::Range(0.0f, MaxCollectDelay));
    Credit();
}

void BattleLoot::HideBeams() {
    for (SceneObject* beam : GradeBeams) beam->SetActive(false);
}

void BattleLoot::StopTweens() {
    Tween::KillAll(Root);
    Tween::KillAll(Shadow);
    // This tween is bound to the loot itself, so killing those of Root and Shadow doesn't reach
    // it.
    _delayTween.Kill();
}

bool BattleLoot::Credit() {
    // The first call finds false and sends the message; a second finds true and sends nothing.
    if (std::exchange(_get, true)) return false;
    MessageManager::SendMessage<MessageID::Event_Battle_LootItemGet>(_item);
    return true;
}
