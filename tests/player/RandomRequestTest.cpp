/*
 * Plays a long random sequence of requests and happenings against each of four fixture saves and
 * checks rules that hold whatever the order. Request() picks one player action and returns its
 * trace, and IsRefusal() judges from that trace whether the player should be unchanged. Happen()
 * covers what comes from outside, such as time, loot and answered dialogs. The test compares
 * snapshots around each request and now and then compares the player with a reload. All choices
 * come from one seeded generator, so a failing step can be met again by running the same fixture.
 */
#include "engine/Random.h"
#include "player/PlayerTest.h"
#include "rules/Data_Inbox.h"
#include "rules/Data_StageModes.h"
#include "tables/EventTrade.h"
#include "tables/PvPTrade.h"
#include "tables/Shop.h"

using enum MessageID;

namespace {

/// Plays one fixture save with requests of every kind, sensible and not.
class RandomRequestTest : public PlayerTest, public testing::WithParamInterface<Fixture> {
protected:
    /// Mostly below `count`, and sometimes what no screen would send.
    int Number(int count) {
        // In 19 of 20 cases the number is in range. The rest split evenly between `count` itself,
        // one past the end, and the extreme values: Number(3) mostly gives 0 to 2, and once in 40
        // calls 3.
        constexpr std::array Absurd{-1, INT_MIN, INT_MAX};
        if (Below(20) > 0) return Below(count);
        return Below(2) ? count : Absurd[Below(Absurd.size())];
    }
    template <class Enum>
    Enum Any() {
        // The cast can produce Max or a value that names no enumerator, so handlers must check an
        // enum before using it as an index.
        return static_cast<Enum>(Number(ToIndex(Enum::Max)));
    }
    template <class Record>
    std::shared_ptr<Record> Any(const RecordList<Record>& records) {
        // One pick in 50 is null, as if nothing were selected.
        return Below(50) > 0 ? records[Below(records.size())] : nullptr;
    }
    template <class Row>
    const Row* AnyRow() {
        // The index can lie outside the table, so the lookup may find no row and the request then
        // carries a null pointer.
        return Row::TryGetEntity(Number(Row::CountEntities()));
    }
    // The upper bound is exclusive, which is what lets a container's size be passed directly when
    // choosing an index.
    int Below(size_t count) { return _dice.NextInt(0, static_cast<int>(count)); }
    bool Flip() { return Below(2); }

    /// Every refusal but silence is a toast, and every toast but these is a refusal.
    static bool IsRefusal(const std::string& trace) {
        // These are looked for first because their names also contain "Text_Toast_" and would pass
        // for refusals below. A failed level-up belongs here since the attempt is paid for.
        for (const char* success :
             {"Text_Toast_LevelUpSucceed", "Text_Toast_LevelUpFailed", "Text_Toast_PurchaseComplete",
              "Text_Toast_EquipmentSumSucceed", "Text_Toast_InventoryAllSumComplete"}) {
            if (trace.find(success) != trace.npos) return false;
        }
        // "Not enough" catches shortage toasts, whose text was filled in and so has no label. A
        // trace with events but no toast, or with only a dialog, does not count as a refusal.
        return trace.empty() || trace.find("Text_Toast_") != trace.npos || trace.find("Not enough") != trace.npos;
    }

    /// Something that happens to the player, which is never refused.
    void Happen() {
        // The twelfth outcome falls to the default, which moves the clock.
        switch (Below(12)) {
            case 0: Send<Event_Time_UpdateSecond>(); break;
            case 1: Send<Event_Battle_MonsterDead>(); break;
            case 2: Send<Call_User_OfflineMinute>(Number(600)); break;
            case 3: Send<Event_PlayFab_BuyComplete>(AnyRow<Table::Shop>()); break;
            case 4: Send<Call_User_GradeOptionLock>({Number(3), Any<Type_Grade>()}); break;
            // Clears the stage last played, so the player's progress can advance between requests.
            case 5: Send<Event_Battle_StageClear>(std::make_shared<Data_Stage>(user->LastPlayedStageIndex())); break;
            case 6:
                Send<Event_Battle_LootItemGet>(std::make_shared<Item>(Any<Type_Item>(), Below(9), Below(999)));
                break;
            case 7:
                Send<Event_PlayFab_InboxGet>(std::make_shared<Data_Inbox>(
                    Data_Inbox{"1+1", ToIndex(Any<Type_Item>()), Number(90), Number(5000)}));
                break;
            case 8:
                // The callback is emptied before it runs, so an advert is rewarded once, and a new
                // one requested while it runs is not wiped out afterwards. The dialog below works
                // the same way.
                if (advert.Callback) std::exchange(advert.Callback, {})();
                break;
            case 9:
                if (dialog.Callback) std::exchange(dialog.Callback, {})(Flip());
                break;
            case 10:
                // Kept to about one happening in 240.
                if (Below(20) == 0) Send<Event_Battle_StageClear>(std::make_shared<Data_StageGrade>(Type_Grade::Iron));
                break;
            default:
                // Up to 3999 seconds pass at once, and one time in 20 a new day is announced as
                // well.
                PassServerTime(Below(4000));
                if (Below(20) == 0) Send<Event_Time_UpdateDay>();
        }
        // Unknown items are logged.
        TakeErrors();
    }

    std::string Request() {
        // The common arguments are drawn up front, used or not, and the same pick serves every
        // case that needs one. Adding or removing a draw changes the whole sequence after it.
        const auto equipment = Any(user->Equipments());
        const auto slot = Any(user->InboxEquipments());
        const auto skill = Any(user->Skills());
        const auto pet = Any(user->Pets());
        const Msg_StatUp statUp{Any<Type_Stat>(), Number(30), Number(100'000)};
        const Msg_PvPBattleItem pvpItem{static_cast<Type_PvPSlot>(Below(3)), Number(9), skill, pet};
        // The count must match the cases: 0 to 46 are listed and 47 falls to the default. A case
        // added without raising it would not be reached.
        switch (Below(48)) {
            case 0: return Send<Call_Battle_LevelUpStat>(statUp);
            case 1: return Send<Call_Battle_LevelUpLevelStat>(statUp);
            case 2: return Send<Call_Battle_LevelUpAwakening>(statUp);
            case 3: return Send<Call_Battle_LevelStatReset>();
            case 4: return Send<Call_Battle_CharacterLevelUp>();
            case 5: return Send<Call_User_GradeOptionSelection>(Number(3));
            // Round brackets make this a count and a value: zero to three copies of one grade, so
            // empty lists and repeated grades are both tried.
            case 6: return Send<Call_GradeOption_Change>({Number(3), {}, std::vector(Below(4), Number(8))});
            case 7: return Send<Call_DicePower_StatUpdate>(Number(6));
            case 8: return Send<Call_DicePower_StatReset>(Number(60));
            case 9: return Send<Call_Costume_Purchase>(Any(user->Costumes()));
            case 10: return Send<Call_Costume_Equip>(Any(user->Costumes()));
            case 11: return Send<Call_Artifact_LevelUp>(Any(user->Artifacts()));
            case 12: return Send<Call_Inventory_Equip>(equipment);
            case 13: return Send<Call_Inventory_Sum>(equipment);
            case 14: return Send<Call_Inventory_AllSum>(Any<Type_Equipment>());
            case 15: return Send<Call_Inventory_EquipmentUpgrade>(equipment);
            case 16: return Send<Call_Inventory_EquipmentUpgradeFull>(equipment);
            case 17: return Send<Call_EquipmentPowerUp_PowerUp>(equipment);
            case 18: return Send<Call_EquipmentPowerUp_PowerMaxLevelUp>(equipment);
            case 19: return Send<Call_Inventory_Inbox_Unlock>(slot);
            case 20: return Send<Call_Inventory_Inbox_Equip>({slot, equipment});
            case 21: return Send<Call_Inventory_Inbox_Unequip>(slot);
            // The middle value runs from -1 to 30.
            case 22: return Send<Call_Gacha_Play>({Any<Type_Gacha>(), Below(32) - 1, Flip()});
            case 23: return Send<Call_Gacha_LevelReward>(Any<Type_Gacha>());
            case 24: return Send<Call_AdBuff>(Any<Type_ADBuff>());
            case 25: return Send<Call_Shop_PurchaseFreeItem>(Table::Shop::TryGetEntity(Number(12)));
            case 26: return Send<Call_Skill_Equip>({Number(5), skill, Flip()});
            case 27: return Send<Call_Skill_SkillUpgrade>(skill);
            case 28: return Send<Call_Skill_SkillPowerUpgrade>(skill);
            case 29: return Send<Call_Skill_ChangeBook>({skill, Number(9)});
            case 30: return Send<Call_Pet_SetPlace>({Number(5), pet, Flip()});
            case 31: return Send<Call_Pet_LevelUp>(pet);
            case 32: return Send<Call_Pet_StarUp>(pet);
            case 33: return Send<Call_Pet_ChangeSoul>({pet, Number(9)});
            case 34: return Flip() ? Send<Call_Mission_Complete>(Number(16)) : Send<Call_Mission_AllComplete>();
            case 35: return Flip() ? Send<Call_GuideQuest_Complete>() : Send<Call_User_Attendance>();
            case 36: return Send<Call_Shop_PurchaseMileageItem>(AnyRow<Table::Shop>());
            case 37: return Send<Call_GamePass_Reward>({Any(user->GamePassInfos()), Number(4), Flip()});
            // Collecting everything comes up in only one of 50 draws of this case; the others
            // switch the skill group.
            case 38: return Below(50) == 0 ? Send<Call_GamePass_RewardAll>() : Send<Call_BattleSkill_ChangeGroup>();
            case 39: return Send<Call_Trade_TradeItem>({Any<Type_Item>(), Any<Type_Item>()});
            case 40: return Send<Call_Event_Halloween_Trade>(AnyRow<Table::EventTrade>());
            case 41: return Send<Call_PvPShop_Trade>(AnyRow<Table::PvPTrade>());
            // In range this reaches up to one stage past the last cleared one, and an out-of-range
            // draw can ask for the stage beyond that.
            case 42: return Send<Call_Battle_StageMove>(Number(user->LastClearStageIndex() + 2));
            case 43: return Send<Call_Battle_EnterCheckDungeonStage>(Any(user->Dungeons()));
            case 44: return Send<Call_Battle_FastEnterDungeonStage>({Any<Type_Dungeon>(), Any<Type_Item>(), Number(4)});
            case 45: return Flip() ? Send<Call_Battle_EnterPvPCheck>() : Send<Call_Battle_EnterWorldBossCheck>();
            case 46: return Send<Call_PvPReadyUI_EquipBattleItem>(pvpItem);
            default: return Send<Call_PvPReadyUI_UnequipBattleItem>(pvpItem);
        }
    }

private:
    // The seed is the fixture's number, so each fixture has its own sequence and repeats it on
    // every run.
    SeededRandom _dice{static_cast<uint64_t>(GetParam())};
};

TEST_P(RandomRequestTest, NothingGoesNegativeRefusalsAreFreeAndTheSaveKeepsUp) {
    constexpr int Requests = 25'000;
    constexpr int RequestsPerReload = 50;
    Start(GetParam());
    Snapshot before = Snapshot::OfRecord(*user);
    int refusals = 0;
    for (int step = 0; step < Requests; ++step) {
        // About one step in five lets something happen first. The snapshot is then taken again, or
        // the change would be blamed on the next refused request.
        if (Below(5) == 0) {
            Happen();
            before = Snapshot::OfRecord(*user);
        }
        const std::string trace = Request();
        Snapshot after = Snapshot::OfRecord(*user);
        // An ASSERT ends the run at the first failure, since later steps would only build on a
        // broken player. The message gives the step and its trace.
        ASSERT_EQ(after.FirstNegative(), "") << "step " << step << ": " << trace;
        if (IsRefusal(trace)) {
            ++refusals;
            // A refused request must cost nothing, even one that sends events along with its
            // toast.
            ASSERT_EQ(before.FirstDifference(after), "") << "step " << step << ": " << trace;
        }
        // This request's end serves as the next one's start, which saves a snapshot per step. The
        // two window messages below are sent after it, so they must leave the record as it is.
        before = std::move(after);

        // Reloads come at random, about 500 in 25,000 steps, so they fall after differing runs of
        // requests.
        if (Below(RequestsPerReload) == 0) {
            // What the windows send as they close.
            Send<Event_User_UpdateGradeOptionValue>();
            Send<Event_Battle_MainTap_Hide>();
            ASSERT_EQ(ReloadDifference(), "") << "step " << step;
        }
    }
    // Guards the test itself: between 5,000 and 20,000 requests must be refused. Outside that
    // range nearly all requests would be of one sort, and one half of the rules would hardly be
    // tried.
    EXPECT_GT(refusals, Requests / 5);
    EXPECT_LT(refusals, Requests * 4 / 5);
}

// The empty prefix leaves the suite name bare, and the last argument names each run after its
// fixture. FixtureNames is indexed by the enum, so the two must keep the same order.
INSTANTIATE_TEST_SUITE_P(, RandomRequestTest,
                         testing::Values(Fixture::New, Fixture::MidGame, Fixture::LateGame, Fixture::Capped),
                         [](const auto& info) { return std::string(FixtureNames[ToIndex(info.param)]); });

}  // namespace
