/*
 * Copies the look of the current boss warning onto the banner's items at each update; without a
 * warning it applies a default look, and an invisible look leaves the other items untouched.
 */
#include "ui/hud/stage/UIBossBanner.h"

#include "battle/BattleWorld.h"
#include "battle/monster/BattleBossWarning.h"

void UIBossBanner::Update() {
    const BattleBossWarning* warning = BattleWorld::Current().bossWarning;
    const BattleBossWarning::Look look = warning ? warning->Banner() : BattleBossWarning::Look{};
    ::SetActive(_banner, look.visible);
    if (!look.visible) return;
    _banner->setOpacity(look.alpha);
    _topBar->setX(look.topX);
    _bottomBar->setX(look.bottomX);
    _glow->setOpacity(look.glowAlpha);
    _text->setX(look.textX);
}
