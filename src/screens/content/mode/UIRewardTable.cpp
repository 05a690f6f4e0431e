/*
 * Fills the tier rows found under a reward table, working out each condition and its pay from the
 * row's position, so the layout decides how many tiers there are.
 */
#include "screens/content/mode/UIRewardTable.h"

#include "engine/Numbers.h"
#include "rules/Data_StageModes.h"
#include "tables/StageEvent.h"
#include "tables/StageWorldBoss.h"
#include "ui/base/Screen.h"

void UIRewardTier::Set(const std::string& condition, Type_Item kind, int amount) {
    _condition->SetText(condition);
    _reward->Set(kind, 0, amount);
}

void ShowWorldBossRewards(const QQuickItem& table) {
    const int share = TruncToInt(Table::StageWorldBoss::GetEntity(0).loot.z);
    int shares = 1;
    for (UIRewardTier* tier : FindAll<UIRewardTier>(&table)) {
        // The smallest number with that many digits: if DigitsPerShare were 3, the first tier
        // would ask for 10^2 = 100 and the second for 10^5 = 100000.
        const BigInt leastDamage = BigInt::Pow(10, shares * Data_StageWorldBoss::DigitsPerShare - 1);
        tier->Set(Format(TextManager::GetText(TextManager::Text_DamageTier), ToStringNumber(leastDamage)),
                  Type_Item::AwakeningStone, shares * share);
        ++shares;
    }
}

void UIPopup_EventRewardInfo::Start() {
    const auto& row = Table::StageEvent::GetEntity(0);
    int level = 0;
    for (UIRewardTier* tier : FindAll<UIRewardTier>(this)) {
        // Levels count from 0, so a levelup_count of 10 would start the tiers at monsters 1, 11
        // and 21.
        tier->Set(Format(TextManager::GetText(TextManager::Text_MonsterTier), level * row.levelup_count + 1),
                  Type_Item::Event_Pumpkin, TruncToInt(row.loot.z) + level * Data_StageEvent::LootPerLevel);
        ++level;
    }
}
