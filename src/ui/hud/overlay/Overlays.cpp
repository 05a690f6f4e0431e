/*
 * Runs the layers that lie over or switch the whole screen, each driven by messages. Sleep mode is
 * shared by two classes: one shows the cover, the other makes its contents transparent, and both
 * follow the same pair of messages. That is why a completed hold sends the message instead of just
 * removing the cover.
 */
#include "ui/hud/overlay/Overlays.h"

#include "engine/Time.h"
#include "rules/Data_Stage.h"
#include "ui/base/Tweens.h"

using enum MessageID;

namespace {

constexpr float WakeSeconds = 1;
constexpr float CoverFadeSeconds = 0.3f;
constexpr float CoverLingerSeconds = 0.1f;

}  // namespace

void UISleepMode::AwakeImpl() {
    _cover->OnPressed = [this] { SetHold(true); };
    _cover->OnReleased = [this](bool) { SetHold(false); };
}

void UISleepMode::AddMessageListener() {
    const auto sleep = [this](bool on) {
        // Ends the hold in both directions. On waking this stops the count, so Update does not go
        // on asking to wake.
        SetHold(false);
        ::SetActive(_cover, on);
    };
    AddListener<Call_SleepMode_On>([sleep] { sleep(true); });
    AddListener<Call_SleepMode_Off>([sleep] { sleep(false); });
}

// In real time, since a dialog behind the cover may have paused the game.
void UISleepMode::Update() {
    if (!_offCheck) return;
    _offCheckSecond += Time::UnscaledDeltaTime();
    // The bar fills with the hold: 0.25 s gives a quarter.
    _held->SetValue(_offCheckSecond / WakeSeconds);
    if (_offCheckSecond >= WakeSeconds) SendMessage<Call_SleepMode_Off>();
}

void UISleepMode::SetHold(bool held) {
    _offCheck = held;
    _offCheckSecond = 0;
    _held->SetValue(0);
}

void UICamera::AddMessageListener() {
    AddListener<Call_SleepMode_On>([this] { setOpacity(0); });
    AddListener<Call_SleepMode_Off>([this] { setOpacity(1); });
}

void UIStageLoading::AddMessageListener() {
    AddListener<Call_StageLoading_Show>(&UIStageLoading::Show);
    AddListener<Call_StageLoading_Hide>(&UIStageLoading::Hide);
}

void UIStageLoading::Show() {
    // A repeated call would drop the opacity to 0 again and bare the field for a moment.
    if (ActiveSelf(_loading)) return;
    ::SetActive(_inputLock, true);
    ::SetActive(_loading, true);
    _loading->setOpacity(0);
    Fade(_loading, 1, CoverFadeSeconds);
}

void UIStageLoading::Hide() {
    // Stops a fade-in that is still under way, which would work against the fade-out.
    KillTweens(_loading);
    // The end is announced 0.4 s after the call, 0.1 s of lingering and 0.3 s of fading. Input
    // stays locked until then.
    Fade(_loading, 0, CoverFadeSeconds).SetDelay(CoverLingerSeconds).OnComplete([this] {
        SendMessage<Call_StageLoading_Hide_End>();
        ::SetActive(_loading, false);
        ::SetActive(_inputLock, false);
    });
}

void UIRootController::AddMessageListener() {
    AddListener<Event_Battle_Reset>([this](const auto& stage) {
        const bool duel = stage->StageType() == Type_Stage::PvP;
        ::SetActive(_normal, !duel);
        ::SetActive(_pvp, duel);
    });
}
