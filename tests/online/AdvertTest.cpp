/*
 * Checks when an advert pays its reward, and that it pays once. The first tests use the built-in
 * card, whose popup has to stay open long enough before it is closed. The last one puts a scripted
 * client in its place and raises the events from another thread, where the controller may only
 * take note of them until the next frame.
 */
#include <thread>

#include "frame/define/PopupNames.h"
#include "frame/settings/AppSettings.h"
#include "online/OnlineTest.h"
#include "online/advert/AdController.h"
#include "online/advert/CardAdClient.h"
#include "player/UserController.h"

namespace {

class AdvertTest : public OnlineTest {
protected:
    void Request(const char* slot = AdController::Dia) {
        Send<Call_AD>({slot, [this] { ++rewards; }});
    }
    void WatchFor(double seconds) {
        Advance(seconds);
        SendAndSettle<Event_Popup_Closed>(PopupName::UIPopup_Advert);
    }

    int rewards = 0;
};

TEST_F(AdvertTest, OnlyACardWatchedToItsEndPays) {
    StartUp();
    Request("unknown");
    Request();
    Request(AdController::Buff);
    // The unknown slot opens nothing, and neither does a request made while another advert is
    // showing.
    ASSERT_EQ(popups.size(), 1u);
    Step(60);
    WatchFor(4.5);
    EXPECT_EQ(rewards, 0);

    // The card must run on while the game's time stands still. Closing after 4.5 pays nothing and
    // after 5.1 pays; the further close event must not pay again.
    Time::SetTimeScale(0);
    Request();
    WatchFor(5.1);
    EXPECT_TRUE(std::any_cast<std::shared_ptr<const AdvertCard>>(popups.at(1).Data)->IsWatched());
    WatchFor(1);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdvertTest, AnAdvertThatIsNotReadyToastsAndAnAdFreePlayerNeedsNone) {
    // Without its unit this slot never becomes ready, while the Gacha slot still does.
    AppSettings::Current().AdUnitDia.clear();
    StartUp();
    Request();
    Request();
    EXPECT_EQ(toasts, std::vector(2, Text(TextManager::Text_Toast_LoadingAd)));

    Request(AdController::Gacha);
    user->AddItem(Type_Item::AdRemove, 1);
    // With the item the reward comes at once, although this slot has no advert ready and no popup
    // opens.
    Request();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(popups.size(), 1u);
}

/// Always ready; the test raises its events.
struct ScriptedAds : AdClient, RewardedAd {
    Listener raise;

    void Initialize(const std::string&) override {}
    std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string&, Listener listener) override {
        raise = std::move(listener);
        // Shares no ownership: the empty owner makes a pointer to this object that deletes
        // nothing, as the object lives on the test's stack.
        return {std::shared_ptr<void>(), this};
    }
    bool IsLoaded() const override { return true; }
    void Load() override {}
    void Show() override {}
};

TEST_F(AdvertTest, EventsFromAnotherThreadRunOnTheNextFrameInOrder) {
    using enum AdEvent;
    ScriptedAds ads;
    Restart();
    Add<UserController>();
    Send<Event_Playfab_InitComplete>(std::make_shared<PlayFabInfo>());
    Add<AdController>(ads);
    Step();

    // A repeated reward counts once, and a reward after closing or after a failed show counts for
    // nothing.
    const std::pair<std::vector<AdEvent>, int> cases[] = {{{EarnedReward, EarnedReward, Closed}, 1},
                                                          {{Closed, EarnedReward}, 0},
                                                          {{FailedToShow, EarnedReward}, 0},
                                                          {{Opening, EarnedReward}, 1}};
    for (const auto& [events, expected] : cases) {
        rewards = 0;
        Request();
        std::thread([&] {
            for (const AdEvent event : events) ads.raise(event, "");
        }).join();
        EXPECT_EQ(rewards, 0);
        Step();
        EXPECT_EQ(rewards, expected);
    }
    // Ends the run while the scripted client still exists; it is destroyed with this body, before
    // the fixture is.
    Stop();
}

}  // namespace
