/*
 * Looks up what the screens show for enumerators, mostly in constant tables searched by value.
 * Find returns the row of a value, or a row without text and asset when there is none, so its
 * callers need no check for a missing row. The ToText overloads and ToGradeString turn the row's
 * id into words through TextManager, in the current language. Grade names and grade icons are
 * computed from the grade's index instead, and colours come from switches. DicePowerStats is a
 * separate list of pairs that ToStat and ToDicePowerStat read in opposite directions.
 */
#include "frame/text/Extension_Text.h"

#include <fmt/format.h>

#include "engine/Numbers.h"
#include "frame/text/TextManager.h"

namespace {

// GetText gives an empty string for this id, so a row with it needs no special case; TextOrDash
// alone tells it apart.
constexpr int NoText = 0;

/// What the screens show for one enumerator: a text and, for some kinds, an icon or a window.
template <class Enum>
struct Look {
    // Find compares this field, so the order of a table's rows doesn't matter; of two rows with
    // one value the first would win.
    Enum value;
    int textId = NoText;
    // Not null in any row: ToIconName and ToUIWindowName build a std::string from it, which a null
    // pointer must not reach.
    const char* asset = "";
};

// Taking the array by reference lets the compiler deduce Count, so a table can grow by a row
// without other changes. The row is returned by value, since the fallback is a temporary.
template <class Enum, size_t Count>
Look<Enum> Find(const Look<Enum> (&looks)[Count], Enum value) {
    for (const Look<Enum>& look : looks) {
        if (look.value == value) return look;
    }
    return {value};
}

// Tests the id and not the text: an id that is missing from the text table gives an empty string
// here, not a dash.
std::string TextOrDash(int textId) { return textId == NoText ? "-" : TextManager::GetText(textId); }

// A row may lack either half. AdRemove and the Pass items have an icon but no text; LevelUpPoint,
// Equipment and Pet have a text but an empty icon name.
constexpr Look<Type_Item> Items[] = {
    {Type_Item::Gold, 9000, "icon_gold"},
    {Type_Item::Diamond, 9001, "icon_dia"},
    {Type_Item::Exp, 9002, "icon_exp"},
    {Type_Item::LevelUpPoint, 9010, ""},
    {Type_Item::AdRemove, NoText, "icon_adremove"},
    {Type_Item::Equipment, 46, ""},
    {Type_Item::UpgradeStone, 9006, "icon_upgradestone"},
    {Type_Item::SkillBook, 9007, "icon_skillbook"},
    {Type_Item::Ticket_Gold, 132, "icon_ticket_gold"},
    {Type_Item::Ticket_Dice, 134, "icon_ticket_skillbook"},
    {Type_Item::Ticket_UpgradeStone, 133, "icon_ticket_upgradestone"},
    {Type_Item::Dice, 9008, "icon_dice"},
    {Type_Item::Mileage, 9009, "icon_mileage"},
    {Type_Item::ShopBox, 9011, "icon_shopbox"},
    {Type_Item::Pass_Level1, NoText, "icon_pass_level1"},
    {Type_Item::Pass_Level2, NoText, "icon_pass_level2"},
    {Type_Item::Pass_Level3, NoText, "icon_pass_level3"},
    {Type_Item::Pass_Stage1, NoText, "icon_pass_stage1"},
    {Type_Item::Pass_Stage2, NoText, "icon_pass_stage2"},
    {Type_Item::Pass_Stage3, NoText, "icon_pass_stage3"},
    {Type_Item::Ticket_DungeonNest, 217, "icon_ticket_dragonnest"},
    {Type_Item::Ticket_DarkArmory, 220, "icon_ticket_darkarmory"},
    {Type_Item::Anvil, 9012, "icon_anvil"},
    {Type_Item::Ticket_WorldBoss, 9019, "icon_ticket_worldboss"},
    {Type_Item::AwakeningStone, 9013, "icon_awakening_stone"},
    {Type_Item::Pet, 9016, ""},
    {Type_Item::Meat, 9014, "icon_pet_feed"},
    {Type_Item::PetSoul, 9015, "icon_pet_soul"},
    {Type_Item::Ticket_Meat, 279, "icon_ticket_meat"},
    {Type_Item::Pass_Level4, NoText, "icon_pass_level4"},
    {Type_Item::Pass_Level5, NoText, "icon_pass_level5"},
    {Type_Item::Pass_Stage4, NoText, "icon_pass_stage4"},
    {Type_Item::Pass_Stage5, NoText, "icon_pass_stage5"},
    {Type_Item::Event_Pumpkin, 9017, "icon_event_pumpkin"},
    {Type_Item::Ticket_Event, 9018, "icon_ticket_event"},
    {Type_Item::Pass_Level6, NoText, "icon_pass_level6"},
    {Type_Item::Pass_Stage6, NoText, "icon_pass_stage6"},
    {Type_Item::Ticket_PvP, 9020, "icon_ticket_pvp"},
    {Type_Item::PvPToken, 9021, "icon_pvp_token"},
};

// The asset is what ToUIWindowName returns. The costume tabs all name one window, while each
// character tab has its own. Costume_Main, Inventory_Main and Skill_Main have no text and so show
// "-".
constexpr Look<Type_SubTap> SubTaps[] = {
    {Type_SubTap::Character_Stat, 7, "TapUICharacter_Stat"},
    {Type_SubTap::Character_LevelUp, 8, "TapUICharacter_Level"},
    {Type_SubTap::Character_GradeUp, 9, "TapUICharacter_Grade"},
    {Type_SubTap::Character_AwakeningUp, 261, "TapUICharacter_Awakening"},
    {Type_SubTap::Character_DicePower, 236, "TapUICharacter_DicePower"},
    {Type_SubTap::Costume_Main, NoText, "TapUICostume"},
    {Type_SubTap::Costume_Weapon, 215, "TapUICostume"},
    {Type_SubTap::Costume_Shield, 147, "TapUICostume"},
    {Type_SubTap::Costume_Head, 12, "TapUICostume"},
    {Type_SubTap::Costume_Body, 145, "TapUICostume"},
    {Type_SubTap::Costume_Etc, 146, "TapUICostume"},
    {Type_SubTap::Inventory_Main, NoText, "TapUIInventory"},
    {Type_SubTap::Inventory_Sword, 11, "TapUIInventory"},
    {Type_SubTap::Inventory_Shield, 147, "TapUIInventory"},
    {Type_SubTap::Inventory_Ring, 263, "TapUIInventory"},
    {Type_SubTap::Inventory_Inbox, 296, "TapUIInventory_Inbox"},
    {Type_SubTap::Skill_Main, NoText, "TapUISkill"},
    {Type_SubTap::Skill_Active, 162, "TapUISkill"},
    {Type_SubTap::Skill_Passive, 163, "TapUISkill"},
    {Type_SubTap::Artifact_Main, 14, "TapUIArtifact"},
    {Type_SubTap::Gacha_Main, 30, "TapUIGacha"},
    {Type_SubTap::Gacha_Pet, 268, "TapUIGacha_Pet"},
    {Type_SubTap::Shop_Package, 19, "TapUIShop_Package"},
    {Type_SubTap::Shop_Daily, 265, "TapUIShop_Daily"},
    {Type_SubTap::Shop_Resource, 704, "TapUIShop_Resource"},
    {Type_SubTap::Shop_Mileage, 148, "TapUIShop_Mileage"},
    {Type_SubTap::Shop_Trade, 281, "TapUIShop_Trade"},
    {Type_SubTap::Pet_Main, 246, "TapUIPet"},
};

// Where a stat has an Add counterpart here, both share an id, so HP and AddHP give the same words.
// These rows leave the asset at its default.
constexpr Look<Type_Stat> Stats[] = {
    {Type_Stat::Attack, 500},
    {Type_Stat::AddAttack, 500},
    {Type_Stat::HP, 501},
    {Type_Stat::AddHP, 501},
    {Type_Stat::HPRecovery, 502},
    {Type_Stat::AddHPRecovery, 502},
    {Type_Stat::CriticalRate, 503},
    {Type_Stat::AddCriticalRate, 503},
    {Type_Stat::CriticalValue, 504},
    {Type_Stat::AddCriticalValue, 504},
    {Type_Stat::Hit, 505},
    {Type_Stat::AddHit, 505},
    {Type_Stat::Avoid, 506},
    {Type_Stat::AddAvoid, 506},
    {Type_Stat::AddGold, 507},
    {Type_Stat::AddExp, 508},
    {Type_Stat::MoveSpeed, 509},
    {Type_Stat::AddMoveSpeed, 509},
    {Type_Stat::AttackSpeed, 510},
    {Type_Stat::AddAttackSpeed, 510},
    {Type_Stat::SuperCriticalRate, 511},
    {Type_Stat::AddSuperCriticalRate, 511},
    {Type_Stat::SuperCriticalValue, 512},
    {Type_Stat::AddSuperCriticalValue, 512},
    {Type_Stat::AddUpgradeStone, 513},
    {Type_Stat::HyperCriticalRate, 516},
    {Type_Stat::HyperCriticalValue, 517},
    {Type_Stat::AddSuperHP, 519},
};

constexpr Look<Type_GuideQuestCheck> GuideQuestGoals[] = {
    {Type_GuideQuestCheck::Attack, 7000},
    {Type_GuideQuestCheck::HP, 7001},
    {Type_GuideQuestCheck::Critical, 7002},
    {Type_GuideQuestCheck::HPRecovery, 7008},
    {Type_GuideQuestCheck::Hit, 7014},
    {Type_GuideQuestCheck::Avoid, 7015},
    {Type_GuideQuestCheck::LevelUp, 7006},
    {Type_GuideQuestCheck::GradeUp, 7012},
    {Type_GuideQuestCheck::GachaSword, 7007},
    {Type_GuideQuestCheck::GachaShield, 7013},
    {Type_GuideQuestCheck::SkillUse, 7004},
    {Type_GuideQuestCheck::MonsterKill, 7005},
    {Type_GuideQuestCheck::StageClear, 7003},
    {Type_GuideQuestCheck::GoldDungeonClear, 7009},
    {Type_GuideQuestCheck::UpgradeStoneDungeonClear, 7010},
    {Type_GuideQuestCheck::DiceDungeonClear, 7011},
    {Type_GuideQuestCheck::Ads, 7016},
    {Type_GuideQuestCheck::DragonNest, 7017},
    {Type_GuideQuestCheck::GachaRing, 7018},
};

// The ids are those of the dungeons' tickets in Items: Type_Dungeon::Gold and
// Type_Item::Ticket_Gold both use 132, so an edited text changes in both places.
constexpr Look<Type_Dungeon> Dungeons[] = {
    {Type_Dungeon::Gold, 132}, {Type_Dungeon::UpgradeStone, 133}, {Type_Dungeon::Dice, 134},
    {Type_Dungeon::Meat, 279}, {Type_Dungeon::DarkAmory, 220},    {Type_Dungeon::DragonNest, 217},
};

constexpr Look<Type_BattlePetGrade> PetGrades[] = {
    {Type_BattlePetGrade::Normal, 800},
    {Type_BattlePetGrade::Rare, 802},
    {Type_BattlePetGrade::Epic, 804},
    {Type_BattlePetGrade::Legend, 805},
};

// Each value occurs once on its side, which lets the list be read both ways. ToDicePowerStat would
// never reach a second row for the same stat.
constexpr std::pair<Type_DicePowerStat, Type_Stat> DicePowerStats[] = {
    {Type_DicePowerStat::AddAttack, Type_Stat::AddAttack},
    {Type_DicePowerStat::AddHP, Type_Stat::AddHP},
    {Type_DicePowerStat::AddHPRecovery, Type_Stat::AddHPRecovery},
    {Type_DicePowerStat::CriticalValue, Type_Stat::CriticalValue},
    {Type_DicePowerStat::SuperCriticalValue, Type_Stat::SuperCriticalValue},
};

}  // namespace

std::string ToText(Type_Item item) { return TextManager::GetText(Find(Items, item).textId); }

std::string ToText(Type_Stat stat) { return TextOrDash(Find(Stats, stat).textId); }

std::string ToText(Type_SubTap tap) { return TextOrDash(Find(SubTaps, tap).textId); }

std::string ToText(Type_GuideQuestCheck goal) { return TextManager::GetText(Find(GuideQuestGoals, goal).textId); }

std::string ToText(Type_Dungeon dungeon) { return TextManager::GetText(Find(Dungeons, dungeon).textId); }

std::string ToName(Type_Grade grade) {
    // The grade names have consecutive ids, so an index of 1 gives 699 + 1 = 700. None is caught
    // first and shows nothing.
    constexpr int BeforeFirstGradeName = 699;
    return grade == Type_Grade::None ? "" : TextManager::GetText(BeforeFirstGradeName + ToIndex(grade));
}

std::string ToGradeString(Type_BattlePetGrade grade) { return TextManager::GetText(Find(PetGrades, grade).textId); }

std::string ToIconName(Type_Item item) { return Find(Items, item).asset; }

std::string ToIconName(Type_Grade grade) {
    // Refuses both bounds and whatever lies beyond them, so a name is built only for a grade
    // between them.
    if (grade <= Type_Grade::None || grade >= Type_Grade::Max) return "";
    // Padded to two digits: an index of 3 gives "icon_grade03".
    return fmt::format("icon_grade{:02}", ToIndex(grade));
}

std::string ToUIWindowName(Type_SubTap tap) { return Find(SubTaps, tap).asset; }

Color ToTextColor(Type_Item item) {
    switch (item) {
        case Type_Item::Gold: return {1, 0.78f, 0};
        case Type_Item::Diamond: return {0, 1, 1};
        case Type_Item::UpgradeStone: return {1, 0.9f, 1};
        default: return {};
    }
}

Color ToGradeColor(Type_EquipmentGrade grade) {
    switch (grade) {
        case Type_EquipmentGrade::Normal: return {0.5f, 0.5f, 0.5f};
        case Type_EquipmentGrade::Magic: return {0.27f, 0.5f, 0.65f};
        case Type_EquipmentGrade::Rare: return {0.27f, 0.65f, 0.27f};
        case Type_EquipmentGrade::Unique: return {0.93f, 0.77f, 0.31f};
        case Type_EquipmentGrade::Epic: return {0.48f, 0.2f, 0.91f};
        case Type_EquipmentGrade::Legend: return {0.91f, 0.5f, 0.2f};
        case Type_EquipmentGrade::Ancient: return {0.7f, 0.19f, 0.19f};
    }
    // Reached only by a value outside the listed grades. Having no default case lets a compiler
    // warn when a grade is missing from the switch.
    return {};
}

// Pets borrow the equipment colours grade by grade, so changing one there changes pets as well.
// Magic, Unique and Ancient have no pet counterpart here.
Color ToGradeColor(Type_BattlePetGrade grade) {
    switch (grade) {
        case Type_BattlePetGrade::Normal: return ToGradeColor(Type_EquipmentGrade::Normal);
        case Type_BattlePetGrade::Rare: return ToGradeColor(Type_EquipmentGrade::Rare);
        case Type_BattlePetGrade::Epic: return ToGradeColor(Type_EquipmentGrade::Epic);
        case Type_BattlePetGrade::Legend: return ToGradeColor(Type_EquipmentGrade::Legend);
    }
    return {};
}

Type_Stat ToStat(Type_DicePowerStat dicePowerStat) {
    for (const auto& [dice, stat] : DicePowerStats) {
        if (dice == dicePowerStat) return stat;
    }
    // Max means that there is no counterpart, so it has to be told apart from a real stat.
    return Type_Stat::Max;
}

// Only the five stats of the list convert back: AddAttack gives its dice power, while the plain
// Attack gives Max.
Type_DicePowerStat ToDicePowerStat(Type_Stat heroStat) {
    for (const auto& [dice, stat] : DicePowerStats) {
        if (stat == heroStat) return dice;
    }
    return Type_DicePowerStat::Max;
}
