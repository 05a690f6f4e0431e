/*
 * Raises the cover at once by message, and drops it at once or with a fade.
 */
#include "ui/common/TopLoading.h"

#include "ui/base/Tweens.h"

void TopLoading::AddMessageListener() {
    AddListener<MessageID::Call_TopLoading_Show>([this] {
        // A fade still running would go on to hide the cover just shown.
        KillTweens(_back);
        _back->setOpacity(1);
        ::SetActive(_back, true);
    });
    AddListener<MessageID::Call_TopLoading_Hide>([this](bool atOnce) {
        KillTweens(_back);
        if (atOnce) return ::SetActive(_back, false);
        Fade(_back, 0, 0.5f).SetDelay(0.1f).OnComplete([this] { ::SetActive(_back, false); });
    });
}
