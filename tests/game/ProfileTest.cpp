/*
 * Tests the player's own name change and the window that shows another player's profile. Other
 * players are created on the backend through its operator, while the wire counts the game's
 * requests and can hold back a chosen answer. That makes it possible to tell what was refused
 * without a request, and what happens when answers arrive out of turn.
 */
#include "game/WiredGameTest.h"
#include "player/Data_User.h"
#include "rules/Data_OpenUserData.h"
#include "ui/base/Requests.h"
#include "ui/widgets/Inputs.h"

namespace {

class ProfileTest : public WiredGameTest {
protected:
    // 1500 diamonds pay for one later rename at 1000 and leave too few for another.
    void SetUp() override { Play("battle new Diamond=1500"); }

    /// Returns the account's id. Without `profile` the player has published none.
    std::string AddPlayer(const std::string& name, const std::optional<Data_OpenUserData>& profile) {
        backend::Rival rival{.name = name};
        // Without a profile the key is absent altogether, which is different from an empty
        // profile.
        if (profile) rival.data[backend::DataKey::OpenData] = profile->ToJson();
        Backend().GetOperator().AddRivals({rival});
        return Backend().GetOperator().FindAccount(name).value();
    }

    void Look(const std::string& account) {
        OpenPopup("UIPopup_OtherUserInfo", account);
        Play("wait 0.3");
    }

    void Rename(const std::string& name, const std::string& button) {
        // Empties the field first, so that nothing from an earlier attempt mixes with the typed
        // name.
        qobject_cast<TextField*>(&Find("typedName"))->SetText("");
        Play("type typedName \"" + name + "\"\n tap UIPopup_NameChange/" + button);
    }
};

TEST_F(ProfileTest, TheFirstNewNameIsFreeAndLaterOnesCostDiamonds) {
    AddPlayer("Taken", {});
    Play(R"(open UIPopup_UserInfo
            expect count UIPopup_UserInfo/UICostumeItem_Button = 0
            expect text UIPopup_UserInfo/values has 0.0%
            tap UIPopup_UserInfo_NicknameButton)");
    // Counted before the three unsuitable names are tried; the same count afterwards proves that
    // none of them was sent to the backend.
    const int checks = wire->Count(backend::Call::SetDisplayName);
    for (const auto& [name, refusal] : {std::pair{nickname, ""}, {"a", "2"}, {"café", "사용"}}) {
        Rename(name, "free");
        // The player's present name must be turned down without a message, hence the empty
        // refusal. The search below finds an empty string anywhere, so for that name this check
        // alone decides.
        EXPECT_EQ(TextOf("refusal").empty(), *refusal == 0) << name;
        EXPECT_NE(TextOf("refusal").find(refusal), std::string::npos) << name;
    }
    EXPECT_EQ(wire->Count(backend::Call::SetDisplayName), checks);
    Rename("Taken", "free");
    Play("expect text refusal has 이미");

    // The failed attempts have not used up the free change: the diamonds are still 1500 after this
    // one.
    Rename("First", "free");
    Play(
        "expect text UIPopup_UserInfo/nickname = First\n expect item Diamond = 1500\n tap "
        "UIPopup_UserInfo_NicknameButton");
    Rename("Second", "paid");
    Play("expect item Diamond = 500\n tap UIPopup_UserInfo_NicknameButton");
    // The second name took 1000 and left 500, so this one is refused with a toast and the name
    // stays "Second".
    Rename("Third", "paid");
    Play("expect text UIToast has 다이아");
    EXPECT_EQ(User().Name(), "Second");
    EXPECT_EQ(Backend().GetOperator().FindAccount("Second"), User().PlayFabID());
}

TEST_F(ProfileTest, AHostileProfileIsShownAsItIsAndUnknownIdsLeaveGaps) {
    // Markup in a name has to appear letter by letter, without colouring the text or loading a
    // picture.
    const std::string name = R"(<color=red><img src="http://evil.test/a.png">)";
    const Data_OpenUserData profile{.Name = name + std::string(10000, 'W'),
                                    .Level = INT_MIN,
                                    .Grade = 99,
                                    .ProfilePhotoString = "x#-1#99999999999999999999##",
                                    .CostumeEquips = {-1, 0, 99999, 1, 2, 3, 4},
                                    .EquipmentEquips = {{99999, 1, 1}, {0, INT_MAX, -7}, {-1, 0, 0}, {1, 1, 1}}};
    const size_t requests = wire->Requests().size();
    Look(AddPlayer("Hostile", profile));
    Play(R"(wait 1
            expect count UIPopup_OtherUserInfo/UIInventoryItem_Button = 1
            expect count UIPopup_OtherUserInfo/UICostumeItem_Button = 3)");
    EXPECT_TRUE(TextOf("UIPopup_OtherUserInfo/nickname").starts_with(name));
    // Looking at the profile costs exactly one request. AddPlayer works on the backend directly
    // and adds none.
    EXPECT_EQ(wire->Requests().size(), requests + 1);
}

TEST_F(ProfileTest, OnlyThePlayerLastAskedForIsEverShown) {
    const std::string ann = AddPlayer("Ann", Data_OpenUserData{.Name = "Ann"});
    const std::string bob = AddPlayer("Bob", Data_OpenUserData{.Name = "Bob"});
    Look(ann);
    Play("expect text UIPopup_OtherUserInfo/nickname = Ann\n back");
    // A player without a published profile gives the failure notice and no name, so Ann's name
    // from the previous look must be gone too.
    Look(AddPlayer("Shy", {}));
    Play("expect shown failure\n expect hidden UIPopup_OtherUserInfo/nickname\n back");

    // Holds back the answer to requests that mention Ann's id, so that Bob can be asked for while
    // hers is still due.
    wire->Add({.call = backend::Call::GetUserData, .bodyPart = ann, .latePolls = 90});
    Look(ann);
    Play("expect shown UIPopup_OtherUserInfo/LoadingScript\n expect hidden failure\n back");
    Look(bob);
    Play("until 3 shown UIPopup_OtherUserInfo/nickname\n expect text UIPopup_OtherUserInfo/nickname = Bob");
    // Keeps watching after Bob is shown: an answer for Ann that arrives in this time must not
    // replace him.
    Play("wait 2\n expect text UIPopup_OtherUserInfo/nickname = Bob");
}

}  // namespace
