/*
 * Follows the game from its first component to an open scene. The fixture registers small scenes,
 * adds the controller that answers load requests, and notes each scene announced as loaded.
 * Requests travel as messages and finish over later frames, so tests step before they look.
 */
#include "frame/GameUtil.h"
#include "frame/scene/GameInit.h"
#include "frame/scene/SceneController.h"
#include "frame/settings/AppSettings.h"
#include "frame/text/TextManager.h"
#include "support/EngineTest.h"
#include "tables/TableFixture.h"
#include "tables/Text.h"

namespace {

using enum MessageID;
using Lines = std::vector<std::string>;

class StartUp : public EngineTest {
protected:
    StartUp() {
        for (const char* name : {"LogoScene", "TitleScene"}) {
            scenes.Register(name, [name](SceneObject& scene) { scene.AddChild(name); });
        }
        // Loads without an error of its own but leaves the scene empty, to reach the controller's
        // missing root case.
        scenes.Register("Rootless", [](SceneObject&) {});
        Add<SceneController>();
        bus.AddListener<Event_Scene_Loaded>([this](const std::string& name) { loaded.push_back(name); });
    }

    void Load(const std::string& name) {
        bus.SendMessage<Call_Scene_Load>(name);
        StepFrames(10);
    }

    Scenes& scenes = Scenes::Instance();
    BusClient bus;
    Lines loaded;
};

TEST_F(StartUp, PreparesTheDeviceAndTextsThenOpensTheLogo) {
    TableFixture<Table::Text> rows({{.key = 1, .ko = "하나"}});
    std::string textAtRequest;
    int sessionsAtRequest = 0;
    // Notes the state at the moment of the request. Looking after the frames have run could not
    // tell whether texts and session were ready before the scene was asked for.
    bus.AddListener<Call_Scene_Load>([&] {
        textAtRequest = TextManager::GetText(1);
        sessionsAtRequest = device.analytics.sessions;
    });
    Add<GameInit>();
    EXPECT_TRUE(device.analytics.collecting);
    // The session starts in a later frame, yet before the scene request, where the count must
    // already be 1.
    EXPECT_EQ(device.analytics.sessions, 0);
    EXPECT_EQ(GameUtil::ServerTime(), UtcNow());
    EXPECT_EQ(logged, Lines{"version:" + AppSettings::Version()});
    EXPECT_TRUE(device.screen.neverSleep && !device.screen.multiTouch && !device.screen.runInBackground);

    StepFrames(10);
    EXPECT_EQ(textAtRequest, "하나");
    EXPECT_EQ(sessionsAtRequest, 1);
    EXPECT_EQ(device.analytics.sessions, 1);
    EXPECT_EQ(loaded, Lines{"LogoScene"});
}

TEST_F(StartUp, ANewSceneReplacesTheOldOneAlsoWhilePaused) {
    Load("LogoScene");
    // With game time stopped, loading must go by frames, or a scene change from a paused game
    // would never end.
    Time::SetTimeScale(0);
    Load("TitleScene");
    EXPECT_EQ(loaded, (Lines{"LogoScene", "TitleScene"}));
    EXPECT_FALSE(scenes.IsLoaded("LogoScene"));
    EXPECT_EQ(scenes.Active().Name, "TitleScene");
}

TEST_F(StartUp, AnUnknownSceneChangesNothingAndOneWithoutARootIsStillAnnounced) {
    Load("LogoScene");
    Load("Unknown");
    // Taking the errors also empties the list, so the next check sees just those of the scene
    // without a root.
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(scenes.Active().Name, "LogoScene");

    Load("Rootless");
    EXPECT_EQ(TakeErrors(), Lines{"Load Scene : NULL !!! [Rootless]"});
    // The unknown scene is missing here: a failed load is not announced, so listeners don't act on
    // a scene that never came.
    EXPECT_EQ(loaded, (Lines{"LogoScene", "Rootless"}));
}

}  // namespace
