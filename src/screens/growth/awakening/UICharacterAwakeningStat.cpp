/*
 * Feeds the awakening stat rows from the user's ability data and the game formulas, and tells the
 * page which stage unlocks it. The price depends on the chosen multiple as well as on the level.
 */
#include "screens/growth/awakening/UICharacterAwakeningStat.h"

#include "rules/Data_Ability.h"
#include "rules/GameFormula.h"
#include "rules/GameUtil_StatText.h"
#include "tables/StageWorldBoss.h"
#include "ui/base/Screen.h"

// The stage comes from row 0 of the world boss table, so changing that row moves this page's
// unlock too.
int UICharacterAwakeningStat::UnlockStage() const { return Table::StageWorldBoss::GetEntity(0).lock_stage_index; }

void UICharacterAwakening_Stat_Button::AddMessageListener() {
    UIPricedStatRow::AddMessageListener();
    AddListener<MessageID::Event_Battle_AwakeningStatLevelUp>([this](Type_Stat raised) {
        // The message reaches the rows of other stats as well, so each redraws just for its own.
        if (raised == _stat) UpdateInfo();
    });
}

int UICharacterAwakening_Stat_Button::Level() { return UserData()->AbilityData()->GetAwakeningStatLevel(_stat); }

int UICharacterAwakening_Stat_Button::MaxLevel() const { return GameFormula::GetAwakeningStatMaxLevel(_stat); }

std::string UICharacterAwakening_Stat_Button::ValueText(int level) const {
    return GameUtil::ToAwakeningStatLevelValueString(_stat, level);
}

BigInt UICharacterAwakening_Stat_Button::Price(int level) const {
    return GameFormula::GetAwakeningStatUpgradeCostByLevel(_stat, level, _multiple);
}
