/*
 * Checks how a player's save travels between stored text, the save record and the running player.
 * Some tests work on the text alone, through FromJson, ToJson and UpdateRange. Others fill the
 * fixture's save or the device preferences and call Start, which builds the player from them;
 * setting save to null first makes the preferences the source. A second Start in a test stands for
 * closing and reopening the game, so what was paid out or set before it must neither be lost nor
 * come again.
 */
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "frame/define/GameDefine.h"
#include "player/ForeignSave.h"
#include "player/GeneratedSave.h"
#include "player/PlayerTest.h"
#include "rules/Data_Ability.h"
#include "rules/Data_Equipment.h"
#include "rules/Data_InventoryInbox.h"
#include "rules/Data_Skill.h"
#include "tables/InventoryInbox.h"

using enum MessageID;
using Groups = Data_Save::SlotGroups;

namespace {

using SaveTest = PlayerTest;

// Parses and then pads, the two steps whose joint result many tests compare. FromJson gives null
// for unreadable text and the result is used unchecked, so pass text that holds an object.
std::shared_ptr<Data_Save> Padded(std::string_view json) {
    auto save = Data_Save::FromJson(json);
    save->UpdateRange();
    return save;
}

// Every member differs from its default and from its neighbours.
constexpr std::string_view EveryKey =
    R"({"U_L":2,"U_G":3,"U_I":["4"],"U_SL":[5],"U_LSL":[6],"U_ASL":[7],"U_P":[{"I":1,"L":2,"S":3,"A":4,"E_S":5}],)"
    R"("U_PS":[[8,-1],[]],"U_GO":[{"S":1,"V":2,"L":3,"LK":true}],"U_GO1":[{"S":4,"V":5,"L":6,"LK":false}],)"
    R"("U_GO2":[{"S":7,"V":8,"L":9,"LK":true}],"U_GOI":9,"E_O":[{"I":1,"L":2,"A":3,"P":4,"MP":5,"AL":6}],"E_E":[10],)"
    R"("E_I":[{"I":1,"L":false}],"S_O":[{"I":1,"L":2,"A":3}],"S_S":[[11]],"S_CSG":12,"C_O":[13],"C_E":[14],)"
    R"("G_I":[{"T":1,"E":2,"L":3}],"FG_I":[{"C":1,"L":2,"D":"then"}],"L_CSI":15,"L_PSI":16,"M_DMI":[17],)"
    R"("M_DMC":[18],"M_C":[19],"M_GQ":20,"M_GSQ":21,"M_GQC":22,"AB_C":[23],"AB_S":[24],"S_PPI":[25],"S_RPI":[26],)"
    R"("S_PGP":[{"N":1,"P":2}],"S_NFPI":[{"I":1,"C":2,"L":3,"D":null}],"AT":27,"AT_D":"\"\\\u0001날",)"
    R"("ATF":[{"I":4,"L":5,"A":6}],"DGS3":["28"],"DGS3BL":[29],"DGS3L":[30],"A_DA":"31","PVPI":true,"O_SAP":true,)"
    R"("F_P":32,"F_P2":33,"F_P3":34,"F_P4":35,"F_P5":36,"F_P6":37,"N_C":38,"ST":"2024/01/02 03:04:05",)"
    R"("DPS":[{"L":1,"S":[2,3]}],"PTM":-2147483648,"GR":40,"E_P":41,"E_PL":[42]})";

// The whole text is compared, so a renamed, dropped or reordered key fails here. A new member
// needs its key added to EveryKey at the place where the writer puts it.
TEST_F(SaveTest, TheStoredFormatIsKeptKeyByKey) {
    const auto read = Data_Save::FromJson(EveryKey);
    EXPECT_EQ(read->ToJson(), EveryKey);
    // A round trip can't see two members swapped in both the reader and the writer, so a few are
    // also checked by value.
    EXPECT_EQ(read->Equipments[0].OverPower, 5);
    EXPECT_EQ(read->LastLevelByDungeon[0], 30);
    EXPECT_EQ(read->DicePowers[0].Count, 1);

    // Longer than the writer's first buffer.
    read->ResourcePurchaseIDs.assign(20'000, 12345);
    // A separate parser counts the entries, which shows that the long text is still valid JSON. At
    // six characters an entry, the list alone is about 120,000 characters.
    EXPECT_EQ(nlohmann::json::parse(read->ToJson())["S_RPI"].size(), 20'000u);
}

// Null is the answer just for text that isn't one complete object: empty, another JSON type, cut
// short, followed by more text, or holding a byte that is not UTF-8. One bad member must not cost
// the player the rest of the save.
TEST_F(SaveTest, OnlyTextThatIsNoObjectIsUnreadable) {
    for (const char* text : {"", "null", "[]", "7", R"({"U_L":)", "{}x", "{\"ST\":\"\xff\"}"}) {
        EXPECT_EQ(Data_Save::FromJson(text), nullptr) << text;
    }
    // An unknown key is passed over and a wrong type leaves the default, while 1e99 is clamped to
    // INT_MAX. Inside lists a bad entry keeps its place, as later entries are found by index:
    // [3,null,5] becomes 3, 0, 5. The number 12 is taken as the text "12", 0 as false, and the
    // entry 4, which is no object, becomes a default one with its lock on.
    const auto read = Data_Save::FromJson(
        R"({"NEW":{"a":1},"U_L":"x","U_G":1e99,"U_SL":[3,null,5],"U_I":[12,{}],"E_I":[{"L":0},4],"ST":null,"S_S":3})");
    EXPECT_EQ(read->Level, 1);
    EXPECT_EQ(read->Grade, INT_MAX);
    EXPECT_EQ(read->StatLevel, (std::vector{3, 0, 5}));
    EXPECT_EQ(read->Items, (std::vector<std::string>{"12", ""}));
    EXPECT_FALSE(read->InboxEquipmentEquips[0].Lock);
    EXPECT_TRUE(read->InboxEquipmentEquips[1].Lock);
}

TEST_F(SaveTest, ANewPlayerStartsArmedAndWithTicketsForEveryMode) {
    save = nullptr;
    Start();
    using enum Type_Item;
    // Item types missing from this map must start at zero, so a new starting gift has to be
    // entered here.
    const std::map<Type_Item, int> start{{Gold, 1000},           {Diamond, 1000},          {Ticket_Gold, 2},
                                         {Ticket_Dice, 2},       {Ticket_UpgradeStone, 2}, {Ticket_DungeonNest, 2},
                                         {Ticket_DarkArmory, 2}, {Ticket_WorldBoss, 2},    {Ticket_GachaGroup4, 2},
                                         {Ticket_Event, 3},      {Ticket_Meat, 2},         {Ticket_PvP, 3}};
    for (const auto& item : user->ItemValues()) {
        EXPECT_EQ(item->Value(), start.contains(item->Type()) ? start.at(item->Type()) : 0) << ToIndex(item->Type());
    }
    for (const auto& item : user->Equipments()) {
        EXPECT_EQ(item->IsEquip(), item->ID() == 0 || item->ID() == FirstShield);
        EXPECT_EQ(item->Level(), item->IsEquip() ? 1 : 0);
    }
    EXPECT_FALSE(user->IsAttendance());
    EXPECT_EQ(device.preferences.GetString("A1B2_time"), "2025/03/10 03:00:00");

    // The first-play tickets come once.
    Hold(Ticket_PvP, 0);
    // The save now exists, so this Start reloads it and must not top the emptied tickets up again.
    Start();
    EXPECT_EQ(Held(Ticket_PvP), 0);
}

// The stored text breaks off inside a string, so nothing of it can be read. It is set aside under
// its own key before the new save takes its place, and the new player's slots are filled as the
// table asks.
TEST_F(SaveTest, UnreadableTextIsKeptAndAWholeNewPlayerStarts) {
    device.preferences.SetString(AccountID, R"({"U_L":77,"U_I":["12)");
    save = nullptr;
    Start();
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"LOAD1 !!"});
    EXPECT_EQ(device.preferences.GetString("A1B2_damaged"), R"({"U_L":77,"U_I":["12)");
    EXPECT_EQ(user->Level(), 1);
    EXPECT_EQ(std::ssize(user->InboxEquipments()), Table::InventoryInbox::CountEntities());
    EXPECT_TRUE(user->SaveData()->PvPSet);
}

TEST_F(SaveTest, UnreadableTextIsReplacedByTheNewestBackupWhoseSaveReads) {
    const std::string garbled = R"({"U_L":77,"U_I":["12)";
    Data_Save older;
    older.Reset(device.clock.UtcNow());
    older.NickNameChangeCount = 3;
    // Just the third copy can serve: the first holds the same cut text and the second has no entry
    // for this account. The count of 3 shows that the copy was loaded and not a new player.
    device.fakeBackups.copies = {{{AccountID, garbled}}, {{"other", "1"}}, {{AccountID, older.ToJson()}}};
    device.preferences.SetString(AccountID, garbled);
    save = nullptr;
    Start();
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"LOAD1 !!"});
    EXPECT_EQ(user->SaveData()->NickNameChangeCount, 3);
    EXPECT_EQ(device.preferences.GetString("A1B2_damaged"), garbled);
}

TEST_F(SaveTest, AnAdoptedCloudCopyKeepsItsStamp) {
    // Start doesn't run here, so the storage key is set by hand before SaveOverlap writes and Load
    // reads.
    GameDefine::SetSaveKey_Save(AccountID);
    save->SaveTime = "2024/01/02 03:04:05";
    // The save's own time goes into both time entries. A fresh stamp here would make the adopted
    // copy look newer than it is.
    save->SaveOverlap();
    EXPECT_EQ(device.preferences.GetString("A1B2_time"), save->SaveTime);
    EXPECT_EQ(device.preferences.GetString("A1B2_stime"), save->SaveTime);
    EXPECT_EQ(Data_Save::Load()->ToJson(), save->ToJson());
}

// Each list is filled up from its own default and entries already there stay. AB_C goes from [1]
// to 1, 3, 3, 3, and U_LSL gets 1 up to index 29 but 0 at index 30. The 17 mission counts and the
// four E_E entries keep their length, and a free claim count of 0 is not refilled.
TEST_F(SaveTest, OlderSavesArePaddedAndNeverShortened) {
    const auto old = Padded(R"({"U_SL":[9,9],"U_LSL":[4],"AB_C":[1],"M_C":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17],
                                "S_NFPI":[{"I":6,"C":0}],"E_E":[0,29,-1,-1]})");
    EXPECT_EQ(old->StatLevel[2], 1);
    EXPECT_EQ(old->LevelStatLevel[0], 4);
    EXPECT_EQ(old->LevelStatLevel[29], 1);
    EXPECT_EQ(old->LevelStatLevel[30], 0);
    EXPECT_EQ(old->AdBuffCount, (std::vector{1, 3, 3, 3}));
    EXPECT_EQ(old->MissionCount[16], 17);
    EXPECT_EQ(old->EquipmentEquips.size(), 4u);
    EXPECT_EQ(old->FreePurchaseInfos[0].Count, 0);
    EXPECT_EQ(old->FreePurchaseInfos[2].ID, 8);
    EXPECT_EQ(old->SkillSlots, Groups(4, std::vector(8, -1)));
}

// PVPI tells whether the copy was made. If it is false, the fourth group is overwritten even if it
// holds something; if it is true, a filled group is kept and just padded, [5] becoming 5, -1, -1.
// A group that is absent is copied in either case.
TEST_F(SaveTest, ThePvPGroupStartsAsACopyOfTheFirstOnlyOnce) {
    const std::vector first{1, 2, -1};
    EXPECT_EQ(Padded(R"({"PVPI":true,"U_PS":[[1,2],[],[]]})")->PetSlots[3], first);
    EXPECT_EQ(Padded(R"({"PVPI":false,"U_PS":[[1,2],[],[],[5]]})")->PetSlots[3], first);
    EXPECT_EQ(Padded(R"({"PVPI":true,"U_PS":[[1,2],[],[],[5]]})")->PetSlots[3], (std::vector{5, -1, -1}));
    // 16 and 17 are passive.
    EXPECT_EQ(Padded(R"({"S_S":[[0,16,999,0,-1,17,-1,-1,3]]})")->SkillSlots[0],
              (std::vector{0, -1, -1, -1, -1, 17, -1, -1, -1}));
}

TEST_F(SaveTest, CopiesOfRetiredSkillsBecomeBooksOnce) {
    save->Skills = {{25, 3, 4}, {27, 1, 6}, {28, 2, 1}};
    save->SkillSlots[0][0] = 28;
    Start();
    // The ten books are the 4 copies of skill 25 and the 6 of skill 27. The single copy of skill
    // 28 adds none.
    EXPECT_EQ(Held(Type_Item::SkillBook), 10);
    EXPECT_EQ(user->GetSkill(1, 1)->Level(), 2);
    Start();
    EXPECT_EQ(Held(Type_Item::SkillBook), 10);
    for (const auto& skill : user->Skills()) EXPECT_FALSE(skill->IsNew());
}

// Amounts are stored as text and read as decimal: "010" is 10 and not octal 8, and "0x10" counts
// as 0. A slot that names equipment the player doesn't own stays empty.
TEST_F(SaveTest, EntriesThatNameNothingAreIgnored) {
    save->Items[0] = "0x10";
    save->Items[1] = "010";
    save->Equipments.push_back({.ID = 9999, .Level = 5});
    save->InboxEquipmentEquips[0] = {0, false};
    save->InboxEquipmentEquips[1] = {5, false};
    Start();
    EXPECT_EQ(Held(Type_Item::Gold), 0);
    EXPECT_EQ(Held(Type_Item::Diamond), 10);
    EXPECT_EQ(user->InboxEquipments()[0]->Equipment(), user->Equipments()[0]);
    EXPECT_EQ(user->InboxEquipments()[1]->Equipment(), nullptr) << "not owned";
}

TEST_F(SaveTest, DamagedSavesBuildASoundPlayer) {
    EXPECT_EQ(FaultOfForeignSave(EveryKey), "");
    int files = 0;
    for (const auto& file : std::filesystem::directory_iterator(TIRELESS_SOURCE_DIR "/tests/player/damaged")) {
        std::stringstream text;
        text << std::ifstream(file.path()).rdbuf();
        // The damaged files must still parse, or the check below would judge a new player instead
        // of the damaged values.
        EXPECT_NE(Data_Save::FromJson(text.str()), nullptr) << file.path();
        EXPECT_EQ(FaultOfForeignSave(text.str()), "") << file.path();
        ++files;
    }
    // Without this count an empty folder would pass.
    EXPECT_GT(files, 0);
}

// A second Data_User lives beside the player's own. AddItem on the player's record is announced
// and stored, so the rival's has to stay silent for the opponent's data not to leak into the
// player's save.
TEST_F(SaveTest, ARivalsRecordNeverTouchesTheStoreOrTheBus) {
    Start();
    const auto stored = device.preferences.All();
    Data_User rival;
    rival.Load(FixtureSave(Fixture::LateGame));
    rival.AddItem(Type_Item::Gold, 5);
    EXPECT_EQ(device.preferences.All(), stored);
    EXPECT_EQ(Trace(), "");
}

TEST_F(SaveTest, RequestsBeforeSignInStoreNothingAndTheRecordStaysTheSame) {
    Launch();
    // Others may have asked for the record before sign-in and kept it, so signing in must fill
    // this same object and not replace it.
    const auto early = user;
    const auto account = std::make_shared<PlayFabInfo>();
    account->SetPlayFabID(AccountID);
    account->DisplayName = "Ada";
    Send<Event_PlayFab_NickNameChanged>(account);
    Send<Event_PlayFab_InboxCount>(4);
    Send<Event_Battle_BossMonsterDead>();
    EXPECT_EQ(Send<Event_Time_UpdateSecond>(), "");
    EXPECT_FALSE(device.preferences.HasKey(AccountID));

    // The load-complete message comes last, when the quest state is already up to date. The inbox
    // count of 4 that arrived before sign-in must survive the load.
    EXPECT_EQ(Send<Event_Playfab_InitComplete>(account),
              "Event_Analytics_Progress_GuideQuest Quest Event_User_DataLoadComplete");
    EXPECT_EQ(MessageManager::Ask<Get_UserData>(), early);
    EXPECT_EQ(user->InboxCount(), 4);
    EXPECT_EQ(user->NickNameChangeCount(), 0) << "choosing the first name is no change";
}

// The same progress and seed must give the same text, and another seed a different one. Padding
// must leave the text unchanged, which shows that the generator already keeps the ranges that
// UpdateRange enforces.
TEST_F(SaveTest, GeneratedSavesAreValidRepeatableAndStrongerWithProgress) {
    BigInt attack = 0;
    for (const double progress : {0.0, 0.05, 0.2, 0.4, 0.6, 0.8, 1.0}) {
        const auto generated = GenerateSave(progress, 7);
        const std::string text = generated->ToJson();
        EXPECT_EQ(GenerateSave(progress, 7)->ToJson(), text);
        EXPECT_NE(GenerateSave(progress, 8)->ToJson(), text);
        EXPECT_EQ(Padded(text)->ToJson(), text) << "nothing to repair at " << progress;

        Data_User rival;
        rival.Load(generated);
        // The exchange hands back the previous attack and stores the new one, so each step is
        // compared with the one before it. It begins at 0, so progress 0.0 must already give some
        // attack.
        EXPECT_GT(rival.AbilityData()->Attack(), std::exchange(attack, rival.AbilityData()->Attack()));
    }
    for (const auto name : FixtureNames) {
        const std::string text = FixtureSave(*FindFixture(name))->ToJson();
        EXPECT_EQ(Padded(text)->ToJson(), text) << name;
    }
}

}  // namespace
