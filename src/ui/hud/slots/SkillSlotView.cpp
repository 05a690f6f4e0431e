/*
 * Shows one skill slot as locked, empty or filled, and runs its cooldown. SkillReady starts the
 * countdown, whose end leads to Flash, and the end of the flash calls OnReady. StopFills breaks
 * that chain at either stage, so a reset slot does not report itself ready.
 */
#include "ui/hud/slots/SkillSlotView.h"

#include "frame/define/ConstantSets.h"
#include "rules/Data_Skill.h"
#include "ui/base/Screen.h"
#include "ui/hud/slots/Countdown.h"

bool SkillSlotView::IsArmed() const { return !_gameOver && _skillData && _skillData->Type() == Type_Skill::Active; }

bool SkillSlotView::Suits(Type_AttackerState heroState) const {
    if (heroState == Type_AttackerState::Dead || heroState == Type_AttackerState::Over) return false;
    // Needs a skill in the slot, so IsArmed has to be checked first.
    return heroState != Type_AttackerState::SpinAttackStart || _skillData->ID() != ID_Skill::A_Dash;
}

bool SkillSlotView::Show(int slotIndex, std::shared_ptr<Data_Skill> skill) {
    ::SetActive(_lock, false);
    ::SetActive(_empty, !skill);
    ::SetActive(_skillInfo, skill != nullptr);
    ::SetActive(_passive, slotIndex > GameDefine::MaxSkillActiveSlots);
    if (skill && skill == _skillData) return false;

    ResetData();
    _skillData = std::move(skill);
    if (_skillData) ResourceLoad::SetSprite(_skillIcon, _skillData->IconName());
    return true;
}

void SkillSlotView::ShowLocked(int slotIndex, int unlockLevel) {
    // Show marks the slot empty and hides the lock, so both are set again afterwards. A locked
    // slot thus does not count as empty.
    Show(slotIndex, nullptr);
    ::SetActive(_empty, false);
    ::SetActive(_lock, true);
    _lockLevel->SetText(Format("Lv {0}", unlockLevel));
}

void SkillSlotView::ResetData() {
    _skillData = nullptr;
    _gameOver = false;
    StopFills();
    ::SetActive(_cooltime, false);
}

void SkillSlotView::SkillReady(bool reset) {
    if (!_skillData) return;
    _gameOver = false;
    StopFills();
    // With zero seconds the countdown still completes, so the flash and OnReady follow as usual.
    RunCountdown(*_cooltime, *_cooltimeValue, reset ? 0 : _skillData->GetCoolTime()).OnComplete([this] { Flash(); });
}

void SkillSlotView::StopFills() {
    KillTweens(_cooltime);
    KillTweens(_ready);
    _ready->setOpacity(0);
}

void SkillSlotView::Flash() {
    ::SetActive(_cooltime, false);
    _ready->setOpacity(0.7);
    Fade(_ready, 0.8f, 0.1f).OnComplete([this] { Fade(_ready, 0, 0.2f).OnComplete(OnReady); });
}
