/*
 * Rebuilds a player from each rival's stored save and checks that the rival's public profile,
 * avatar and name agree with it, that its scores are positive and that the arena starts with
 * opponents a newcomer can meet.
 */
#include "backend/rivals/Rivals.h"
#include "frame/define/GameDefine.h"
#include "frame/format/Strings.h"
#include "player/Data_User.h"
#include "rules/Data_OpenUserData.h"
#include "support/Sandbox.h"

namespace backend {

TEST(Rivals, EachHasTheProfileAndScoresThatItsSaveWouldGive) {
    const std::vector<Rival> rivals = MakeRivals();
    Sandbox sandbox;
    std::vector<int> arenaLevels;
    for (const Rival& rival : rivals) {
        const auto save = Data_Save::FromJson(rival.data.at(DataKey::PvPData));
        // Ends the test here on an unreadable save, as the user below is loaded from it.
        ASSERT_TRUE(save) << rival.name;
        const auto user = std::make_shared<Data_User>();
        user->Load(save);
        user->SetUserName(rival.name);
        EXPECT_EQ(rival.data.at(DataKey::OpenData), Data_OpenUserData::CreateOpenData(*user)->ToJson());
        EXPECT_EQ(rival.avatar, user->ProfilePhotoString());
        EXPECT_LE(Utf16Length(rival.name), GameDefine::NickName_Max);
        for (const Statistic& score : rival.scores) {
            EXPECT_GT(score.value, 0) << rival.name << ' ' << score.name;
            if (score.name == Board::PvP) arenaLevels.push_back(user->Level());
        }
    }
    // The nine lowest are what a newcomer to the arena is offered.
    ASSERT_GE(arenaLevels.size(), 9u);
    // Levels stand in the order in which MakeRivals lists the rivals, so index 8 is the ninth. A
    // lock level of 10 would put the bound at 3 * 10 / 2 = 15.
    EXPECT_LT(arenaLevels[8], 3 * GameDefine::Lock_PvP_NeedLevel / 2);
    EXPECT_TRUE(sandbox.TakeErrors().empty());
}

}  // namespace backend
