/*
 * Covers what reaches the player by mail: gifts, coupons and bought products. The gifts pay
 * mileage, which is also what Progress reads, so each test can add up exactly what was paid.
 * Listing the inbox and claiming from it are separate requests, and most of the tests put
 * something between the two: a failure, a repeat, a lost answer, a new mail or the passing of
 * time. Whatever happens there, a mail must pay once and must not vanish unpaid.
 */
#include "online/OnlineTest.h"
#include "rules/Data_Inbox.h"
#include "tables/Shop.h"

namespace {

class MailTest : public OnlineTest {
protected:
    MailTest() { StartUp(); }

    static backend::Mail Gift(int amount, int days = 7) {
        return {"Gift", static_cast<int>(Type_Item::Mileage), 0, amount, days};
    }
    void Post(int amount, int days = 7) { Operator().SendMail(account->PlayFabID, Gift(amount, days)); }
    SharedList<Data_Inbox> List() {
        const auto lists = Collect<Event_PlayFab_Inboxes>();
        SendAndSettle<Call_PlayFab_Inbox>();
        // A failed request delivers no list at all, which is treated here like an empty one.
        return lists->at(0).value_or(SharedList<Data_Inbox>{});
    }
    static const Table::Shop* Product(Type_ShopProduct product, Type_ShopPrice price) {
        return Table::Shop::FindEntity([=](const Table::Shop& row) {
            return row.product_type == static_cast<int>(product) && row.price_type == static_cast<int>(price);
        });
    }
};

TEST_F(MailTest, AMailPaysOnceHoweverItsClaimFaresOrRepeats) {
    // Claiming one mail and claiming them all go through the same mishaps and must come out alike.
    const std::function<void(const SharedList<Data_Inbox>&)> claims[] = {
        [this](const auto& mails) { Send<Call_PlayFab_InboxGet>(mails.at(0)); },
        [this](const auto& mails) { Send<Call_PlayFab_InboxGetAll>(mails); }};
    for (const auto& claim : claims) {
        const int64_t before = Progress();
        Post(5);
        const auto mails = List();

        // The claim fails outright: nothing is paid, and the mail has to be still there to claim
        // again.
        line->Add({.error = Outage});
        claim(mails);
        Settle();
        CloseDialog();
        EXPECT_EQ(Progress(), before);
        EXPECT_EQ(List().size(), 1u);

        // The second claim is made while the first still waits for its answer, and together they
        // pay 5, not 10.
        line->Add({.latePolls = 20});
        claim(mails);
        claim(mails);
        Settle();
        CloseDialog();
        EXPECT_EQ(Progress(), before + 5);
        EXPECT_TRUE(List().empty());

        // The service hands the mail over, but its answer is lost, and so is that of the first repeat.
        Post(2);
        const auto next = List();
        // The mail is already gone from the service, so a new claim would find nothing. Only
        // repeating the request under its id can still bring the 2; two answers are lost, and a
        // later repeat pays.
        line->Add({.bodyPart = "requestId", .times = 2, .losesAnswer = true});
        claim(next);
        Settle();
        CloseDialog();
        EXPECT_TRUE(List().empty());
        EXPECT_EQ(Progress(), before + 5);
        Advance(25, 0.25f);
        EXPECT_EQ(Progress(), before + 7);
        EXPECT_TRUE(dialogs.empty());
    }
}

TEST_F(MailTest, ClaimAllPaysExactlyWhatItRemoves) {
    for (const int amount : {1, 2, 4}) Post(amount);
    const auto listed = List();
    Post(8);
    // The list is out of date in two ways when it is claimed: its second mail is already taken,
    // and the mail of 8 is not on it. The sum must be 1 + 2 + 4, with the 8 left in the inbox.
    SendAndSettle<Call_PlayFab_InboxGet>(listed[1]);
    SendAndSettle<Call_PlayFab_InboxGetAll>(listed);
    EXPECT_EQ(Progress(), 7);
    EXPECT_EQ(user->InboxCount(), 1);
    EXPECT_EQ(List().at(0)->Amount, 8);
}

TEST_F(MailTest, ExpiredMailIsListedOnceMoreAndThenDropped) {
    Post(1, 1);
    Post(2);
    // Two days on, the mail of one day has expired and the one of seven has not. The first listing
    // still shows both and triggers the one refresh that removes the expired mail.
    device.clock.elapsedSeconds += 2 * 24 * 3600;
    Launch();
    SignIn();
    EXPECT_EQ(List().size(), 2u);
    EXPECT_EQ(List().size(), 1u);
    EXPECT_EQ(line->Count(Call::RefreshInbox), 1);
}

TEST_F(MailTest, EachCouponResultHasItsMessage) {
    Operator().SetCoupon("welcome", Gift(3));
    Operator().SetCoupon("old", Gift(3), UtcNow().AddSeconds(-1));
    const auto applied = Collect<Event_PlayFab_Coupon>();
    // Codes ignore case, so the second spelling counts as the same coupon, already used. The old
    // one ran out a second ago.
    for (const char* code : {"Welcome", "welcome", "old", "unheard"}) SendAndSettle<Call_PlayFab_Coupon>(code);
    EXPECT_EQ(CloseDialog(), Text(TextManager::Text_Msg_CouponApplied));
    EXPECT_EQ(toasts,
              (std::vector{Text(TextManager::Text_Toast_UsedCoupon), Text(TextManager::Text_Toast_ExpiredCoupon),
                           Text(TextManager::Text_Toast_WrongCoupon)}));
    EXPECT_EQ(applied->size(), 1u);
    EXPECT_EQ(List().size(), 1u);
}

TEST_F(MailTest, ProductsComeByMailOneAtATime) {
    const Table::Shop* diamonds = Product(Type_ShopProduct::Resource, Type_ShopPrice::Cash);
    const Table::Shop* package = Product(Type_ShopProduct::Package, Type_ShopPrice::Cash);
    SendAndSettle<Call_PlayFab_Buy>(Product(Type_ShopProduct::Free, Type_ShopPrice::AD));
    // The failed purchase must not use up the bonus of a first one: the next mail still has 1+1 in
    // its title, and only the one after it does not.
    line->Add({.call = Call::AddInboxItem, .error = Outage});
    SendAndSettle<Call_PlayFab_Buy>(diamonds);
    CloseDialog();

    for (const Table::Shop* row : {diamonds, diamonds, package}) {
        // The purchase is sent twice in a row, and the second is ignored while the first is
        // running. The three rows therefore bring three mails, not six.
        Send<Call_PlayFab_Buy>(row);
        SendAndSettle<Call_PlayFab_Buy>(row);
        EXPECT_EQ(CloseDialog(), Text(TextManager::Text_Msg_ProductComplete));
    }
    // The package can be bought only once, so this attempt gets a message and no mail.
    SendAndSettle<Call_PlayFab_Buy>(package);
    EXPECT_EQ(CloseDialog(), Text(TextManager::Text_Msg_AlreadyPurchaseItem));

    const auto mails = List();
    ASSERT_EQ(mails.size(), 3u);
    EXPECT_EQ(mails[0]->Title, Text(diamonds->item_namekey) + " 1+1");
    EXPECT_EQ(mails[1]->Title, Text(diamonds->item_namekey));
    SendAndSettle<Call_PlayFab_InboxGetAll>(mails);
    EXPECT_EQ(Progress(), 2 * diamonds->mileage + package->mileage);
}

}  // namespace
