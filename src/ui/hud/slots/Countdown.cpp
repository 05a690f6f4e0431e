/*
 * Runs one tween from 1 down to 0 that feeds both gauge and label. The tween is bound to the
 * gauge, so killing the gauge's tweens is what replaces or stops a countdown.
 */
#include "ui/hud/slots/Countdown.h"

#include "engine/Numbers.h"
#include "frame/format/Extension_Methods.h"
#include "ui/base/Items.h"
#include "ui/base/Tweens.h"
#include "ui/widgets/Widgets.h"

Tween RunCountdown(Gauge& fill, Label& secondsLeft, float seconds) {
    auto show = [&fill, &secondsLeft, seconds, shownTenths = -1](float share) mutable {
        fill.SetValue(share);
        const int tenths = FloorToInt(share * seconds * 10 + 0.5f);
        // Text is set only when the tenth changes: for 5 seconds at share 0.5, tenths is 25.
        if (std::exchange(shownTenths, tenths) != tenths) secondsLeft.SetText(ToOneDecimal(share * seconds));
    };
    KillTweens(&fill);
    SetActive(&fill, true);
    show(1);
    return Tween::Value(TweenTarget(&fill), 1, 0, seconds, show).SetEase(Ease::Linear);
}

void ClearCountdown(Gauge& fill, Label& secondsLeft) {
    KillTweens(&fill);
    fill.SetValue(0);
    secondsLeft.SetText("");
}
