/*
 * Computes a skill's numbers from its table row and level, and handles its upgrades and its
 * description. Set() stores the row that nearly everything else reads. Values are worked out on
 * each call through Grown(), while the cooldown is cached by UpdateStat() and must be refreshed
 * when its reduction changes. Upgrades pass through RaiseLevel(), which spends copies and lifts
 * the level. GetExplain() formats the same getters, so the text shown follows the numbers used in
 * play.
 */
#include "rules/Data_Skill.h"

#include <algorithm>

#include "engine/Numbers.h"
#include "frame/define/ConstantSets.h"
#include "frame/define/GameDefine.h"
#include "frame/format/Extension_Methods.h"
#include "frame/format/Strings.h"
#include "frame/text/TextManager.h"
#include "rules/Data_SkillSlot.h"
#include "rules/GameFormula.h"
#include "rules/SmallTables.h"
#include "tables/Skill.h"

namespace {

using Id = ID_Skill;

/// The values of a skill's description, in the order of its placeholders. None for a skill without a description.
std::vector<std::string> ExplainedValues(const Data_Skill& skill, bool nextLevel) {
    // GetValue() and GetCoolTime() are virtual, so a derived skill's own numbers appear in its
    // text.
    const std::string value = ToRateCPrecentString(skill.GetValue(nextLevel));
    const std::string coolTime = ToOneDecimal(skill.GetCoolTime());
    const std::string applyTime = ToOneDecimal(skill.GetApplyTime(nextLevel));
    const std::string count = std::to_string(skill.GetAttackCount(nextLevel));
    const std::string triggerRate = ToRateCPrecentString(skill.GetTriggerRate(nextLevel));
    switch (skill.ID()) {
        case Id::A_FireSword:
        case Id::A_FireSlash:
        case Id::A_Dash:
        case Id::A_Nova:
        case Id::A_Heal: return {value, coolTime};
        case Id::A_AttackUp:
        case Id::A_Berserker:
        case Id::A_FastMove:
        case Id::A_CriticalUp: return {applyTime, value, coolTime};
        case Id::A_PoisionArea:
        case Id::A_SpinAttack:
        case Id::A_HealArea: return {value, ToOneDecimal(skill.GetDuration(nextLevel)), coolTime};
        case Id::A_LightningBolt: return {count, value, coolTime};
        case Id::A_Meteor:
        case Id::A_Blizzard:
        case Id::A_Darkball:
        case Id::A_BigMeteor:
        case Id::A_LightningStorm: return {value, count, coolTime};
        // Pull is described by its reach, the number that grows for it. The format drops trailing
        // zeros: 3 prints as 3 and 2.5 as 2.5.
        case Id::A_Pull: return {fmt::format("{:.7g}", skill.GetSpace(nextLevel)), coolTime};
        case Id::A_Unbeatable: return {applyTime, coolTime};
        case Id::P_AttackUp:
        case Id::P_HPUp:
        case Id::P_AvoidUp:
        case Id::P_BossAttack: return {value};
        case Id::P_Freeze:
        case Id::P_Poision:
        case Id::P_BloodAttack: return {triggerRate, value};
        case Id::P_PowerWave: return {triggerRate};
        default: return {};
    }
}

}  // namespace

void Data_Skill::Set(const Table::Skill& skillTable, int level, int count,
                     std::shared_ptr<const Data_SkillSlot> skillSlot) {
    _row = &skillTable;
    _skillSlot = std::move(skillSlot);
    // Capped from above at the power maximum, which lies beyond the cap that LevelUp() stops at.
    _level = std::min(level, GameDefine::MaxSkillPowerLevel);
    _amount = count;
    UpdateStat();
}

int Data_Skill::ID() const { return _row->Index; }
Type_Skill Data_Skill::Type() const { return static_cast<Type_Skill>(_row->type); }
int Data_Skill::UnlockLevel() const { return _row->unlock_level; }
bool Data_Skill::IsMaxLevel() const { return _level >= GameDefine::MaxSkillLevel; }
bool Data_Skill::IsPowerMaxLevel() const { return _level >= GameDefine::MaxSkillPowerLevel; }
// Without a slot record, as for a pet's skill, the answer is false.
bool Data_Skill::IsEquip(int groupIndex) const { return _skillSlot && _skillSlot->IsEquip(groupIndex, ID()); }
int64_t Data_Skill::BuffValue() const { return _row->buff_value; }
float Data_Skill::AttackDelay() const { return ToSeconds(_row->attack_delay); }
std::string Data_Skill::Name() const { return TextManager::GetText(_row->name_key); }
const std::string& Data_Skill::IconName() const { return _row->icon_name; }
const std::string& Data_Skill::SkillPrefabName() const { return _row->skill_prefab_name; }
const std::string& Data_Skill::ActionPrefabName() const { return _row->action_prefab_name; }

// Picks the formula by the level asked for, not the current one. At exactly MaxSkillLevel the
// current value uses the normal formula, while the preview of the next level already uses the
// power formula with its extra gain.
int Data_Skill::Grown(int base, int gain, int powerGain, bool nextLevel) const {
    const int level = nextLevel ? _level + 1 : _level;
    return level <= GameDefine::MaxSkillLevel ? GameFormula::GetSkillValueByLevel(base, gain, level)
                                              : GameFormula::GetPowerSkillValueByLevel(base, gain, powerGain, level);
}

// Grows a number by the row's second pair of gain columns. Those columns are shared by time,
// duration, rate and count, so each caller says whether its number is the one that grows for this
// skill; otherwise the base comes back unchanged at every level.
int Data_Skill::GrownSecondary(int base, bool grows, bool nextLevel) const {
    return grows ? Grown(base, _row->levelup_value2, _row->levelup_value2_grade2, nextLevel) : base;
}

int64_t Data_Skill::GetValue(bool nextLevel) const {
    return Grown(_row->value, _row->levelup_value1, _row->levelup_value1_grade2, nextLevel);
}

float Data_Skill::GetApplyTime(bool nextLevel) const {
    // A skill that is missing from this list keeps a fixed time even if its row has a second gain.
    // The lists in the next three getters work the same way.
    const bool grows =
        IsOneOf(ID(), {Id::A_AttackUp, Id::A_Berserker, Id::A_FastMove, Id::A_CriticalUp, Id::A_Unbeatable});
    return ToSeconds(GrownSecondary(_row->applytime, grows, nextLevel));
}

float Data_Skill::GetDuration(bool nextLevel) const {
    const bool grows = IsOneOf(ID(), {Id::A_PoisionArea, Id::A_SpinAttack, Id::A_HealArea});
    return ToSeconds(GrownSecondary(_row->duration, grows, nextLevel));
}

int Data_Skill::GetTriggerRate(bool nextLevel) const {
    const bool grows = IsOneOf(ID(), {Id::P_Freeze, Id::P_Poision, Id::P_PowerWave, Id::P_BloodAttack});
    return GrownSecondary(_row->trigger_rate, grows, nextLevel);
}

int Data_Skill::GetAttackCount(bool nextLevel) const {
    const bool grows = IsOneOf(ID(), {Id::A_LightningBolt, Id::A_Meteor, Id::A_Blizzard, Id::A_Darkball,
                                      Id::A_BigMeteor, Id::A_LightningStorm});
    return GrownSecondary(_row->attack_count, grows, nextLevel);
}

float Data_Skill::GetSpace(bool nextLevel) const {
    if (ID() != Id::A_Pull) return ToRange(_row->space);
    // Uses the first pair of gain columns, the pair GetValue() uses, and not the second pair as
    // the other secondary numbers do.
    return ToRange(Grown(_row->space, _row->levelup_value1, _row->levelup_value1_grade2, nextLevel));
}

int Data_Skill::UpgradeCost_Amount() const { return GameFormula::GetSkillUpgradeCostAmountByLevel(_level); }
int Data_Skill::UpgradeCost_SkillBook() const { return GameFormula::GetSkillUpgradeCostSkillBookByLevel(_level); }

float Data_Skill::UpgradeCost_AmountRate() const {
    // Divides as floats to keep the fraction, then caps it: 5 copies of 20 needed give 0.25, and
    // 30 give 1.
    return std::min(static_cast<float>(_amount) / static_cast<float>(UpgradeCost_Amount()), 1.0f);
}

std::string Data_Skill::GetExplain(bool nextLevel) const {
    std::vector<std::string> values = ExplainedValues(*this, nextLevel);
    // No values means that the skill has no description, so the text table is not consulted.
    if (values.empty()) return {};
    for (std::string& value : values) value = "<color=#FFFFFF>" + value + "</color>";
    return FormatList(TextManager::GetText(_row->explain_key), values);
}

// The reduction is a share of the row's milliseconds, rounded down to a whole millisecond before
// it is taken off. If Rate is 1000, a cooldown of 12345 ms with a reduction of 100 saves 1234 ms
// and leaves 11.111 seconds.
void Data_Skill::UpdateStat() {
    const auto milliseconds = static_cast<float>(_row->cooltime);
    const float saved = std::floor(milliseconds * static_cast<float>(_cooltimeMinus) / GameDefine::Rate);
    _coolTime = (milliseconds - saved) / 1000;
}

void Data_Skill::SetCooltimeMinus(int value) {
    _cooltimeMinus = value;
    UpdateStat();
}

void Data_Skill::LevelUp() {
    if (!IsMaxLevel()) RaiseLevel();
}

void Data_Skill::PowerUp() {
    // Goes on past the cap of LevelUp(), up to the power maximum. It does not check that the
    // normal cap has been reached.
    if (!IsPowerMaxLevel()) RaiseLevel();
}

void Data_Skill::RaiseLevel() {
    // The cost depends on the current level, so it must be taken before the level goes up.
    if (_level > 0) _amount = SaturatingSubtract(_amount, UpgradeCost_Amount());
    ++_level;
    UpdateStat();
}
