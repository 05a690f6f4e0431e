/*
 * Follows a stage from its first kill to the call of its boss. The progress bar turns kills into a
 * share of the stage's target and sends Event_Battle_BossFightReady once it is full. The boss
 * button answers that message by unlocking and pulsing, and Call_Battle_Boss withdraws it again.
 * The parts share no fields and meet only through messages.
 */
#include "ui/hud/stage/UIBattleStageProgress.h"

#include "battle/StageKinds.h"
#include "rules/Data_Stage.h"
#include "ui/base/Tweens.h"

using enum MessageID;

namespace {

constexpr float PointSeconds = 3;
constexpr float PulseScale = 1.2f;
constexpr float PulseSeconds = 0.5f;

}  // namespace

void UIBattleStageProgress::AddMessageListener() {
    AddListener<Event_Battle_Reset>([this] {
        // Nothing else zeroes the kill count; OnReady sets only the total.
        _monsterTotalCount = _monsterKillCount = 0;
        _slider->SetValue(0);
    });
    AddListener<Event_Battle_Ready>(&UIBattleStageProgress::OnReady);
    AddListener<Event_Battle_MonsterDead>(&UIBattleStageProgress::CountKill);
    AddListener<Call_Battle_Boss>([this] {
        if (ActiveSelf(this)) HidePoint();
    });
    AddListener<Call_Battle_ShowBossAttackPoint>(&UIBattleStageProgress::ShowPoint);
}

void UIBattleStageProgress::OnReady(const std::shared_ptr<Data_Stage>& stage) {
    ::SetActive(_autoButton, true);
    _stageName->SetText(stage->StageName());
    // Relies on the order of Type_Stage: Dungeon and all values after it hide the bar, which also
    // makes CountKill and ShowPoint ignore their messages.
    if (stage->StageType() >= Type_Stage::Dungeon) return SetActive(false);
    ::SetActive(_mark, true);
    _monsterTotalCount = stage->NextKillCount();
    _slider->SetValue(0);
    SetActive(true);
}

void UIBattleStageProgress::CountKill() {
    // Between a reset and the next stage there is nothing to count toward.
    if (!ActiveSelf(this) || _monsterTotalCount <= 0) return;
    ++_monsterKillCount;
    // A full bar has already made its announcement. With a total of 20, the 5th kill shows 0.25,
    // the 20th announces the boss, and the 21st stops here.
    if (_slider->Value() >= 1) return;
    _slider->SetValue(static_cast<float>(_monsterKillCount) / static_cast<float>(_monsterTotalCount));
    if (_slider->Value() < 1) return;
    SendMessage<Event_Battle_BossFightReady>();
    ::SetActive(_mark, false);
}

void UIBattleStageProgress::ShowPoint() {
    // A repeated request while the point is visible does not extend its time.
    if (!ActiveSelf(this) || ActiveSelf(_point)) return;
    ::SetActive(_point, true);
    _pointTween = Tween::DelayedCall(*this, PointSeconds, [this] { ::SetActive(_point, false); });
}

void UIBattleStageProgress::HidePoint() {
    ::SetActive(_point, false);
    // Otherwise the old delayed call could cut short a point shown again within those 3 seconds.
    _pointTween.Kill();
}

void UIBattleStageBossCall::AddMessageListener() {
    AddListener<Event_Battle_Ready>([this](const auto& stage) {
        // Must come before the assignment below, since it sets _callable to false.
        Withdraw();
        _callable = stage->StageType() != Type_Stage::Grade && !IsGatheringMode(stage->StageType());
        ::SetActive(_lock, _callable);
        // Where the boss is never called, neither locked nor open, a grey button would only puzzle.
        SetActive(_callable);
    });
    AddListener<Event_Battle_BossFightReady>(&UIBattleStageBossCall::Offer);
    AddListener<Call_Battle_Boss>([this] {
        Withdraw();
        ::SetActive(_lock, false);
    });
}

// With auto-fight on, the battle's call arrives before the announcement that caused it.
void UIBattleStageBossCall::Offer() {
    // In that case Withdraw has already run, and going on would offer a boss that has been called.
    if (!_callable) return;
    SetButtonInteractable(true);
    ::SetActive(_lock, false);
    // Loops without end until Withdraw kills it.
    ScaleTo(this, PulseScale, PulseSeconds).SetLoops(-1, true);
}

void UIBattleStageBossCall::Withdraw() {
    _callable = false;
    SetButtonInteractable(false);
    KillTweens(this);
    // The pulse may be stopped anywhere between 1 and PulseScale, so the size is restored by hand.
    setScale(1);
}

void UIBattleBossAutoFight::AddMessageListener() {
    AddListener<Event_Battle_Ready>([this](const auto& stage) {
        SetActive(stage->StageType() != Type_Stage::Grade && stage->StageType() != Type_Stage::Dungeon);
    });
    AddListener<Event_Battle_BossAutoFight>([this](bool on) { ::SetActive(_enableImage, on); });
}
