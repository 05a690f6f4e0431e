/*
 * Pins down the delivery rules of the message bus. Listen adds a listener that writes what it
 * hears into a shared list, and Toast sends one message and takes that list, so a test compares
 * whole dispatches in order. Immediate sends run their handlers before returning; delayed ones
 * wait for later frames.
 */
#include "frame/bus/MessageListener.h"
#include "support/EngineTest.h"

namespace {

using enum MessageID;
using Lines = std::vector<std::string>;

class Bus : public EngineTest {
protected:
    /// A listener that notes its name and each toast, then runs `then`.
    MessageListener& Listen(
        std::string name, std::function<void()> then = [] {}) {
        auto& listener = Add<MessageListener>();
        // The callback runs before the note is written, so an object it destroys is already marked
        // as such in the text, and a callback that throws leaves no note.
        listener.AddListener<Call_ToastMessage>([this, name, then, &listener](const std::string& text) {
            then();
            heard.push_back(name + (listener.Object().IsDestroyed() ? " destroyed:" : ":") + text);
        });
        return listener;
    }
    Lines Toast(std::string text) {
        MessageManager::SendMessage<Call_ToastMessage>(std::move(text));
        return std::exchange(heard, {});
    }

    Lines heard;
};

TEST_F(Bus, EachListenerHearsOnceInCreationOrderEvenWhenInactive) {
    Listen("first").Object().SetActive(false);
    // A listener keeps its first handler for a message; registering another has no effect.
    Listen("second").AddListener<Call_ToastMessage>([] { ADD_FAILURE() << "a second handler was called"; });
    // Without a sender the message reaches no one, or its lines would show up in the next Toast.
    MessageManager::Instance().Send<Call_ToastMessage>(nullptr, "unsigned");
    EXPECT_EQ(Toast("hi"), (Lines{"first:hi", "second:hi"}));
}

TEST_F(Bus, ADispatchKeepsTheChainItBeganWith) {
    MessageListener* removed = nullptr;
    Listen("changer", [&] {
        // The change happens once, in the first dispatch: the removed listener still hears that
        // one, the added one hears only the next.
        if (!removed) return;
        std::exchange(removed, nullptr)->RemoveMessageListener();
        Listen("added");
    });
    removed = &Listen("removed");
    EXPECT_EQ(Toast("1"), (Lines{"changer:1", "removed:1"}));
    EXPECT_EQ(Toast("2"), (Lines{"changer:2", "added:2"}));
}

TEST_F(Bus, AHandlerMayDestroyItsOwnObjectAndALaterOne) {
    // Handles, because both objects are gone after the Step and raw pointers would dangle.
    Handle<MessageListener> self, later;
    self = &Listen("self", [&] {
        self->Object().Destroy();
        later->Object().Destroy();
    });
    later = &Listen("later");
    EXPECT_EQ(Toast("bye"), (Lines{"self destroyed:bye", "later destroyed:bye"}));
    Step();
    EXPECT_FALSE(self || later);
    EXPECT_EQ(Toast("anyone?"), Lines{});
}

TEST_F(Bus, AFailingHandlerEndsTheDispatchAndOnlyADelayedOneIsLogged) {
    Listen("failing", [] { throw std::runtime_error("broken"); });
    Listen("skipped");
    EXPECT_THROW(Toast("now"), std::runtime_error);
    MessageManager::SendMessageDelay<Call_ToastMessage>("later");
    Step();
    // The first throw left Toast before it emptied the list, so a note from the second listener
    // would still be here.
    EXPECT_EQ(heard, Lines{});
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Bus, DelayedSendsFollowTheirClockAndOutliveTheirSender) {
    Listen("ear");
    auto& sender = Add<MessageListener>();
    sender.SendMessageDelay<Call_ToastMessage>("next frame");
    sender.SendMessageDelay<Call_ToastMessage>("game", 0.5f);
    sender.SendMessageDelayRealtime<Call_ToastMessage>("real", 1);
    // A negative delay is refused at once with a logged error, before any frame runs.
    sender.SendMessageDelay<Call_ToastMessage>("negative", -1);
    sender.Object().Destroy();
    EXPECT_EQ(heard, Lines{});
    EXPECT_EQ(TakeErrors().size(), 1u);

    Step();
    // With game time stopped, the real-time send still arrives after its second. The half-second
    // one waits until the scale is back at 1.
    Time::SetTimeScale(0);
    Advance(2);
    EXPECT_EQ(heard, (Lines{"ear:next frame", "ear:real"}));
    Time::SetTimeScale(1);
    Advance(0.6);
    EXPECT_EQ(heard, (Lines{"ear:next frame", "ear:real", "ear:game"}));
}

// The answer arrives through a callback during the send, so without a listener the result is
// empty.
TEST_F(Bus, AQueryIsAnsweredInsideTheSendOrNotAtAll) {
    EXPECT_EQ(MessageManager::Ask<Get_Battle_HeroHPRate>(), std::nullopt);
    Add<MessageListener>().AddListener<Get_Battle_HeroHPRate>([](const Answer<float>& answer) { answer(0.5f); });
    EXPECT_EQ(MessageManager::Ask<Get_Battle_HeroHPRate>(), 0.5f);
}

}  // namespace
