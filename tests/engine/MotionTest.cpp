/*
 * Checks what moves or reacts over time: tweens, animation clips with events, and sphere triggers.
 * Each test sets up its objects, advances by known steps and compares positions, event names or
 * contact counts. The frame lengths matter, since several cases put more than one event into a
 * single frame.
 */
#include "engine/Animator.h"
#include "engine/Trigger.h"
#include "engine/Tween.h"
#include "support/EngineTest.h"

namespace {

using MotionTest = EngineTest;
using Kind = AnimationState::Kind;

TEST_F(MotionTest, ATweenStartsFromWhereItsDelayFindsTheObject) {
    SceneObject& object = AddObject();
    int completions = 0;
    Tween::Move(object, {10, 0, 0}, 0.2f).SetDelay(0.2f).OnComplete([&] { ++completions; });
    Step(0.1f);
    // Moved during the delay. At 0.3 s the tween is halfway and has covered three quarters of its
    // path: 2 + 0.75 * 8 = 8, where a start from 0 would give 7.5.
    object.LocalPosition = {2, 0, 0};
    Advance(0.2, 0.1f);
    EXPECT_NEAR(object.LocalPosition.x, 8, 1e-4);
    Advance(0.3, 0.1f);
    EXPECT_EQ(object.LocalPosition.x, 10);
    EXPECT_EQ(completions, 1);
}

TEST_F(MotionTest, KilledAndOrphanedTweensNeverComplete) {
    SceneObject& killed = AddObject();
    SceneObject& destroyed = AddObject();
    for (SceneObject* object : {&killed, &destroyed}) Tween::Scale(*object, {}, 1).OnComplete([] { FAIL(); });
    Tween::KillAll(killed);
    destroyed.Destroy();
    Advance(2);
    EXPECT_EQ(killed.LocalScale, Vec3::One());
}

TEST_F(MotionTest, YoyosAndShakesEndWhereTheyBegan) {
    SceneObject& object = AddObject();
    // Out in 0.5 s and back in another 0.5 s, so the first check meets the peak and the second the
    // end.
    Tween::Scale(object, {3, 3, 3}, 0.5f).SetLoops(2, true);
    Tween::Shake(object, 1, 1, 3, 90);
    Advance(0.5);
    EXPECT_NEAR(object.LocalScale.x, 3, 1e-3);
    EXPECT_NE(object.LocalPosition, Vec3{});
    Advance(0.5);
    EXPECT_EQ(object.LocalScale, Vec3::One());
    EXPECT_EQ(object.LocalPosition, Vec3{});
}

TEST_F(MotionTest, ClipEventsFireOnceEvenWhenOneFrameCrossesThemAll) {
    auto& animator = Add<Animator>(std::make_shared<std::vector<AnimationState>>(std::vector<AnimationState>{
        {"Idle"}, {"Run"}, {"Swing", Kind::Once, 1, {{0.5f, "hit"}, {0.9f, "end"}}}, {"Die", Kind::Final}}));
    std::string events;
    animator.OnEvent = [&](const std::string& name) { events += name + " "; };
    // Fast enough for one frame to pass both marks, 0.5 and 0.9; they must still fire once each,
    // in order.
    animator.Speed = 500;
    animator.SetBool("Run", true);
    animator.SetTrigger("Swing");
    StepFrames(3);
    EXPECT_EQ(events, "hit end ");
    EXPECT_EQ(animator.State().name, "Run");

    animator.SetTrigger("Die");
    // A Final state is not left again, so this trigger changes nothing.
    animator.SetTrigger("Swing");
    StepFrames(3);
    EXPECT_EQ(animator.State().name, "Die");
}

TEST_F(MotionTest, ATriggerReportsWhatIsInsideEachTimeItIsSwitchedOn) {
    auto& target = Add<Collider>(1.0f);
    auto& trigger = Add<SphereTrigger>(2.0f);
    int contacts = 0;
    trigger.OnEnter = [&](Collider&) { ++contacts; };
    // Lasting contact counts once, however many frames it goes on.
    StepFrames(3);
    EXPECT_EQ(contacts, 1);
    trigger.SwitchOn(false);
    trigger.SwitchOn(true);
    Step();
    EXPECT_EQ(contacts, 2);
    target.Object().SetActive(false);
    target.Object().SetActive(true);
    Step();
    EXPECT_EQ(contacts, 3);
}

TEST_F(MotionTest, ASweptTriggerMeetsTheNearestColliderFirst) {
    // The farther collider is added first, so that the order of creation cannot pass for the order
    // of distance.
    Add<Collider>(0.5f).Object().LocalPosition = {0, 0, 20};
    auto& near = Add<Collider>(0.5f);
    near.Object().LocalPosition = {0, 0, 10};
    auto& shot = Add<SphereTrigger>(0.5f);
    shot.Swept = true;
    std::vector<Collider*> hit;
    shot.OnEnter = [&](Collider& other) {
        hit.push_back(&other);
        // Switching the shot off at its first contact must also drop the collider at 20, though
        // the sweep to 30 passes both.
        shot.Object().SetActive(false);
    };
    Step();
    shot.Object().LocalPosition = {0, 0, 30};
    Step();
    EXPECT_EQ(hit, std::vector{&near});
}

}  // namespace
