/*
 * Writes the lock text and, each time the page is enabled, covers it while the last cleared stage
 * is below UnlockStage().
 */
#include "screens/growth/shared/UIStageLockedPage.h"

#include "player/Data_User.h"
#include "screens/growth/shared/GrowthTexts.h"

void UIStageLockedPage::OnEnable() {
    _lockInfo->SetText(StageLockText(UnlockStage()));
    ::SetActive(_lock, UserData()->LastClearStageIndex() < UnlockStage());
}
