#include "engine/Assets.h"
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
    EXPECT_EQ(trace, "");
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

TEST_F(TaskTest, AnUnobservedFailureIsLogged) {
    tasks.Run(Fail());
    Step();
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Unobserved failure: lost"});
}

TEST_F(TaskTest, ALoadWhoseOwnerIsGoneMakesNothing) {
    int made = 0;
    Assets::Instance().Register("Thing", [&made](SceneObject&) { ++made; });
    auto& own = Add<Loader>();
    auto& borrowed = Add<Loader>();
    own.Run(own.Load());
    tasks.Run(LoadThrough(&borrowed, &trace));
    own.Object().Destroy();
    borrowed.Object().Destroy();
    StepFrames(2);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(trace, "");
    EXPECT_FALSE(tasks.IsBusy());
}

TEST_F(TaskTest, ARoutineThatDisablesItsOwnerRunsOnToItsNextWait) {
    auto& loader = Add<Loader>();
    loader.StartRoutine(loader.HideSelf(&trace));
    StepFrames(3);
    EXPECT_EQ(trace, "a");
}

}  // namespace
