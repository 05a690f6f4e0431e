/*
 * Drives the time bar from a single tween and sends Event_Battle_TimeOver when it runs out. Timed
 * modes start it as the stage gets ready, a normal stage only when its boss spawns. Killing the
 * tween ends the countdown without that message.
 */
#include "ui/hud/stage/UIBattleStageTimeProgress.h"

#include "battle/StageKinds.h"
#include "engine/Numbers.h"
#include "frame/format/Extension_Methods.h"
#include "rules/Data_Stage.h"

using enum MessageID;

void UIBattleStageTimeProgress::AddMessageListener() {
    AddListener<Event_Battle_Ready>(&UIBattleStageTimeProgress::OnReady);
    AddListener<Call_Battle_StageBossSpawn>([this] {
        if (!_currentStagetData || _currentStagetData->StageType() != Type_Stage::Normal) return;
        CountDown(_currentStagetData->BossAttackLimitSecond());
    });
    AddListener<Event_Battle_StageOver>([this] { _countdown.Kill(); });
}

void UIBattleStageTimeProgress::OnReady(const std::shared_ptr<Data_Stage>& stage) {
    // Comes before the early return, so that the last stage's limit cannot run out in an untimed
    // one.
    _countdown.Kill();
    _currentStagetData = stage;
    const Type_Stage mode = stage->StageType();
    setY(IsBossMode(mode) || mode == Type_Stage::Event ? -_dragonNestPosY : 0);
    if (mode < Type_Stage::Grade) return SetActive(false);
    CountDown(stage->PlayLimitSecond());
}

void UIBattleStageTimeProgress::CountDown(float seconds) {
    auto show = [this, seconds, shown = -1](float share) mutable {
        _slider->SetValue(share);
        // Rounded up, so that 59.4 seconds still reads as 60 and zero appears only at the end.
        const int left = CeilToInt(share * seconds);
        if (std::exchange(shown, left) != left) _timeLeft->SetText(ToTimeText(left));
    };
    SetActive(true);
    show(1);
    _countdown.Kill();
    _countdown = Tween::Value(*this, 1, 0, seconds, show).SetEase(Ease::Linear).OnComplete([this] {
        SendMessage<Event_Battle_TimeOver>();
    });
}
