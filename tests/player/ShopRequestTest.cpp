/*
 * Plays the shop's requests against a started player: draws, free products, mail, purchases,
 * passes, trades, renaming, blocking and ranks. Table rows and save values are set up before
 * Start, then a message is sent and the names of the messages it caused are compared as one text,
 * in order. Refused is used where the request must not go through, and the text then shows what
 * the player is told, if anything. Adverts don't run by themselves: the test calls the stored
 * callback to finish one. Rewards are written as kind:id:amount.
 */
#include "player/PlayerTest.h"
#include "rules/Data_Ability.h"
#include "rules/Data_ChatBlockInfo.h"
#include "rules/Data_Gacha.h"
#include "rules/Data_GamePass.h"
#include "rules/Data_Inbox.h"
#include "rules/Data_Pet.h"
#include "rules/Data_Rank.h"
#include "tables/EventTrade.h"
#include "tables/Gacha.h"
#include "tables/GachaGroup.h"
#include "tables/GamePass.h"
#include "tables/PvPTrade.h"
#include "tables/Shop.h"
#include "tables/TableFixture.h"

using enum MessageID;
using enum Type_Item;

namespace {

using ShopRequestTest = PlayerTest;

// The arguments follow the order kind, id, amount, as in the texts from Rewards. For a shop box
// the id is the shop row, and the title matters too, since it can carry the "1+1" mark.
std::shared_ptr<Data_Inbox> Mail(int kind, int id, int amount, std::string title = {}) {
    return std::make_shared<Data_Inbox>(Data_Inbox{std::move(title), kind, id, amount});
}

// Tickets and diamonds are not mixed in one payment. Ten draws take 19 tickets down to 9; the next
// ten find too few tickets and cost 10 * 60 = 600 diamonds, leaving 400 and the 9 tickets
// untouched. Ten more can be paid in neither way, but a single draw still can, with one ticket.
TEST_F(ShopRequestTest, ADrawIsPaidWhollyInTicketsOrWhollyInDiamonds) {
    // The price comes from the group that lists the draw's type. Shield is in no group here, so
    // its draw is turned down without a message.
    TableFixture<Table::GachaGroup> groups(
        {{.gacha_types = {0, 3, 5}, .cost_per_dia = 60, .gacha_itemtype = ToIndex(Ticket_GachaGroup1)}});
    Start();
    Hold(Ticket_GachaGroup1, 19);
    EXPECT_EQ(Send<Call_Gacha_Play>({Type_Gacha::Sword, 10}),
              "Item Quest UIPopup_GachaResult Event_Gacha_Play Mission Call_Playfab_Save");
    EXPECT_EQ(std::any_cast<Msg_GachaResult>(popup.Data).ItemIndexes.size(), 10u);
    EXPECT_EQ(Held(Diamond), 1000);

    Send<Call_Gacha_Play>({Type_Gacha::Artifact, 10});
    EXPECT_EQ(Held(Diamond), 400);
    EXPECT_EQ(Held(Ticket_GachaGroup1), 9);
    // Twenty draws were made by now, but just ten of them count towards this mission.
    EXPECT_EQ(user->MissionCount()[ToIndex(Type_MissionCheck::SkillGacha)], 10);

    EXPECT_EQ(Refused<Call_Gacha_Play>({Type_Gacha::Pet, 10}), "Event_Gacha_Cancel Text_Toast_DiaLack");
    EXPECT_EQ(Send<Call_Gacha_Play>({Type_Gacha::Pet, 1}),
              "Item UIPopup_GachaResult Event_Gacha_Play Call_Playfab_Save");
    EXPECT_EQ(Refused<Call_Gacha_Play>({Type_Gacha::Shield, 1}), "") << "no price";
    EXPECT_EQ(ReloadDifference(), "");
}

// An experience of 20 meets the thresholds 10 and 20 at once, so a single request pays the rewards
// of levels 2 and 3. The claimed level has to be stored with the items, or the request after the
// reload would pay again.
TEST_F(ShopRequestTest, GachaLevelRewardsReachTheInventory) {
    TableFixture<Table::Gacha> levels({{.level = 1},
                                       {.level = 2, .exp = 10, .reward_equipment_index = 7},
                                       {.level = 3, .exp = 20, .reward_equipment_index = 9}});
    save->GachaInfos[0].Exp = 20;
    Start();
    EXPECT_EQ(Send<Call_Gacha_LevelReward>(Type_Gacha::Sword), "UIPopup_Reward Event_Gacha_LevelReward");
    EXPECT_EQ(Rewards(), "5:7:1 5:9:1");
    Start();
    EXPECT_EQ(Held(Equipment, 7), 1);
    EXPECT_EQ(Held(Equipment, 9), 1);
    EXPECT_EQ(Refused<Call_Gacha_LevelReward>(Type_Gacha::Sword), "Text_Toast_NoneGachaReward");
}

// The request with the free flag just asks for the advert, and the draw itself happens in the
// callback. No diamonds are taken.
TEST_F(ShopRequestTest, AFreeDrawWaitsForItsAdvertAndItsTimerRunsOnWhileTheGameIsClosed) {
    const Msg_GachaRequest draw{Type_Gacha::Skill, 5, true};
    Start();
    PassServerTime(1);
    EXPECT_EQ(Refused<Call_Gacha_Play>(draw), "Call_AD");
    EXPECT_EQ(advert.ADName, "gacha");
    // The claim must be booked before the mission message goes out. A listener that looks at the
    // offer at that moment would otherwise still see it open.
    On<Event_Mission_ValueUpdate>([&] { EXPECT_FALSE(user->IsFreeGachaPlay(Type_Gacha::Skill)) << "still on offer"; });
    advert.Callback();
    EXPECT_EQ(Trace(), "Mission Quest UIPopup_GachaResult Event_Gacha_Play Mission Call_Playfab_Save");
    EXPECT_EQ(Held(Diamond), 1000);

    // The wait is 1800 seconds and includes the time before the reload: 1000 + 799 = 1799 is one
    // second short, and the next second opens the offer.
    PassServerTime(1000);
    Start();
    EXPECT_EQ(user->FreeGachaCount()[ToIndex(Type_Gacha::Skill)], 2);
    PassServerTime(799);
    EXPECT_EQ(Refused<Call_Gacha_Play>(draw), "");
    PassServerTime(1);
    EXPECT_EQ(Refused<Call_Gacha_Play>(draw), "Call_AD");
}

// Measured against a stamp that lies years ahead, the wait would last until 2030. Such a stamp
// must count as no wait at all.
TEST_F(ShopRequestTest, ADeviceClockThatRunsAheadDelaysNoFreeDraw) {
    save->FreeGachaInfos[0].SaveLocalTime = "2030/01/01 00:00:00";
    Start();
    PassServerTime(1);
    EXPECT_TRUE(user->IsFreeGachaPlay(Type_Gacha::Sword));
}

// A claim needs both a count left and the delay passed. With 2 claims and a delay of 600, the
// second is refused after 599 seconds and granted after 600; after another 600 the wait is over
// but no claim is left.
TEST_F(ShopRequestTest, FreeProductsNeedAClaimLeftAndTheWaitOver) {
    TableFixture<Table::Shop> shop;
    shop[6].price_type = ToIndex(Type_ShopPrice::Free);
    shop[6].product = {{1, 0, 30}, {0, 0, 5}};
    shop[6].purchase_delay = 600;
    shop[7].price_type = ToIndex(Type_ShopPrice::AD);
    save->FreePurchaseInfos[0].Count = 2;
    Start();

    const std::string claimed = "Item UIPopup_Reward Event_Shop_PurchaseFreeItemComplete";
    PassServerTime(1);
    EXPECT_EQ(Send<Call_Shop_PurchaseFreeItem>(&shop[6]), claimed);
    // Just the first entry of the product list is handed out; the 5 of kind 0 are not.
    EXPECT_EQ(Rewards(), "1:0:30");
    PassServerTime(599);
    EXPECT_EQ(Refused<Call_Shop_PurchaseFreeItem>(&shop[6]), "");
    PassServerTime(1);
    EXPECT_EQ(Send<Call_Shop_PurchaseFreeItem>(&shop[6]), claimed);
    PassServerTime(600);
    EXPECT_EQ(Refused<Call_Shop_PurchaseFreeItem>(&shop[6]), "");

    // The advert product has its own count, so the used-up claims of row 6 don't block it.
    EXPECT_EQ(Refused<Call_Shop_PurchaseFreeItem>(&shop[7]), "Call_AD");
    advert.Callback();
    EXPECT_EQ(Trace(), "Mission Quest " + claimed);
    EXPECT_EQ(ReloadDifference(), "");
}

TEST_F(ShopRequestTest, MailUnpacksPurchasesAndSkipsOnlyWhatIsUnknown) {
    TableFixture<Table::Shop> shop;
    for (const int row : {0, 1}) {
        // The two rows differ just in their product type, which decides below whether "1+1" has an
        // effect.
        shop[row].product_type = row;
        shop[row].product = {{1, 0, 10}, {15, 0, 2}};
        shop[row].mileage = 300;
    }
    Start();
    Send<Event_PlayFab_InboxCount>(5);
    constexpr int Box = ToIndex(ShopBox);
    // The title's "1+1" doubles the products of this type, but the mileage of 300 is added once.
    // Each reward sends its own Item message, hence five.
    EXPECT_EQ(Send<Event_PlayFab_InboxGet>(Mail(Box, 0, 1, "Pile 1+1")),
              "Item Item Item Item Item Event_User_InboxUpdate UIPopup_Reward Call_PlayFab_SaveEvent");
    EXPECT_EQ(Rewards(), "1:0:10 15:0:2 1:0:10 15:0:2 16:0:300");
    EXPECT_EQ(user->InboxCount(), 4);

    // Four of the six entries can't be paid: an unknown kind, an unknown equipment, a negative
    // amount and an unknown shop row. They are skipped and the rest still arrives, here without
    // doubling, as row 1 has the other product type.
    EXPECT_EQ(Send<Event_PlayFab_InboxGetAll>({Mail(99, 0, 1), Mail(5, 9999, 1), Mail(0, 0, -5), Mail(Box, 9999, 1),
                                               Mail(Box, 1, 1, "1+1"), Mail(ToIndex(Pet), 3, 4)}),
              "Item Item Item Item Event_User_InboxUpdate UIPopup_Reward Call_PlayFab_SaveEvent");
    EXPECT_EQ(Rewards(), "1:0:10 15:0:2 16:0:300 30:3:4");
    // Three errors for four skipped entries: one kind of skip is not reported.
    EXPECT_EQ(TakeErrors().size(), 3u);
    EXPECT_EQ(user->Pets()[3]->Amount(), 4);
    // The starting 1000 plus 10 from each of the three product lists paid out.
    EXPECT_EQ(Held(Diamond), 1030);
    // Six entries were taken with a count of 4, and the count must end at zero and not below.
    EXPECT_EQ(user->InboxCount(), 0);
    EXPECT_EQ(ReloadDifference(), "");
}

TEST_F(ShopRequestTest, PurchasesAreRememberedAndDailyOnesForgottenAtTheDayChange) {
    TableFixture<Table::Shop> shop;
    const auto sell = [&](int row, Type_ShopProduct product, Type_ShopPrice price, int limit) {
        shop[row].product_type = ToIndex(product);
        shop[row].price_type = ToIndex(price);
        shop[row].purchase_count = limit;
    };
    sell(0, Type_ShopProduct::Resource, Type_ShopPrice::Cash, 0);
    sell(1, Type_ShopProduct::Package, Type_ShopPrice::Cash, 1);
    sell(2, Type_ShopProduct::Daily, Type_ShopPrice::CashDaily, 1);
    Start();
    // Row 1 is bought twice but remembered once, whereas row 0 is counted per purchase. Each
    // completed purchase, the repeated one included, adds one to the inbox count.
    for (const int row : {0, 0, 1, 1, 2})
        EXPECT_EQ(Send<Event_PlayFab_BuyComplete>(&shop[row]), "Event_User_BuyComplete");
    EXPECT_EQ(user->InboxCount(), 5);
    Start();
    EXPECT_EQ(user->GetResourcePurchaseCount(0), 2);
    EXPECT_EQ(user->PackagePurchaseIDs(), (std::vector{1, 2}));
    // The day change removes row 2, the daily product, and leaves the package in row 1, whose
    // limit is not daily.
    Send<Event_Time_UpdateDay>();
    EXPECT_EQ(user->PackagePurchaseIDs(), std::vector{1});
}

TEST_F(ShopRequestTest, PassStepsAreClaimedInOrderAndThePaidTrackNeedsThePass) {
    TableFixture<Table::GamePass> passes;
    // At level 25 the first two steps, 10 and 20, are reached and the third, 30, is not.
    for (const auto& row : Table::GamePass::Entities()) passes[row.Index].check_number = {10, 20, 30};
    for (const auto& row : Table::GamePass::Entities()) {
        // Just the first pass has a free reward above zero, so the others add nothing to the
        // totals checked below.
        passes[row.Index].normal_reward.assign(3, {1, 0, row.Index == 0 ? 1.0f : 0.0f});
        passes[row.Index].pass_reward.assign(3, {0, 0, 100});
    }
    save->Level = 25;
    Start();
    const auto pass = user->GamePassInfos()[0];
    const std::string answered = "Event_GamePass_Rewarded";
    // The flag is true for the free track and false for the paid one. Step 2 is not reached, step
    // 1 has to wait for step 0, and the paid track stays closed until the pass item is held.
    EXPECT_EQ(Refused<Call_GamePass_Reward>({pass, 2, true}), "");
    EXPECT_EQ(Refused<Call_GamePass_Reward>({pass, 1, true}), "Text_Toast_GamePassReward " + answered);
    EXPECT_EQ(Refused<Call_GamePass_Reward>({pass, 0, false}), answered);
    EXPECT_EQ(Send<Call_GamePass_Reward>({pass, 0, true}), "Item UIPopup_Reward " + answered);
    EXPECT_EQ(Refused<Call_GamePass_Reward>({pass, 0, true}), answered);

    Hold(pass->PassItemType(), 1);
    Send<Call_GamePass_Reward>({pass, 0, false});
    EXPECT_EQ(Rewards(), "0:0:100");
    EXPECT_EQ(Send<Call_GamePass_RewardAll>(), "Item UIPopup_Reward Event_GamePass_RewardedAll");
    // What is left is step 1 of both tracks: 1 diamond from the free one and 100 from the paid
    // one. Claimed singly, the paid reward is of kind 0; claimed all together, it is added to the
    // diamonds.
    EXPECT_EQ(Rewards(), "1:0:101") << "all as diamonds";
    // The second pass is not held, so claiming everything must leave its paid track at -1, nothing
    // claimed.
    EXPECT_EQ(user->GamePassInfos()[1]->PassRewardIndex(), -1);
    EXPECT_EQ(Refused<Call_GamePass_RewardAll>(), "Text_Toast_GamePassRewardAll");
    EXPECT_EQ(ReloadDifference(), "");
}

// First each trade is tried with nothing in hand and must name the item that is lacking, then with
// 550 of each currency.
TEST_F(ShopRequestTest, TradesTakeTheirPriceAndKeepTheirLimit) {
    TableFixture<Table::EventTrade> event({{.item = {15, 0, 9}, .limit_count = 1, .price = 40}});
    TableFixture<Table::PvPTrade> arena({{.item = {31, 0, 8}, .price = 70}});
    TableFixture<Table::Shop> shop;
    shop[0].price_item = {16, 0, 200};
    shop[0].product = {{27, 0, 6}};
    Start();
    EXPECT_EQ(Refused<Call_Event_Halloween_Trade>(&event[0]), Lack(Event_Pumpkin));
    EXPECT_EQ(Refused<Call_PvPShop_Trade>(&arena[0]), Lack(PvPToken));
    EXPECT_EQ(Refused<Call_Shop_PurchaseMileageItem>(&shop[0]), Lack(Mileage));
    EXPECT_EQ(Refused<Call_Shop_PurchaseMileageItem>(&shop[1]), "") << "sold for money";
    EXPECT_EQ(Refused<Call_Trade_TradeItem>({SkillBook, Diamond}), Lack(SkillBook));

    for (const auto kind : {Event_Pumpkin, PvPToken, Mileage, SkillBook}) Hold(kind, 550);
    EXPECT_EQ(Send<Call_Event_Halloween_Trade>(&event[0]), "Item Item UIPopup_Reward Event_Event_Halloween_Trade");
    // The limit of 1 is used up, so the price of 40 is taken once: 550 - 40 = 510.
    EXPECT_EQ(Refused<Call_Event_Halloween_Trade>(&event[0]), "");
    EXPECT_EQ(Send<Call_PvPShop_Trade>(&arena[0]), "Item Item UIPopup_Reward");
    EXPECT_EQ(Send<Call_Shop_PurchaseMileageItem>(&shop[0]), "Item Item UIPopup_Reward Call_Playfab_Save");
    // Together the two trades use up all 550 books and bring 5000 diamonds and one ticket on top
    // of the starting 1000 and 2.
    Send<Call_Trade_TradeItem>({SkillBook, Diamond});
    Send<Call_Trade_TradeItem>({SkillBook, Ticket_Gold});
    for (const auto& [kind, held] : {std::pair{Event_Pumpkin, 510},
                                     {Dice, 9},
                                     {PvPToken, 480},
                                     {Meat, 8},
                                     {Mileage, 350},
                                     {Anvil, 6},
                                     {SkillBook, 0},
                                     {Diamond, 6000},
                                     {Ticket_Gold, 3}}) {
        EXPECT_EQ(Held(kind), held) << ToIndex(kind);
    }
}

// Sending the current name again changes nothing and doesn't use up the free change. The second
// real change takes all 1000 diamonds, so the third can't be paid and the name stays.
TEST_F(ShopRequestTest, TheFirstNewNameIsFree) {
    Start();
    EXPECT_EQ(Refused<Event_User_NickNameChanged>("Ada"), "");
    EXPECT_EQ(Send<Event_User_NickNameChanged>("Bo"), "");
    EXPECT_EQ(Send<Event_User_NickNameChanged>("Cy"), "Item");
    EXPECT_EQ(Held(Diamond), 0);
    Refused<Event_User_NickNameChanged>("Di");
    EXPECT_EQ(user->Name(), "Cy");
}

TEST_F(ShopRequestTest, TheBlockListAndTheRankFollowTheBackend) {
    Start();
    const std::string blocked = "Call_PlayFab_ChatBlockInfoUpdate Text_Toast_Block";
    EXPECT_EQ(Send<Call_Chat_UserBlock>({"Pest", "0"}), blocked);
    EXPECT_EQ(Send<Call_Chat_UserBlock>({"Pest", "0"}), "Text_Toast_AlreadyBlock");
    // These 19 and the first one fill the list of 20. They share a name on purpose, as users are
    // told apart by id.
    for (int id = 1; id < 20; ++id) Send<Call_Chat_UserBlock>({"Pest", std::to_string(id)});
    EXPECT_EQ(Send<Call_Chat_UserBlock>({"Pest", "20"}), "Text_Toast_BlockFull");
    EXPECT_EQ(Send<Call_Chat_UserUnblock>("0"), "Call_PlayFab_ChatBlockInfoUpdate");
    EXPECT_FALSE(user->ChatBlockInfo()->IsBlock("0"));

    const auto at = [](int rank) {
        return RecordList<Data_Rank>{std::make_shared<Data_Rank>("", rank, "", 0, true, "")};
    };
    Send<Event_PlayFab_MyRank>({.BoardName = "Stage", .Ranks = at(12)});
    Send<Event_PlayFab_MyRank>({.BoardName = "Event", .Ranks = at(3)});
    // An answer without ranks must not wipe the known rank, and the event board's 3 must not be
    // taken for the stage rank.
    Send<Event_PlayFab_MyRank>({.BoardName = "Stage"});
    EXPECT_EQ(user->StageRank(), 12);
}

}  // namespace
