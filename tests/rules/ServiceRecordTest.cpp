/*
 * Checks the records that are exchanged as JSON, namely mail, block list and public profile, along
 * with the notice marks. Most tests compare whole JSON strings, which pins the key names and their
 * order as well as the values.
 */
#include "rules/Data_ChatBlockInfo.h"
#include "rules/Data_Costume.h"
#include "rules/Data_Equipment.h"
#include "rules/Data_Inbox.h"
#include "rules/Data_Notice.h"
#include "rules/Data_OpenUserData.h"
#include "rules/RulesTest.h"
#include "tables/Costume.h"
#include "tables/Equipment.h"

namespace {

using ServiceRecords = RulesTest;

TEST_F(ServiceRecords, MailCountsItsDaysByTheDeviceClock) {
    // The results fit whole days cut toward zero, plus one: 30 hours give 1 + 1 = 2, -5 hours give
    // 0 + 1 = 1 and -30 hours give -1 + 1 = 0. A mail can therefore be expired and still show one
    // day.
    const std::pair<int, int> days[] = {{30, 2}, {20, 1}, {0, 1}, {-5, 1}, {-30, 0}};
    for (const auto& [hours, left] : days) {
        const Data_Inbox mail{.EndTimeStamp = UtcNow().AddSeconds(hours * 3600).UnixMilliseconds()};
        EXPECT_EQ(mail.LeftDays(), left) << hours;
        EXPECT_EQ(mail.Expired(), hours < 0);
    }
    // The stamp is 14:59:59 in UTC, so the text is nine hours ahead of it.
    EXPECT_EQ(Data_Inbox{.EndTimeStamp = 1'668'697'199'000}.EndDateTime().ToString(), "2022/11/17 23:59:59");
}

TEST_F(ServiceRecords, MailKeepsItsKeysAndDefaultsWhatIsMissing) {
    const std::string text = R"({"N":"선물","T":5,"I":12,"A":3,"E":1668697199000})";
    // The second mail has a null name, an unknown key and no numbers. The name becomes empty, the
    // key is dropped and the numbers become 0.
    const auto mails = Data_Inbox::ListFromJson("[" + text + R"(,{"N":null,"Other":[1]}])").value();
    EXPECT_EQ(mails.at(0)->ToJson(), text);
    EXPECT_EQ(Describe({mails[0]->InboxItem()}), "5/12x3");
    EXPECT_EQ(mails.at(1)->ToJson(), R"({"N":"","T":0,"I":0,"A":0,"E":0})");
}

TEST_F(ServiceRecords, JsonOfTheWrongShapeIsReported) {
    // The nesting sits under a key that mail doesn't use. It must still end in a reported error
    // rather than exhaust the stack.
    const std::string deep = R"({"X":)" + std::string(100'000, '[') + std::string(100'000, ']') + R"(,"Y":1})";
    // The long numbers lie one past the limits of 32-bit and 64-bit signed integers. Unlike a null
    // name, a null number is refused.
    for (const char* text :
         {"", "{", "null", "[]", R"({"A":"3"})", R"({"A":1.5})", R"({"A":null})", R"({"A":2147483648})",
          R"({"A":-2147483649})", R"({"E":9223372036854775808})", R"({"N":3})", deep.c_str()}) {
        EXPECT_FALSE(Data_Inbox::FromJson(text)) << std::string_view(text).substr(0, 40);
        // Taking the errors also clears them, so each text must log exactly one of its own.
        EXPECT_EQ(TakeErrors().size(), 1u);
    }
    EXPECT_FALSE(Data_Inbox::ListFromJson("{}"));
    EXPECT_FALSE(Data_ChatBlockInfo::FromJson(R"({"Infos":["x"]})"));
    EXPECT_FALSE(Data_OpenUserData::FromJson(R"({"C_E":3})"));
    EXPECT_FALSE(Data_OpenUserData::FromJson(R"({"E_E":[{"E_I":true}]})"));
    EXPECT_EQ(TakeErrors().size(), 4u);
}

TEST_F(ServiceRecords, TheBlockListHoldsTwentyDifferentUsers) {
    const std::string text = R"({"Infos":[{"Name":"Troll","ID":"ab"}]})";
    Data_ChatBlockInfo list = Data_ChatBlockInfo::FromJson(text).value();
    // Users are told apart by id, so a new name for a known id is refused and the old name stays.
    // Ids are case-sensitive.
    EXPECT_FALSE(list.AddBlock({"Renamed", "ab"}));
    EXPECT_EQ(list.ToJson(), text);
    EXPECT_FALSE(list.IsBlock("AB"));
    // "ab" already fills one place, so users 1 to 19 fit and the twentieth is refused.
    for (int user = 1; user <= 20; ++user) EXPECT_EQ(list.AddBlock({"Troll", std::to_string(user)}), user < 20);
    // The argument is the string inside the entry being removed, so Remove can't count on it once
    // entries start to move.
    list.Remove(list.Infos[0].PFID);
    EXPECT_FALSE(list.IsBlock("ab"));
    EXPECT_EQ(list.Infos.size(), 19u);
}

TEST_F(ServiceRecords, TheProfileListsWhatIsWorn) {
    FakePlayer player;
    player.level = 42;
    for (int id : {4, 5})
        player.equipments.push_back(std::make_shared<Data_Equipment>(Table::Equipment::GetEntity(id)));
    Data_Equipment& worn = *player.equipments[1];
    worn.SetLevel(300);
    worn.SetPower(2);
    worn.SetAddLevel(7);
    worn.SetEquip(true);
    player.costumes = {std::make_shared<Data_Costume>(Table::Costume::GetEntity(3), true, false)};
    const std::string text = Data_OpenUserData::CreateOpenData(player)->ToJson();
    // Equipment 4 and the costume are owned but not worn, so both are left out. E_L is the level
    // plus the added level: 300 + 7 = 307.
    EXPECT_EQ(text, R"({"U_N":"Mina","U_L":42,"U_G":3,"U_P":"3#12","C_E":[],"E_E":[{"E_I":5,"E_L":307,"E_P":2}]})");
    EXPECT_EQ(Data_OpenUserData::FromJson(text).value().ToJson(), text);
    player.costumes[0]->SetEquip(true);
    EXPECT_EQ(Data_OpenUserData::CreateOpenData(player)->CostumeEquips, std::vector{3});
}

TEST_F(ServiceRecords, AMarkShowsWhileAnyOfItsKindsWaits) {
    const std::vector kinds{Type_Notice::Inbox, Type_Notice::Attendance};
    Data_Notice notice;
    // A kind that was never set counts as checked. One unchecked kind is enough to turn the answer
    // for the whole list to false.
    EXPECT_TRUE(notice.IsChecked(kinds));
    notice.SetCheck(Type_Notice::Attendance, false);
    EXPECT_FALSE(notice.IsChecked(kinds));
    notice.SetCheck(Type_Notice::Attendance, true);
    EXPECT_TRUE(notice.IsChecked(kinds));
}

}  // namespace
