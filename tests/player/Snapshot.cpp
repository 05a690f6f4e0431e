/*
 * Flattens a player into an ordered list of facts, each a name, an id and a number, so that two
 * players can be compared by walking both lists. OfRecord and OfStats fill the list through the
 * two Add overloads, and FirstDifference and FirstNegative turn the first mismatch or negative
 * value into a readable message. The order in which facts are added is part of the result, because
 * they are matched by position and not by name.
 */
#include "player/Snapshot.h"

#include "frame/format/Strings.h"
#include "player/Data_User.h"
#include "rules/Data_Ability.h"
#include "rules/Data_Artifact.h"
#include "rules/Data_Costume.h"
#include "rules/Data_DicePower.h"
#include "rules/Data_Dungeon.h"
#include "rules/Data_Equipment.h"
#include "rules/Data_Gacha.h"
#include "rules/Data_GamePass.h"
#include "rules/Data_GradeStat.h"
#include "rules/Data_InventoryInbox.h"
#include "rules/Data_Pet.h"
#include "rules/Data_PetSlot.h"
#include "rules/Data_Skill.h"
#include "rules/Data_SkillSlot.h"
#include "rules/Item.h"

// Where -1 means "none", the value is shifted by one, so that nothing in a sound record is negative.
Snapshot Snapshot::OfRecord(const Data_User& user) {
    Snapshot s;
    // Just saves regrowth while filling; the list may become longer than this.
    s._facts.reserve(1500);
    s.Add("hero", 0, {user.Level(), ToIndex(user.Grade()), user.GradeOptionIndex(), user.NickNameChangeCount()});
    // A last cleared stage of -1 is stored as 0 and stage 0 as 1.
    s.Add("stages", 0, {user.LastClearStageIndex() + 1, user.LastPlayedStageIndex(), user.DarkArmoryBestValue()});
    // The count becomes a BigInt before one is added, as INT_MAX + 1 would overflow an int.
    s.Add("quest", 0, {user.GuideQuestIndex(), BigInt(user.GuideQuestCheckCount()) + 1});
    s.Add("day", 0, {user.LastAttendanceDay(), int{user.IsAttendance()}, user.Event_DayPunkinCount()});
    s.Add("skill settings", 0, {user.CurrentSkillGroup(), int{user.SkillAutoPlay()}});
    for (const auto& item : user.ItemValues()) s.Add("item", ToIndex(item->Type()), {item->Value()});

    const Data_Ability& ability = *user.AbilityData();
    for (int index = 0; index < ToIndex(Type_Stat::Max); ++index) {
        const auto stat = static_cast<Type_Stat>(index);
        s.Add("stat", index,
              {ability.GetStatLevel(stat), ability.GetLevelStatLevel(stat), ability.GetAwakeningStatLevel(stat)});
    }
    // A page's lines share its number as their id. If two players have a different number of
    // lines, FirstDifference reports just the number of records.
    for (int page = 0; page < Data_User::GradeOptionPageCount; ++page) {
        for (const auto& line : *user.GetGradeOptions(page)) {
            s.Add("grade option", page, {ToIndex(line->Stat()), line->Level(), line->Value(), int{line->IsLock()}});
        }
    }
    for (const auto& group : user.DicePowerData()->DicePowers()) {
        s.Add("dice rolls", 0, {group.Count});
        s.Add("dice stat", group.Stats);
    }
    for (const auto& e : user.Equipments()) {
        s.Add("equipment", e->ID(),
              {e->Level(), e->Amount(), e->Power(), e->OverPower(), e->AddLevel(), int{e->IsEquip()}});
    }
    for (const auto& slot : user.InboxEquipments()) {
        // An empty slot gives 0 and the equipment with ID 0 gives 1, so the two can't be confused.
        s.Add("extra slot", slot->Index(), {int{slot->Lock()}, slot->Equipment() ? slot->Equipment()->ID() + 1 : 0});
    }
    for (const auto& c : user.Costumes()) s.Add("costume", c->ID(), {int{c->IsOwn()}, int{c->IsEquip()}});
    for (const auto& a : user.Artifacts()) s.Add("artifact", a->ID(), {a->Level(), a->Amount()});
    for (const auto& skill : user.Skills()) {
        // Skills that belong to pets are left out here and in the cooldowns of OfStats.
        if (skill->Type() != Type_Skill::Pet) s.Add("skill", skill->ID(), {skill->Level(), skill->Amount()});
    }
    for (const auto& pet : user.Pets()) s.Add("pet", pet->ID(), {pet->Level(), pet->Star(), pet->Amount()});
    // The offset of 1 turns an empty -1 into 0. Ids start again at 0 in each group, so a message
    // names the place in the group but not the group.
    for (const auto& group : user.SkillSlots()->SkillSlotInfos()) s.Add("skill slot", group, 1);
    for (const auto& group : user.PetSlots()->PetSlotInfos()) s.Add("pet slot", group, 1);
    for (const auto& d : user.Dungeons()) s.Add("dungeon", ToIndex(d->DungeonType()), {d->BestLevel(), d->BestValue()});
    for (const auto& g : user.GachaDatas()) s.Add("gacha", ToIndex(g->Type()), {g->AccExp(), g->LastRewardLevel()});
    for (const auto& pass : user.GamePassInfos()) {
        s.Add("pass", ToIndex(pass->Type()), {pass->NormalRewardIndex() + 1, pass->PassRewardIndex() + 1});
    }
    s.Add("daily count", user.DailyMissionCount());
    s.Add("mission count", user.MissionCount());
    s.Add("buff uses", user.AdBuffCount());
    s.Add("buff seconds", user.AdBuffSeconds());
    s.Add("free draws", user.FreeGachaCount());
    s.Add("free products", user.FreePurchaseCount());
    s.Add("event trades", user.Event_PunkinTradeLimit());
    // Just the number of claims is kept, so two players with different ids but equally many of
    // them compare as equal.
    s.Add("claims", 0,
          {std::ssize(user.DailyMissionId()), std::ssize(user.PackagePurchaseIDs()),
           std::ssize(user.ResourcePurchaseIDs())});
    return s;
}

Snapshot Snapshot::OfStats(const Data_User& user) {
    const Data_Ability& a = *user.AbilityData();
    Snapshot s;
    s.Add("attack and HP", 0, {a.Attack(), a.MaxHP(), a.HPRecovery(), a.Hit(), a.Avoid()});
    // Fractions are kept in thousandths, so a speed of 1.25 becomes 1250 and smaller rounding
    // noise doesn't count as a difference.
    s.Add("speeds", 0, {a.AttackSpeed(), RoundToInt(a.MoveSpeed() * 1000)});
    s.Add("criticals", 0,
          {a.CriticalRate(), a.CriticalValue(), a.SuperCriticalRate(), a.SuperCriticalValue(), a.HyperCriticalRate(),
           a.HyperCriticalValue()});
    s.Add("loot bonuses", 0, {a.AddGold(), a.AddExp(), a.AddUpgradeStone()});
    s.Add("advert buffs", 0, {int{a.IsAttackBuff()}, int{a.IsGoldBuff()}, int{a.IsUpgradeStone()}});
    for (const auto& skill : user.Skills()) {
        if (skill->Type() != Type_Skill::Pet) s.Add("cooldown", skill->ID(), {RoundToInt(skill->GetCoolTime() * 1000)});
    }
    return s;
}

// Both sides should come from the same factory method: just the values are compared, and the name
// and id in the message are taken from this side.
std::string Snapshot::FirstDifference(const Snapshot& other) const {
    // The loop below uses one index for both lists, so their lengths have to match first.
    if (_facts.size() != other._facts.size()) return "the number of records";
    for (size_t i = 0; i < _facts.size(); ++i) {
        const Fact& fact = _facts[i];
        if (fact.value == other._facts[i].value) continue;
        return fmt::format("{} {}: {} against {}", fact.name, fact.id, fact.value, other._facts[i].value);
    }
    return {};
}

// Useful for OfRecord, where the fields that use -1 for "none" were shifted; any negative number
// left is then a fault in the record.
std::string Snapshot::FirstNegative() const {
    for (const Fact& fact : _facts) {
        if (fact.value.ToLong() < 0) return fmt::format("{} {}: {}", fact.name, fact.id, fact.value);
    }
    return {};
}

// The name is kept as a pointer, so it must outlive the snapshot, as a string literal does. Values
// from one call share the name and id and differ just by their order.
void Snapshot::Add(const char* name, int id, std::initializer_list<BigInt> values) {
    for (const BigInt& value : values) _facts.push_back({name, id, value});
}

void Snapshot::Add(const char* name, const std::vector<int>& values, int offset) {
    // The id is the position in the list. The offset is added as BigInt, so the largest int can't
    // overflow: with an offset of 1, the list -1, 5 is stored as 0 and 6.
    for (int id = 0; const int value : values) _facts.push_back({name, id++, BigInt(value) + offset});
}
