/*
 * Builds the short texts that the growth screens share, from plain numbers and the text table.
 */
#include "screens/growth/shared/GrowthTexts.h"

#include "frame/format/Strings.h"
#include "frame/text/TextManager.h"
#include "rules/Data_Stage.h"
#include "rules/GameUtil_StatText.h"

std::string LevelText(int level) { return Format("Lv {0}", level); }

std::string BonusText(Type_Stat stat, int64_t value) { return "+" + GameUtil::ToStatValueString(stat, value); }

std::string CopiesText(int copies) {
    constexpr int MostShown = 9999;
    // The limit itself is still written out: 9999 stays "9999", and 10000 becomes "9999+".
    return copies > MostShown ? Format("{0}+", MostShown) : std::to_string(copies);
}

std::string StageLockText(int stageIndex) {
    return Format(TextManager::GetText(TextManager::Text_StageLock), Data_Stage::GetStageName(stageIndex));
}
