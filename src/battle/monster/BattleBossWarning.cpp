/*
 * Plays the boss warning as a set of tweens that write into _look, and calls for the boss when the
 * closing fade ends. Stop kills the tweens and hides the banner, so a stage that ends or resets
 * during the warning gets no boss from it.
 */
#include "battle/monster/BattleBossWarning.h"

#include "engine/Tween.h"

using enum MessageID;

namespace {

constexpr float FadeSeconds = 0.2f;
constexpr float ShownSeconds = 1;
constexpr float BarTravel = 400;
constexpr float BarSeconds = 1.5f;
constexpr float DimGlow = 0.3f;
constexpr float TextOffscreen = 1000;
constexpr float TextSlideSeconds = 0.1f;

}  // namespace

void BattleBossWarning::AddMessageListener() {
    AddListener<Event_Battle_StageBossReady>(&BattleBossWarning::Play);
    AddListener<Event_Battle_StageOver>(&BattleBossWarning::Stop);
    AddListener<Event_Battle_Reset>(&BattleBossWarning::Stop);
}

void BattleBossWarning::Play() {
    // A repeated call restarts the banner instead of leaving two sets of tweens writing the same
    // fields.
    Stop();
    _look = {.visible = true, .textX = TextOffscreen};
    const auto tween = [this](float& value, float from, float to, float seconds) {
        return Tween::Value(*this, from, to, seconds, [&value](float now) { value = now; });
    };
    tween(_look.alpha, 0, 1, FadeSeconds);
    tween(_look.topX, 0, -BarTravel, BarSeconds).SetEase(Ease::Linear);
    tween(_look.bottomX, 0, BarTravel, BarSeconds).SetEase(Ease::Linear);
    tween(_look.glowAlpha, 1, DimGlow, FadeSeconds).SetLoops(-1, true);
    tween(_look.textX, TextOffscreen, 0, TextSlideSeconds);
    // The text creeps one pixel between 0.1 s and 0.9 s, then slides out by 1.0 s.
    tween(_look.textX, 0, 1, ShownSeconds - 2 * TextSlideSeconds).SetEase(Ease::Linear).SetDelay(TextSlideSeconds);
    tween(_look.textX, 1, -TextOffscreen, TextSlideSeconds).SetDelay(ShownSeconds - TextSlideSeconds);
    // Ends at 1.2 s, when Stop cuts the bars short about 320 pixels into their 400.
    tween(_look.alpha, 1, 0, FadeSeconds).SetDelay(ShownSeconds).OnComplete([this] {
        Stop();
        SendMessage<Call_Battle_StageBossSpawn>();
    });
}

void BattleBossWarning::Stop() {
    Tween::KillAll(*this);
    _look = {};
}
