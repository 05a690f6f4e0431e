// The lengths of the save's lists, and what a new player starts with.

#include "engine/Device.h"
#include "engine/Numbers.h"
#include "frame/define/Enums.h"
#include "frame/define/GameDefine.h"
#include "player/Data_Save.h"
#include "player/save/FreeProducts.h"
#include "player/save/SaveLimits.h"
#include "tables/EventTrade.h"
#include "tables/InventoryInbox.h"

// NoStat must stay one past the last stat index. Adding a stat without moving it stops the build
// here.
static_assert(Data_Save::GradeOption::NoStat == ToIndex(Type_Stat::Max));

namespace {

constexpr int FirstSwordID = 0;
constexpr int FirstShieldID = 29;

// Reset writes these amounts over the "0" entries that PadLists creates.
constexpr std::pair<Type_Item, int> StartingItems[] = {
    {Type_Item::Gold, 1000},           {Type_Item::Diamond, 1000},          {Type_Item::Ticket_Gold, 2},
    {Type_Item::Ticket_Dice, 2},       {Type_Item::Ticket_UpgradeStone, 2}, {Type_Item::Ticket_DungeonNest, 2},
    {Type_Item::Ticket_DarkArmory, 2}, {Type_Item::Ticket_WorldBoss, 2},    {Type_Item::Ticket_GachaGroup4, 2},
    {Type_Item::Ticket_Event, 3},
};

/// `size` is a number, or the Max of the enumeration that indexes the list.
template <class Element>
void Pad(std::vector<Element>& list, auto size, const std::type_identity_t<Element>& filler = {}) {
    // Grows the list only. Saved entries keep their values, and a list longer than the
    // enumeration, as a later version may write, keeps its extra entries.
    if (std::ssize(list) < ToIndex(size)) list.resize(ToIndex(size), filler);
}

/// Two lists that once grew together: the second gains an entry for each that the first lacks.
void PadTogether(std::vector<int>& first, std::vector<int>& second, auto size, int filler) {
    // Only the first list is measured. With 10 entries there and a size of 12, the second gains
    // two fillers whatever its own length.
    for (; std::ssize(first) < ToIndex(size); first.push_back(filler)) second.push_back(filler);
}

void PadGroups(Data_Save::SlotGroups& groups, int playGroups, int slots) {
    // The groups added here are empty; the loop below then gives each group its full row of slots.
    Pad(groups, playGroups + GameDefine::MaxSkillGroupPlus);
    for (auto& group : groups) Pad(group, slots, Data_Save::None);
}

/// A save from before PvP starts its PvP group as a copy of its first group.
void SeedPvPGroup(Data_Save::SlotGroups& groups, bool pvpSet) {
    constexpr int PvPGroup = GameDefine::PvP_SkillGroupIndex - 1;
    // Two shapes qualify: a list that ends just before the PvP group, and one that already has it
    // while pvpSet is still false. If PvPGroup is 5, these are 5 entries, or 6 without the flag.
    // In the second case the group's content is overwritten.
    if (std::ssize(groups) == PvPGroup || (!pvpSet && std::ssize(groups) == PvPGroup + 1)) {
        groups.resize(PvPGroup + 1);
        groups[PvPGroup] = groups.front();
    }
}

void PadFreeGachas(Data_Save& save, const DateTime& now) {
    Pad(save.FreeGachaInfos, Type_Gacha::Max, {GameDefine::FreeGachaMaxCount, 0, now.ToString()});
}

/// Gives whatever is missing the value that a new player has.
void PadLists(Data_Save& save) {
    Pad(save.Items, Type_Item::Max, "0");
    Pad(save.StatLevel, Type_Stat::Max, 1);
    Pad(save.LevelStatLevel, Type_Stat::Max);
    Pad(save.AwakeningStatLevel, Type_Stat::Max);
    // GradeOptionPage gives null past the last page, which ends the loop.
    for (int page = 0; auto* options = save.GradeOptionPage(page); ++page) Pad(*options, Type_Grade::Max);
    Pad(save.DicePowers, GameDefine::MaxDicePowerSlot);
    for (auto& group : save.DicePowers) Pad(group.Stats, Type_DicePowerStat::Max);

    Pad(save.EquipmentEquips, Type_Equipment::Max, Data_Save::None);
    Pad(save.CostumeEquips, Type_Costume::Max, Data_Save::None);
    PadGroups(save.SkillSlots, GameDefine::MaxSkillGroup, GameDefine::MaxSkillSlots);
    PadGroups(save.PetSlots, GameDefine::MaxPetGroup, GameDefine::MaxPetSlots);

    Pad(save.Dungeons, Type_Dungeon::Max, "0");
    Pad(save.BestLevelByDungeon, Type_Dungeon::Max, 1);
    Pad(save.LastLevelByDungeon, Type_Dungeon::Max, 1);
    Pad(save.DailyMissionCount, Type_MissionCheck::Max);
    Pad(save.MissionCount, Type_MissionCheck::Max);
    Pad(save.AdBuffCount, Type_ADBuff::Max, GameDefine::AdBuffCount);
    Pad(save.AdBuffSeconds, Type_ADBuff::Max);
    Pad(save.GamePassInfos, Type_GamePass::Max);
    Pad(save.Event_PunkinTradeLimit, Table::EventTrade::CountEntities());

    // Counting on from the present size makes the Type of each added entry equal to its place in
    // the list.
    for (auto type = std::ssize(save.GachaInfos); type < ToIndex(Type_Gacha::Max); ++type) {
        save.GachaInfos.push_back({.Type = static_cast<int>(type)});
    }
    for (auto slot = std::ssize(save.FreePurchaseInfos); slot < FreeProducts::Count; ++slot) {
        // Slots map to consecutive shop rows: slot 0 is FirstRow, slot 1 the row after it. A new
        // entry starts with the row's full purchase count.
        if (const auto* row = Table::Shop::TryGetEntity(FreeProducts::FirstRow + static_cast<int>(slot))) {
            save.FreePurchaseInfos.push_back({.ID = row->Index, .Count = row->purchase_count});
        }
    }
}

}  // namespace

void Data_Save::Reset() { Reset(UtcNow()); }

void Data_Save::Reset(const DateTime& now) {
    Equipments = {{.ID = FirstSwordID, .Amount = 1}, {.ID = FirstShieldID, .Amount = 1}};
    // The list is indexed by Type_Equipment. PadLists then fills the types after these two with
    // None.
    EquipmentEquips = {FirstSwordID, FirstShieldID};
    AttendanceDay = "";
    PadLists(*this);
    PadFreeGachas(*this, now);
    // Must follow PadLists, because the index is only valid once Items has its full length.
    for (const auto& [type, amount] : StartingItems) Items[ToIndex(type)] = std::to_string(amount);
}

// Brings a save of an older shape up to the present one. The order matters: the paired lists and
// the PvP groups are judged by the lengths they were saved with, which PadLists would hide by
// filling them up. ApplySaveLimits needs padded lists and therefore comes last. Data_User::Load
// calls this before it reads any list.
void Data_Save::UpdateRange() {
    // LevelStatLevel gains a 1 for each stat missing from StatLevel, where PadLists would have
    // given it 0.
    PadTogether(StatLevel, LevelStatLevel, Type_Stat::Max, 1);
    PadTogether(LastLevelByDungeon, BestLevelByDungeon, Type_Dungeon::Max, 1);
    PadTogether(DailyMissionCount, MissionCount, Type_MissionCheck::Max, 0);
    SeedPvPGroup(SkillSlots, PvPSet);
    SeedPvPGroup(PetSlots, PvPSet);
    PvPSet = true;

    PadLists(*this);
    // A whole save is brought into range without asking a device for the time.
    if (std::ssize(FreeGachaInfos) < ToIndex(Type_Gacha::Max)) PadFreeGachas(*this, UtcNow());
    // PadLists does not cover this list, so a record fresh from Reset gets its inbox slots only
    // here.
    Pad(InboxEquipmentEquips, Table::InventoryInbox::CountEntities());
    ApplySaveLimits(*this);
}
