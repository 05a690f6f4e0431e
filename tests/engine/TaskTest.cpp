/*
 * Checks the coroutine layer: waits, replies, queues, and what becomes of a task when its owner or
 * scope goes. Small coroutines append characters to a shared trace, so the text shows which of
 * them went on and in what order. Tasks run in the fixture's scope or in a component's own, and
 * that decides what ends them. The time tests also fix how real frame length, scale and step limit
 * give game time.
 */
#include <limits>

#include "engine/Assets.h"
#include "engine/Reply.h"
#include "engine/ReplyQueue.h"
#include "engine/Wait.h"
#include "support/EngineTest.h"

namespace {

Task<> After(Wait wait, std::string* trace, char mark) {
    co_await wait;
    *trace += mark;
}

Task<> Fail() {
    co_await NextFrame();
    throw std::runtime_error("lost");
}

class Loader : public Component {
public:
    // Touches its own member after two waits, so it must not go on once its component is
    // destroyed.
    Task<SceneObject*> Load() {
        co_await NextFrame();
        SceneObject* object = co_await Assets::Instance().Instantiate("Thing");
        ++loaded;
        co_return object;
    }

    Task<> HideSelf(std::string* trace) {
        co_await NextFrame();
        Object().SetActive(false);
        *trace += "a";
        co_await NextFrame();
        *trace += "b";
    }

    int loaded = 0;
};

/// Hands out the handlers of the replies that it is asked for, as a call with an answer to come would.
struct Caller {
    Reply<char> Call() {
        return Reply<char>([this](Reply<char>::Handler handler) {
            // Answers while the call is still being made and keeps no handler, so the list holds
            // open calls only.
            if (answerAtOnce) return handler(*answerAtOnce);
            handlers.push_back(std::move(handler));
        });
    }
    std::optional<char> answerAtOnce;
    std::vector<Reply<char>::Handler> handlers;
};

Task<> Hear(Caller* caller, std::string* trace) {
    *trace += co_await caller->Call();
    *trace += co_await caller->Call();
}

/// Takes the values until `last`, and is busy for a frame after each.
Task<> TakeUntil(ReplyQueue<char>* queue, std::string* trace, char last) {
    // The value starts at 0 only to enter the loop; with a `last` of 0 nothing would be taken.
    for (char value = 0; value != last;) {
        value = co_await queue->Next();
        *trace += value;
        co_await NextFrame();
    }
}

Task<> LoadThrough(Loader* loader, std::string* trace) {
    co_await loader->Load();
    *trace += "x";
}

class TaskTest : public EngineTest {
protected:
    std::string trace;
    TaskScope tasks;
};

TEST_F(TaskTest, WaitsEndByDeadlineThenInTheOrderMade) {
    tasks.Run(After(Delay(200), &trace, 'd'));
    tasks.Run(After(Delay(100), &trace, 'b'));
    tasks.Run(After(DelayRealtime(100), &trace, 'c'));
    tasks.Run(After(NextFrame(), &trace, 'a'));
    tasks.Run(After(Delay(1000), &trace, 'e'));
    // Running a task takes it up to its first wait; the rest needs a step.
    EXPECT_EQ(trace, "");
    // One frame passes four deadlines. They end as next frame, then the two at 100 ms in the order
    // made, then 200 ms. The last wait ends at 0.3 + 0.7 = 1 s.
    Step(0.3f);
    EXPECT_EQ(trace, "abcd");
    Advance(0.7, 0.1f);
    EXPECT_EQ(trace, "abcde");
}

TEST_F(TaskTest, GameTimeStandsStillWhilePaused) {
    Time::SetTimeScale(0);
    tasks.Run(After(Delay(10), &trace, 'g'));
    tasks.Run(After(DelayRealtime(10), &trace, 'r'));
    Advance(1);
    EXPECT_EQ(trace, "r");
}

TEST_F(TaskTest, AFrameOfAnyLengthGivesGameTimeItsWholeScaledLength) {
    const struct {
        float real, scale;
    } frames[] = {{1.0f / 60, 1}, {0.5f, 1}, {4, 1}, {2, 0.5f}, {3, 0}};
    // Covers frames far longer than usual, to show that without a limit none of their length is
    // lost.
    for (const auto [real, scale] : frames) {
        Time::SetTimeScale(scale);
        const double before = Time::Now();
        Step(real);
        EXPECT_FLOAT_EQ(Time::DeltaTime(), real * scale) << real << " at " << scale;
        EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), real);
        EXPECT_NEAR(Time::Now() - before, real * scale, 1e-6);
    }
    Time::SetTimeScale(1);
    // A wait of 2.5 s fits into a single frame of 3 s.
    tasks.Run(After(Delay(2500), &trace, 'g'));
    Step(3);
    EXPECT_EQ(trace, "g");
}

TEST_F(TaskTest, AStepLimitCutsOnlyGameTimeAndOnlyWhileItIsSet) {
    Time::SetGameStepLimit(0.25f);
    const struct {
        float real, scale, game;
    } frames[] = {{0.1f, 1, 0.1f}, {4, 1, 0.25f}, {2, 0.5f, 0.25f}, {0.4f, 0.5f, 0.2f}, {3, 0, 0}};
    // The limit applies after scaling: 2 s at half speed is 1 s and is cut to 0.25, while 0.4 s at
    // half speed is 0.2 and stays whole. Whole and unscaled time are not cut.
    for (const auto [real, scale, game] : frames) {
        Time::SetTimeScale(scale);
        const double before = Time::Now();
        Step(real);
        EXPECT_FLOAT_EQ(Time::DeltaTime(), game) << real << " at " << scale;
        EXPECT_NEAR(Time::Now() - before, game, 1e-6);
        EXPECT_FLOAT_EQ(Time::WholeDeltaTime(), real * scale);
        EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), real);
    }
    Time::SetTimeScale(1);
    tasks.Run(After(Delay(400), &trace, 'g'));
    // With 0.25 s of game time per step, the 400 ms wait is still open after one step and over
    // after two.
    Step(1);
    EXPECT_EQ(trace, "");
    Step(1);
    EXPECT_EQ(trace, "g");

    // An infinite limit lifts the cut again.
    Time::SetGameStepLimit(std::numeric_limits<float>::infinity());
    Step(4);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 4);
}

TEST_F(TaskTest, AnUnobservedFailureIsLogged) {
    tasks.Run(Fail());
    // Nobody awaits the task, so its exception would vanish if the scope did not log it.
    Step();
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Unobserved failure: lost"});
}

TEST_F(TaskTest, ALoadWhoseOwnerIsGoneMakesNothing) {
    int made = 0;
    Assets::Instance().Register("Thing", [&made](SceneObject&) { ++made; });
    auto& own = Add<Loader>();
    auto& borrowed = Add<Loader>();
    // One load runs in its component's own scope, the other is awaited by a task of the test.
    // Destroying the components must stop both before they build anything.
    own.Run(own.Load());
    tasks.Run(LoadThrough(&borrowed, &trace));
    own.Object().Destroy();
    borrowed.Object().Destroy();
    StepFrames(2);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(trace, "");
    // The outer task must finish too, rather than wait forever for a load that cannot end; it does
    // so without reaching its mark.
    EXPECT_FALSE(tasks.IsBusy());
}

TEST_F(TaskTest, AReplyGoesOnWithTheFirstAnswerAndNeverAfterTheTaskIsGone) {
    Caller caller;
    tasks.Run(Hear(&caller, &trace));
    ASSERT_EQ(caller.handlers.size(), 1u);
    caller.handlers[0]('a');
    // A second answer through the same handler is ignored.
    caller.handlers[0]('x');
    EXPECT_EQ(trace, "a");
    // The first answer carried the task straight on to its second call, without a step.
    ASSERT_EQ(caller.handlers.size(), 2u);
    caller.handlers[1]('b');
    EXPECT_EQ(trace, "ab");
    EXPECT_FALSE(tasks.IsBusy());

    // An answer inside the call goes on without waiting.
    caller.answerAtOnce = 'c';
    tasks.Run(Hear(&caller, &trace));
    EXPECT_EQ(trace, "abcc");

    caller.answerAtOnce.reset();
    tasks.Run(Hear(&caller, &trace));
    tasks.CancelAll();
    // The handler outlives its task, so calling it late must be harmless and leave the trace
    // alone.
    caller.handlers.back()('z');
    EXPECT_EQ(trace, "abcc");
}

TEST_F(TaskTest, AQueueHandsOverItsValuesInTurnAndTakesNoneWhileClosed) {
    ReplyQueue<char> queue;
    // A queue starts closed and refuses values until it is opened.
    EXPECT_FALSE(queue.Put('x'));
    queue.Open();
    tasks.Run(TakeUntil(&queue, &trace, 'c'));
    // The task is already waiting, so it takes this value inside Put. It is then busy until the
    // next frame, and the following values queue up.
    EXPECT_TRUE(queue.Put('a'));
    EXPECT_EQ(trace, "a");
    for (const char value : {'b', 'c', 'd'}) EXPECT_TRUE(queue.Put(value));
    EXPECT_EQ(trace, "a");
    // One value is taken per frame: b, then c, after which the task ends and d stays behind for
    // Close to return.
    StepFrames(3);
    EXPECT_EQ(trace, "abc");
    EXPECT_EQ(queue.Close(), std::deque<char>{'d'});
    EXPECT_FALSE(queue.Put('e'));
}

TEST_F(TaskTest, ARoutineThatDisablesItsOwnerRunsOnToItsNextWait) {
    auto& loader = Add<Loader>();
    // The first mark comes after the object was switched off, because a running routine is not cut
    // short. The wait that follows never resumes, so the second mark is missing.
    loader.StartRoutine(loader.HideSelf(&trace));
    StepFrames(3);
    EXPECT_EQ(trace, "a");
}

}  // namespace
