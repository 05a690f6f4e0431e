/*
 * Puts the pets of both sides on the field: the player's in every mode, the opponent's in duels.
 * BattlePetSquad does the loading and bookkeeping and calls Deploy() and Dismiss() here for what
 * differs by side. Event_Battle_Ready must come before Event_Battle_Start, because it sets the
 * mode or the opponent that the start reads.
 */
#include "battle/pet/BattlePetController.h"

#include <array>

#include "battle/Field.h"
#include "battle/StageKinds.h"
#include "battle/pet/BattlePet.h"
#include "engine/Tween.h"
#include "frame/define/ConstantSets.h"
#include "frame/define/GameDefine.h"
#include "player/Data_User.h"
#include "rules/Data_StageModes.h"
#include "rules/GameFormula.h"

using enum MessageID;

namespace {

constexpr float LingerSeconds = 0.3f;

// Where the pets of a duel stand, by slot.
constexpr std::array<float, GameDefine::MaxPetSlots> MyDuelX{-5, 4, 5};
constexpr std::array<float, GameDefine::MaxPetSlots> OtherDuelX{-5, -4, 5};

// Before a boss the pets stand on the hero's line, in a stretch to the left or the right.
constexpr int LeftFlankPercent = 50;
constexpr float FlankWidth = 6;
constexpr float LeftFlankX = -9;
constexpr float RightFlankXAtStart = 3;
constexpr float RightFlankXAtBossCall = 6;

// The left stretch covers x from -9 to -3; the right one covers 3 to 9 at the start and 6 to 12 at
// the boss call.
Vec3 PointOnFlank(float rightFlankX) {
    const float from = GameFormula::CheckPercent(LeftFlankPercent) ? LeftFlankX : rightFlankX;
    return {from + Random::Range(0.0f, FlankWidth), 0, Field::HomeLineZ};
}

}  // namespace

void BattlePetController::AwakeImpl() {
    SendMessage<Get_UserData>([this](const auto& user) { _userData = user; });
}

void BattlePetController::AddMessageListener() {
    // Keeps the base's handlers for the end of a stage, a pet's death and the start of a duel.
    BattlePetSquad::AddMessageListener();
    AddListener<Event_Battle_Ready>([this](const auto& stage) { _currentStageType = stage->StageType(); });
    AddListener<Event_Battle_Start>([this] {
        _group = IsPvP() ? GameDefine::PvP_SkillGroupIndex : _userData->CurrentSkillGroup();
        BattleStart(_group);
    });
    AddListener<Event_Battle_StageBossReady>([this] {
        for (BattlePet* pet : Pets) pet->Object().SetPosition(PointOnFlank(RightFlankXAtBossCall));
    });
    AddListener<Event_BattleSkill_ChangeGroup>(&BattlePetController::OnGroupChanged);
    AddListener<Call_Pet_CreatePet>([this](const auto& record) {
        // NoSlot is -1, which MyDuelX.at() would reject by throwing, so a duel must not get this
        // far.
        if (record && !IsPvP()) _creations.Run(CreatePet(record, NoSlot));
    });
    AddListener<Call_Pet_Remove>(&BattlePetSquad::RemovePet);
}

// The first stage announces its group while that group's pets are loading; only a real change stops them.
void BattlePetController::OnGroupChanged(int group) {
    // exchange() returns the old group: going from 1 to 1 lets the loads run on, from 1 to 2 drops
    // them. Pets already on the field leave in both cases.
    if (std::exchange(_group, group) != group) CancelCreations();
    ResetPets();
}

void BattlePetController::Deploy(BattlePet& pet, const std::shared_ptr<Data_Pet>& record, int index) {
    pet.Set(record, IsPvP() ? *OtherHeroController : *MonsterController, Type_Area::Ally, Type_Area::Enemy);
    pet.Object().Name = "MYPet";
    pet.Object().SetPosition(StartPosition(index));
    // In a duel the pet is left waiting here; CreatePet() starts it if the duel has already begun.
    if (!IsPvP()) pet.StartBattle();
}

Vec3 BattlePetController::StartPosition(int index) const {
    if (StartsWithBoss(_currentStageType)) return PointOnFlank(RightFlankXAtStart);
    if (_currentStageType == Type_Stage::Event) return EventHeroController->Position();
    return IsPvP() ? Vec3{MyDuelX.at(index), 0, Field::HomeLineZ} : Vec3{};
}

void BattlePetController::Dismiss(SceneObject& pet) {
    // A handle is kept rather than a reference, since the object may be gone before the delay
    // ends. The timer belongs to the controller, not to the pet.
    Tween::DelayedCall(*this, LingerSeconds, [object = Handle<SceneObject>(&pet)] {
        if (object) object->Destroy();
    });
}

void BattlePetController_Other::AddMessageListener() {
    BattlePetSquad::AddMessageListener();
    AddListener<Event_Battle_Ready>([this](const auto& stage) {
        const auto* duel = dynamic_cast<const Data_StagePvP*>(stage.get());
        // Any other mode clears the opponent, so the start below makes no pets.
        _userData = duel ? duel->OtherUserData() : nullptr;
    });
    AddListener<Event_Battle_Start>([this] {
        if (_userData) BattleStart(GameDefine::PvP_SkillGroupIndex);
    });
}

void BattlePetController_Other::Deploy(BattlePet& pet, const std::shared_ptr<Data_Pet>& record, int index) {
    // The two sides are swapped compared with the player's pets.
    pet.Set(record, *HeroController, Type_Area::Enemy, Type_Area::Ally);
    pet.Object().Name = "OtherPet";
    pet.Object().SetPosition({OtherDuelX.at(index), 0, Field::FarLineZ});
    pet.Object().SetRotation(Field::FacingHome);
}

// Nothing lingers on this side: the object goes at once.
void BattlePetController_Other::Dismiss(SceneObject& pet) { pet.Destroy(); }
