/*
 * Sends equipment requests over the message bus as a signed-in player and checks the answering
 * trace, the amounts held and what a reload would restore. A test that needs a special player
 * edits `save` before Start(), because Start() moves it into the account; afterwards the live
 * records are reached through `user`. Refused() also checks that the record stayed the same, so an
 * empty expected trace there means a silent refusal. Where chance decides, the rolls are scripted
 * through device.random.
 */
#include "player/PlayerTest.h"
#include "rules/Data_Equipment.h"
#include "rules/Data_EquipmentInfo.h"
#include "rules/Data_InventoryInbox.h"
#include "rules/GameFormula.h"
#include "tables/Costume.h"
#include "tables/Equipment.h"
#include "tables/TableFixture.h"

using enum MessageID;
using enum Type_Item;

namespace {

constexpr int StrongestSword = 28;
const std::string Upgraded = "Event_Inventory_EquipmentUpgradeComplete";

class EquipmentRequestTest : public PlayerTest {
protected:
    const std::shared_ptr<Data_Equipment>& Piece(int id) { return user->Equipments()[id]; }
};

// With no power the cap is level 300, so a piece at 298 has two steps left however many stones are
// held. One power-up then lets the same request reach 301.
TEST_F(EquipmentRequestTest, AFullUpgradeStopsAtTheCapAndExtraLevelsNeedPower) {
    save->Equipments[0].Level = 298;
    Start();
    EXPECT_EQ(Refused<Call_Inventory_EquipmentUpgradeFull>(Piece(0)), Lack(UpgradeStone));

    const BigInt plenty = 1'000'000'000;
    Hold(UpgradeStone, plenty);
    EXPECT_EQ(Refused<Call_Inventory_EquipmentUpgrade>(Piece(1)), "") << "not owned";
    // The price of a step is taken from the level being left, so going from 298 to 300 costs
    // cost(298) + cost(299).
    const auto cost = [&](int level) {
        return GameFormula::GetEquipmentUpgradeCostByLevel(Piece(0)->Grade(), Piece(0)->Table().base_upgrade_cost,
                                                           level, 0, false);
    };
    EXPECT_EQ(Send<Call_Inventory_EquipmentUpgradeFull>(Piece(0)), "Item " + Upgraded);
    EXPECT_EQ(Piece(0)->Level(), 300);
    EXPECT_EQ(Held(UpgradeStone), plenty - cost(298) - cost(299));
    // At the cap the request still sends the completion event, though no stones are spent.
    EXPECT_EQ(Refused<Call_Inventory_EquipmentUpgrade>(Piece(0)), Upgraded);

    user->EquipmentPowerUp(*Piece(0));
    Send<Call_Inventory_EquipmentUpgrade>(Piece(0));
    EXPECT_EQ(Piece(0)->TotalLevel(), 301);

    // These stones cover exactly one step, so the full upgrade stops at level 2 for want of stones
    // rather than at the cap.
    Hold(UpgradeStone, Piece(FirstShield)->UpgradeCost());
    Send<Call_Inventory_EquipmentUpgradeFull>(Piece(FirstShield));
    EXPECT_EQ(Piece(FirstShield)->Level(), 2) << "as far as the stones go";
    EXPECT_EQ(ReloadDifference(), "");
}

// Power 9 is one below the first limit of 10. Beyond that limit the maximum must be raised first,
// at the price of a copy, before anvils can buy power again.
TEST_F(EquipmentRequestTest, PowerUpsMayFailAndPastTenNeedACopyEach) {
    save->Equipments[0] = {.Level = 300, .Amount = 1, .Power = 9};
    Start();
    const auto sword = Piece(0);
    EXPECT_EQ(Refused<Call_EquipmentPowerUp_PowerUp>(sword), Lack(Anvil));
    EXPECT_EQ(Refused<Call_EquipmentPowerUp_PowerMaxLevelUp>(sword), "Text_Toast_MaxLevel");

    Hold(Anvil, sword->PowerUpCost() * 2);
    // The success chance here is 50: a roll of 50 just fails and 49 just succeeds. Both attempts
    // are paid, which is why anvils for two end at zero.
    device.random.ints = {50, 49};
    EXPECT_EQ(Send<Call_EquipmentPowerUp_PowerUp>(sword), "Item Text_Toast_LevelUpFailed");
    EXPECT_EQ(
        Send<Call_EquipmentPowerUp_PowerUp>(sword),
        "Item Text_Toast_LevelUpSucceed Event_EquipmentPowerUp_PowerUp_Succeed " + Upgraded + " Call_Playfab_Save");
    EXPECT_EQ(Held(Anvil), 0);

    // With anvils in plenty, the next refusal can come only from the power limit and not from a
    // shortage.
    Hold(Anvil, BigInt::Pow(10, 20));
    EXPECT_EQ(Refused<Call_EquipmentPowerUp_PowerUp>(sword), "Text_Toast_MaxLevel");
    EXPECT_EQ(Send<Call_EquipmentPowerUp_PowerMaxLevelUp>(sword), Upgraded);
    device.random.ints = {0};
    Send<Call_EquipmentPowerUp_PowerUp>(sword);
    EXPECT_EQ(sword->Power(), 11);
    // The single saved copy went on the first raise of the limit, so a second raise at power 11
    // lacks equipment.
    EXPECT_EQ(Refused<Call_EquipmentPowerUp_PowerMaxLevelUp>(sword), Lack(Equipment));
    EXPECT_EQ(ReloadDifference(), "");

    Start(Fixture::Capped);
    EXPECT_EQ(Refused<Call_EquipmentPowerUp_PowerMaxLevelUp>(Piece(0)), "Text_Toast_MaxLevel");
}

// Five copies make one of the next id. The 24 of id 0 leave 4 and give 4 to id 1, whose 3 + 4 = 7
// leave 2 and give 1 to id 2, so a merge of all must work upward from the weakest.
TEST_F(EquipmentRequestTest, MergesCarryUpwardButNeverDestroyTheStrongest) {
    save->Equipments = {{0, 1, 24}, {1, 1, 3}, {StrongestSword - 1, 1, 9}, {StrongestSword, 1, 9}, {FirstShield, 1, 7}};
    Start();
    EXPECT_EQ(Send<Call_Inventory_AllSum>(Type_Equipment::Sword),
              "Mission Mission Event_Inventory_AllSum Text_Toast_InventoryAllSumComplete");
    // The 9 copies just below the strongest sword stay, although they would suffice for a merge,
    // and the shields stay because only swords were asked for.
    for (const auto& [id, copies] : {std::pair{0, 4}, {1, 2}, {2, 1}, {StrongestSword - 1, 9}, {FirstShield, 7}}) {
        EXPECT_EQ(Piece(id)->Amount(), copies) << id;
    }
    EXPECT_EQ(Refused<Call_Inventory_AllSum>(Type_Equipment::Sword),
              "Event_Inventory_AllSum Text_Toast_InventoryAllSumNone");

    // Asked for by name, that same piece does merge, and the strongest goes from 9 to 10. The
    // strongest itself has no higher sword to become.
    EXPECT_EQ(Send<Call_Inventory_Sum>(Piece(StrongestSword - 1)),
              "Mission Event_Inventory_Sum Text_Toast_EquipmentSumSucceed");
    EXPECT_EQ(Piece(StrongestSword)->Amount(), 10);
    EXPECT_EQ(Refused<Call_Inventory_Sum>(Piece(StrongestSword)), "Event_Inventory_Sum Text_Toast_InventorySumNone");
    EXPECT_EQ(ReloadDifference(), "");
}

TEST_F(EquipmentRequestTest, AMergeAsksFirstWhenTheCopiesCouldBuyACostume) {
    // One costume costs 8 copies of equipment 0 and the other 20 of equipment 1. With 10 of each
    // held, only the first is affordable, so only merges that touch equipment 0 ask.
    TableFixture<Table::Costume> costumes({{.purchase_info = {{{5, 0, 8}}}}, {.purchase_info = {{{5, 1, 20}}}}});
    save->Equipments = {{0, 1, 10}, {1, 1, 10}};
    Start();
    EXPECT_EQ(Send<Call_Inventory_Sum>(Piece(1)), "Mission Event_Inventory_Sum Text_Toast_EquipmentSumSucceed");
    EXPECT_EQ(Refused<Call_Inventory_AllSum>(Type_Equipment::Sword), "Text_Msg_InventoryItemAllSum");
    EXPECT_EQ(Refused<Call_Inventory_Sum>(Piece(0)), "Text_Msg_InventoryItemSum");
    dialog.Callback(false);
    EXPECT_EQ(Trace(), "");
    dialog.Callback(true);
    EXPECT_EQ(Trace(), "Mission Event_Inventory_Sum Text_Toast_EquipmentSumSucceed");

    // An answer that comes after the game has ended finds nobody.
    Restart();
    dialog.Callback(true);
}

TEST_F(EquipmentRequestTest, AnItemIsWornOrParkedButNotBoth) {
    save->Equipments.push_back({5, 1, 1});
    Start();
    const auto slot = user->InboxEquipments()[0];
    EXPECT_EQ(Refused<Call_Inventory_Inbox_Equip>({slot, Piece(5)}), "") << "locked";
    Hold(Diamond, slot->UnlockCost() - 1);
    EXPECT_EQ(Refused<Call_Inventory_Inbox_Unlock>(slot), Lack(Diamond));
    // Twice the price is held so that the second unlock is refused because the slot is open, not
    // because diamonds are short.
    Hold(Diamond, slot->UnlockCost() * 2);
    EXPECT_EQ(Send<Call_Inventory_Inbox_Unlock>(slot), "Item Event_Inventory_Inbox_Update");
    EXPECT_EQ(Refused<Call_Inventory_Inbox_Unlock>(slot), "");

    EXPECT_EQ(Refused<Call_Inventory_Inbox_Equip>({slot, Piece(0)}), "") << "worn";
    EXPECT_EQ(Send<Call_Inventory_Inbox_Equip>({slot, Piece(5)}), "Event_Inventory_Inbox_Update");
    EXPECT_EQ(ReloadDifference(), "");
    EXPECT_EQ(Refused<Call_Inventory_Equip>(Piece(5)), "Text_Toast_AlreadyInbox");

    Send<Call_Inventory_Inbox_Unequip>(slot);
    EXPECT_EQ(Send<Call_Inventory_Equip>(Piece(5)), "Event_Inventory_Equipped Event_Inventory_InfoUpdate");
    // Wearing sword 5 takes off sword 0 but leaves the shield on, since a piece displaces only one
    // of its own type.
    EXPECT_FALSE(Piece(0)->IsEquip());
    EXPECT_TRUE(Piece(FirstShield)->IsEquip());
    EXPECT_EQ(ReloadDifference(), "");
}

TEST_F(EquipmentRequestTest, AFirstCopyCountsForTheCollectionAtOnce) {
    Start();
    Send<Call_User_AddItem>(std::make_shared<Item>(Equipment, FirstRing, 2));
    const auto& rings = *user->EquipmentGroupInfos().at(Type_Equipment::Ring);
    // Either value may show the gain, because experience that fills a level can leave the bar at
    // zero.
    EXPECT_TRUE(rings.CurrentExpValue() > 0 || rings.CurrentLevel() > 0);
    EXPECT_EQ(Held(Equipment, FirstRing), 2);
}

}  // namespace
