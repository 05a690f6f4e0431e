/*
 * Records how far the user has come in stages, dungeons and the event, and pays out loot for time
 * away. Setters bring the value into range or test it where a limit applies, write it to the save
 * data and save. Best values are big numbers, kept live for comparison and stored as text.
 */
#include "frame/define/GameDefine.h"
#include "player/Data_User.h"
#include "player/Lookup.h"
#include "rules/Data_Dungeon.h"
#include "rules/Item.h"
#include "rules/SaturatingAdd.h"
#include "tables/EventTrade.h"
#include "tables/Stage.h"

namespace {

/// The loot that is earned while away, in the order of a stage's `offline_reward` multipliers.
constexpr std::array OfflineLoot{Type_Item::Gold, Type_Item::Exp, Type_Item::UpgradeStone};

}  // namespace

int Data_User::SetStage(int stage) {
    // Out-of-range requests land on the nearest stage: with 100 stages, 100 becomes 99 and -3
    // becomes 0. The caller gets the stage actually stored.
    _saveData->LastPlayedStageIndex = std::clamp(stage, 0, Table::Stage::CountEntities() - 1);
    Save();
    return LastPlayedStageIndex();
}

void Data_User::SetLastClearStageIndex(int index) {
    _saveData->LastClearStageIndex = index;
    Save();
}

void Data_User::ClearDungeon(Type_Dungeon type, int level, const BigInt& value) {
    const auto* found = ElementAt(_dungeons, type);
    if (!found) return;
    Data_Dungeon& dungeon = **found;
    // The dungeon record takes in the result first, because the three saved fields are then read
    // back from it.
    dungeon.ClearInfo(level, value);
    _saveData->BestLevelByDungeon[ToIndex(type)] = dungeon.BestLevel();
    _saveData->LastLevelByDungeon[ToIndex(type)] = dungeon.CurrentLevel();
    _saveData->Dungeons[ToIndex(type)] = dungeon.BestValue().ToString();
    Save();
}

void Data_User::SetDarkArmoryBestValue(const BigInt& value) {
    if (value <= _darkArmoryBestValue) return;
    _darkArmoryBestValue = value;
    _saveData->DarkArmoryBestValue = value.ToString();
    Save();
}

int Data_User::AddEventValue_Pumpkin(int value, bool force) {
    const int room = GameDefine::MaxEvent_PumpkinCount - Event_DayPunkinCount();
    // Without force, only the room left today is granted: with a limit of 100 and 95 collected, 10
    // becomes 5. With force the full 10 is taken, which can push the count past the limit and make
    // later room negative.
    const int taken = force ? value : std::min(value, room);
    if (taken <= 0) return 0;
    _saveData->Event_DayPunkinCount = SaturatingAdd(Event_DayPunkinCount(), taken);
    Save();
    return taken;
}

// A row without a trade counter is never tradable. With a limit_count of 3, the counter allows
// trades at 0, 1 and 2.
bool Data_User::IsEventItemTradeEnable(const Table::EventTrade& row) const {
    const int* trades = ElementAt(Event_PunkinTradeLimit(), row.Index);
    return trades && *trades < row.limit_count;
}

void Data_User::TradeEventItem(const Table::EventTrade& row) {
    if (int* trades = ElementAt(_saveData->Event_PunkinTradeLimit, row.Index)) ++*trades;
    Save();
}

std::optional<Msg_OfflienReward> Data_User::GetOfflineReward(int minutes) {
    const auto* stage = Table::Stage::TryGetEntity(LastClearStageIndex());
    if (!stage || minutes < 0) return std::nullopt;

    Msg_OfflienReward reward{.AutoMin = minutes};
    for (const Vec4& loot : stage->loots) {
        const auto item = std::make_shared<Item>(Vec3{loot.x, loot.y, loot.z});
        const auto kind = std::ranges::find(OfflineLoot, item->Type());
        if (kind == OfflineLoot.end()) continue;

        // The position in OfflineLoot selects the multiplier, so reordering that array would pair
        // loot with the wrong rate. A value of 10 with multiplier 3 gives 30 per minute, and 60
        // minutes give 1800.
        const BigInt perMinute = item->Value() * stage->offline_reward.at(kind - OfflineLoot.begin());
        if (*kind == Type_Item::Gold) reward.GoldPerMin = perMinute;
        if (*kind == Type_Item::Exp) reward.ExpPerMin = perMinute;
        item->SetValue(perMinute * minutes);
        // The loot is credited here already; the returned message only reports it, and adding its
        // items again would pay twice.
        AddItem(*item);
        reward.Items.push_back(item);
    }
    return reward;
}
