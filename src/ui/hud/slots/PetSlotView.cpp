/*
 * Keeps the look of one pet slot in step with the pet data it holds. Two separate countdowns run
 * here, one on the cooldown gauge and one on the respawn gauge, so stopping one leaves the other
 * running.
 */
#include "ui/hud/slots/PetSlotView.h"

#include "battle/pet/BattlePet.h"
#include "rules/Data_Pet.h"
#include "ui/base/Screen.h"
#include "ui/hud/slots/Countdown.h"

namespace {

constexpr Color EmptyColor{0.2156f, 0.298f, 0.396f, 1};

}  // namespace

// Compares the pet data, not the battle object; an empty slot matches nothing, not even null.
bool PetSlotView::Holds(const BattlePet* pet) const { return _petData && pet && pet->PetData() == _petData; }

void PetSlotView::Show(std::shared_ptr<Data_Pet> pet) {
    _petData = std::move(pet);
    ClearCountdown(*_coolTime, *_coolTimeValue);
    ::SetActive(_empty, !_petData);
    ::SetActive(_petInfo, _petData != nullptr);
    _background->SetColor(_petData ? ToGradeColor(_petData->Grade()) : EmptyColor);
    if (_petData) ResourceLoad::SetSprite(_icon, _petData->IconName());
}

void PetSlotView::ShowSkillUse(const std::shared_ptr<Data_Pet>& caster) {
    if (!_petData || caster != _petData) return;
    const float seconds = _petData->PetSkill()->Cooltime();
    if (seconds > 0)
        RunCountdown(*_coolTime, *_coolTimeValue, seconds).OnComplete([this] { _coolTimeValue->SetText(""); });
}

void PetSlotView::ShowDead(bool dead) {
    ::SetActive(_dead, dead);
    if (!dead) return;
    KillTweens(_coolTime);
    ::SetActive(_coolTime, false);
}

Tween PetSlotView::StartRespawn() { return RunCountdown(*_spawnTime, *_spawnTimeValue, GameDefine::PetRespawnSeconds); }

void PetSlotView::StopRespawn() {
    // Clearing empties the gauge but leaves it active, so it is hidden separately.
    ClearCountdown(*_spawnTime, *_spawnTimeValue);
    ::SetActive(_spawnTime, false);
}

void PetSlotView::CleanUp() {
    ShowDead(false);
    // ShowDead(false) returns before it touches the cooldown, so that is cleared here.
    ClearCountdown(*_coolTime, *_coolTimeValue);
    StopRespawn();
}
