/*
 * Changes the player's state, sends the events that battle and screens would send, and asks after
 * each step whether a notice dot shows. The fixture begins with a signed-in player and a few
 * seconds of game time behind it. Where a test changes the user object directly, an event has to
 * follow before the dot is read, because the dots are worked out when messages arrive. The last
 * test leaves the dots aside and compares the messages that a guide quest shortcut sets off.
 */
#include "frame/define/GameDefine.h"
#include "online/OnlineTest.h"
#include "rules/Data_Costume.h"
#include "rules/Data_Equipment.h"
#include "rules/Data_Notice.h"
#include "rules/GameFormula.h"
#include "rules/Item.h"
#include "tables/GuideQuest.h"
#include "tables/Mission.h"
#include "tables/StageDragonNest.h"

namespace {

using Notice = Type_Notice;

class NoticeTest : public OnlineTest {
protected:
    NoticeTest() {
        StartUp();
        // A new player's free claims are ready after the first second.
        Advance(3, 0.25f);
    }

    // The stored flag has the opposite sense: a kind counts as received while there is nothing to
    // show, so the dot is lit when IsReceived is false.
    static bool Shows(Notice kind) { return !MessageManager::Ask<Get_Notice_Data>().value()->IsReceived(kind); }
    // Setting the amount on the user object does not refresh the dots by itself, so the update
    // event has to come after it.
    void Hold(Type_Item type, const BigInt& amount) {
        user->SetItem(type, amount);
        Send<Event_User_ItemValueUpdate>(user->GetItem(type));
    }
};

TEST_F(NoticeTest, TheFirstGroundChecksAllButLevelMissionsAndSkills) {
    for (const auto item : {Type_Item::Ticket_Gold, Type_Item::Ticket_Meat, Type_Item::LevelUpPoint})
        user->SetItem(item, 1);
    // The tickets were set without an event, so the dot is still out until the first ground is
    // created.
    EXPECT_FALSE(Shows(Notice::Dungeon_Gold));
    Send<Event_Battle_CreatedGround>();
    for (const Notice kind :
         {Notice::Dungeon_Gold, Notice::Attendance, Notice::Gacha_Free_Sword, Notice::Shop_Free_Resource01}) {
        EXPECT_TRUE(Shows(kind)) << static_cast<int>(kind);
    }
    // Ticket_Meat and LevelUpPoint are held too, yet these dots stay out: holding the item is not
    // enough on its own.
    for (const Notice kind :
         {Notice::Dungeon_Meat, Notice::Gacha_Free_Ring, Notice::Gacha_Free_Pet, Notice::Character_LevelUp,
          Notice::Inbox, Notice::GamePass_Stage1, Notice::Character_Grade_Option}) {
        EXPECT_FALSE(Shows(kind)) << static_cast<int>(kind);
    }
    // Collecting starts after the first ground, so just the four messages below are measured.
    // Nothing has changed since, and none of them may announce an update.
    const auto updates = Collect<Event_Notice_Update>();
    Send<Event_Battle_CreatedGround>();
    Send<Event_Popup_Closed>("UIPopup_Inbox");
    Send<Event_Battle_CharacterLevelUp>(false);
    Send<Event_Battle_SubTap_Clicked>(Type_SubTap::Gacha_Main);
    EXPECT_TRUE(updates->empty());
}

TEST_F(NoticeTest, DotsFollowWhatThePlayerCanAfford) {
    Hold(Type_Item::Gold, 0);
    EXPECT_FALSE(Shows(Notice::Character_Stat));
    // This is exactly the price and not one coin more, so the check has to accept an amount equal
    // to the cost.
    Hold(Type_Item::Gold, GameFormula::GetStatUpgradeCostByLevel(Type_Stat::Attack, 2, 1));
    EXPECT_TRUE(Shows(Notice::Character_Stat));

    const auto forSale = [](const auto& costume) {
        return costume->Type() == Type_Costume::Head && !costume->PurchaseInfos().empty();
    };
    Hold(Type_Item::Diamond, 0);
    EXPECT_FALSE(Shows(Notice::Costume_Head));
    // The result is used without a check against the end, so the player's list must hold at least
    // one head costume with a price.
    const auto costume = *std::ranges::find_if(user->Costumes(), forSale);
    // The costume's own price list is handed over as the items to add, so the player can afford it
    // whatever currency it asks for.
    Send<Call_User_AddItems>(costume->PurchaseInfos());
    EXPECT_TRUE(Shows(Notice::Costume_Head));
}

TEST_F(NoticeTest, TicketsShowOnlyOnceTheirDungeonIsOpen) {
    Hold(Type_Item::Ticket_DungeonNest, 1);
    EXPECT_FALSE(Shows(Notice::Adventure_DragonNest));
    // Clearing the lock stage itself is enough to open the dungeon. The dot is checked again when
    // the ticket amount is next announced.
    user->SetLastClearStageIndex(Table::StageDragonNest::GetEntity(0).lock_stage_index);
    Hold(Type_Item::Ticket_DungeonNest, 2);
    EXPECT_TRUE(Shows(Notice::Adventure_DragonNest));
    Hold(Type_Item::Ticket_DungeonNest, 0);
    EXPECT_FALSE(Shows(Notice::Adventure_DragonNest));
}

TEST_F(NoticeTest, BetterEquipmentShowsUnlessTheFirstRowIsWorn) {
    // Equips the item, sends the event that makes the sword dot be worked out again, and reads the
    // result.
    const auto showsWearing = [&](int id) {
        user->EquipEquipment(id);
        Send<Event_Inventory_AllSum>();
        return Shows(Notice::Inventory_Sword);
    };
    user->AddEquipments({1, 2});
    // Item 2 lights the dot here while nothing has been marked as checked. The last line of this
    // test wears it again after the marking, and then the dot is out.
    EXPECT_TRUE(showsWearing(2));
    for (const auto& item : user->Equipments()) item->SetCheck();
    EXPECT_FALSE(showsWearing(0));
    EXPECT_TRUE(showsWearing(1));
    EXPECT_FALSE(showsWearing(2));
}

TEST_F(NoticeTest, AClaimPutsItsDotOut) {
    const Table::Mission& daily = *Table::Mission::FindEntity(
        [](const Table::Mission& row) { return row.type == static_cast<int>(Type_Mission::Daily); });
    // Adds exactly the count that the row asks for, so the mission has just reached its goal.
    user->AddDailyMissionCount(static_cast<Type_MissionCheck>(daily.check_id), daily.check_count);
    Send<Event_Mission_ValueUpdate>();
    EXPECT_TRUE(Shows(Notice::Mission_Daily));
    Send<Call_Mission_AllComplete>();
    EXPECT_FALSE(Shows(Notice::Mission_Daily));

    Send<Event_Time_UpdateMinute>();
    EXPECT_TRUE(Shows(Notice::Attendance));
    Send<Call_User_Attendance>();
    EXPECT_FALSE(Shows(Notice::Attendance));

    user->GradeUp();
    Send<Event_Popup_Closed>("UIPopup_GradeOption");
    EXPECT_TRUE(Shows(Notice::Character_Grade_Option));
    // Each page gets its options before the dot is expected to go out.
    for (int page = 0; page < Data_User::GradeOptionPageCount; ++page) user->ChangeGradeOptions(page, 1);
    Send<Event_Popup_Closed>("UIPopup_GradeOption");
    EXPECT_FALSE(Shows(Notice::Character_Grade_Option));
}

TEST_F(NoticeTest, GuideQuestShortcutsLeadToTheirScreens) {
    using Check = Type_GuideQuestCheck;
    const std::pair<Check, BusRecorder::Names> cases[] = {
        {Check::Attack, {"Event_Battle_MainTap_Show", "Event_Battle_MainTap_Click"}},
        {Check::LevelUp, {"Event_Battle_MainTap_Show", "Event_Battle_MainTap_Move_Click", "Event_Battle_SubTap_Click"}},
        {Check::StageClear, {"Call_Battle_ShowBossAttackPoint"}},
        {Check::GoldDungeonClear, {"Call_Popup_Open"}},
        {Check::MonsterKill, {}}};
    BusRecorder bus;
    // The pair is copied because the cases are const and the expected names are extended below.
    for (auto [check, expected] : cases) {
        const int id = static_cast<int>(check);
        Send<Call_GuideQuest_Move>(
            Table::GuideQuest::FindEntity([id](const auto& row) { return row.check_id == id; })->Index);
        // The request is recorded behind the messages it set off, so its name goes last.
        // MonsterKill, with an empty list, expects the request alone.
        expected.push_back("Call_GuideQuest_Move");
        EXPECT_EQ(bus.Take(), expected);
    }
}

}  // namespace
