/*
 * Shows a user menu, a trade button and the pass window without the data they need, and checks
 * that they stay blank or hidden and send nothing. Where requests matter, a test first opens its
 * window, then calls Listen, and only then taps, so that `sent` holds what the taps caused and not
 * the opening.
 */
#include <QQmlComponent>
#include <QQmlContext>

#include "frame/bus/BusClient.h"
#include "game/GameTest.h"
#include "ui/base/UIComponent.h"
#include "ui/base/UIStage.h"

// Screen parts that are shown before their data is there, or without it: they show nothing and ask for nothing.
namespace {

using enum MessageID;

class MissingValues : public GameTest {
protected:
    void SetUp() override { Play("battle new"); }

    /// The requests and toasts sent since the test began listening.
    std::vector<std::string> sent;
    // Declared after `sent`, so it is destroyed before the list that its listeners write to.
    BusClient bus;

    // Messages with a name or text are recorded by it and the others by a fixed word, so a failed
    // comparison with the empty list prints what was sent.
    void Listen() {
        bus.AddListener<Call_Popup_Open>([this](const Msg_Popup& popup) { sent.push_back(popup.PopupName); });
        bus.AddListener<Call_Popup_Back>([this] { sent.emplace_back("back"); });
        bus.AddListener<Call_PlayFab_UserReport>([this] { sent.emplace_back("report"); });
        bus.AddListener<Call_Chat_UserBlock>([this] { sent.emplace_back("block"); });
        bus.AddListener<Call_Event_Halloween_Trade>([this] { sent.emplace_back("trade"); });
        bus.AddListener<Call_ToastMessage>([this](const std::string& text) { sent.push_back(text); });
    }
};

TEST_F(MissingValues, AUserMenuWithoutARecordOnlyClicks) {
    Play("open UIPopup_ChatUserPop");
    Listen();
    const auto clicks = std::ranges::count(device.sound.effects, "SFX_Click");
    Play("tap UIPopup_ChatUserPop/profile\n tap UIPopup_ChatUserPop/report\n tap UIPopup_ChatUserPop/block");
    EXPECT_EQ(TextOf("UIPopup_ChatUserPop/heading"), "");
    EXPECT_EQ(sent, std::vector<std::string>{});
    // The three clicks prove that the taps reached their buttons; without them an empty `sent`
    // would say little.
    EXPECT_EQ(std::ranges::count(device.sound.effects, "SFX_Click"), clicks + 3);
    EXPECT_TRUE(IsShown("UIPopup_ChatUserPop"));
}

TEST_F(MissingValues, ATradeButtonWithoutItsRowStaysHiddenAndTradesNothing) {
    Play("open UIPopup_Event_Halloween");
    QQuickItem& window = Find("UIPopup_Event_Halloween");
    QQmlComponent layout(qmlEngine(&window));
    layout.setData(R"(
        import Tireless
        UIPopup_EventH_TradeButton {
            objectName: "orphan"; width: 500; height: 250; tradeID: 100000
            icon: offer.icon; amount: offer.amount; itemName: offer.itemName; costInfo: offer.cost; limit: offer.limit
            TradeFace { id: offer }
        })",
                   QUrl());
    // Creation is split in two so that the button already has its parent in the window when its
    // bindings are completed. A faulty layout gives null here, and the assertion then prints the
    // reason.
    auto* button = qobject_cast<UIComponent*>(layout.beginCreate(qmlContext(&window)));
    ASSERT_NE(button, nullptr) << layout.errorString().toStdString();
    button->setParentItem(&window);
    layout.completeCreate();
    UIComponent::Wake(*button);
    Step();
    EXPECT_FALSE(IsShown("orphan"));

    Listen();
    MessageManager::SendMessage<Event_Event_Halloween_Trade>();
    // Shows the button by force, after the trade event has given it a chance to refresh, so that
    // the tap tests the button itself and not just its being hidden.
    button->SetActive(true);
    Play("tap orphan");
    EXPECT_EQ(sent, std::vector<std::string>{});
    button->Destroy();
}

TEST_F(MissingValues, ThePassWindowShowsNothingUntilATrackIsChosen) {
    UIStage& stage = UIStage::Current();
    // Created and woken by hand, without a step, to hold the window in the state before its first
    // frame while the messages arrive.
    UIComponent& window = stage.Create("UIPopup_GamePass", stage);
    UIComponent::Wake(window);
    // A purchase or a claim may be answered before the window's first frame, which chooses the first track.
    MessageManager::SendMessage<Event_PlayFab_BuyComplete>(nullptr);
    MessageManager::SendMessage<Event_GamePass_Rewarded>();
    for (const char* label : {"UIPopup_GamePass/heading", "UIPopup_GamePass/about", "UIPopup_GamePass/progress"})
        EXPECT_EQ(TextOf(label), "") << label;

    // This step is the first frame, after which the heading must have text; it also shows that the
    // empty texts above came from the missing choice.
    Step();
    EXPECT_NE(TextOf("UIPopup_GamePass/heading"), "");
    window.Destroy();
}

}  // namespace
