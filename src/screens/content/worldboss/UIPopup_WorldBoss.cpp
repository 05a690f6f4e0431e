/*
 * Supplies the world boss window with its score board, its stage lock and the way to the reward
 * list.
 */
#include "screens/content/worldboss/UIPopup_WorldBoss.h"

#include "frame/define/ConstantSets.h"
#include "frame/define/PopupNames.h"
#include "tables/StageWorldBoss.h"
#include "ui/base/Requests.h"

UIPopup_WorldBoss_Info::UIPopup_WorldBoss_Info() : UIBoard(Name_ScoreBoard::WorldBoss, "UIWorldBossRankInfo") {}

int UIPopup_WorldBoss_EnterButton::LockStageIndex() const {
    // Row 0 sets the lock; the other rows have no say.
    return Table::StageWorldBoss::GetEntity(0).lock_stage_index;
}

void UIPopup_WorldBoss_RewardInfoButton::OnClickImpl() { OpenPopup(PopupName::UIPopup_WorldBossRewardInfo); }
