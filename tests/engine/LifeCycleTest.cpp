/*
 * Records the life cycle calls of a parent and its child as lines of text and compares their exact
 * order. The objects start inactive, so nothing is noted until a test activates the parent and
 * steps. Hooks in the probes let a test act in the middle of waking or updating.
 */
#include "engine/Assets.h"
#include "engine/Wait.h"
#include "support/EngineTest.h"

namespace {

using Lines = std::vector<std::string>;

class Probe : public Component {
public:
    explicit Probe(Lines& lines) : _lines(lines) {}
    std::function<void()> onAwake, onUpdate;

protected:
    void Awake() override {
        // Noted before the hook runs, so the line is there even when the hook throws or hides the
        // object.
        Note("awake");
        if (onAwake) onAwake();
    }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override {
        Note("update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const std::string& step) { _lines.push_back(Object().Name + " " + step); }
    Lines& _lines;
};

class LifeCycleTest : public EngineTest {
protected:
    // Stops while the lines still exist: the probes write into them, and members are destroyed
    // before the base class.
    ~LifeCycleTest() override { Stop(); }
    Lines Take() { return std::exchange(lines, {}); }

    Lines lines;
    SceneObject& parent = Scenes::Instance().Base().AddChild("parent", false);
    Probe& parentProbe = parent.AddComponent<Probe>(lines);
    Probe& childProbe = parent.AddChild("child").AddComponent<Probe>(lines);
};

TEST_F(LifeCycleTest, ParentsWakeFirstAndStartOnceAllHaveWoken) {
    parent.SetActive(true);
    Step();
    EXPECT_EQ(Take(), (Lines{"parent awake", "parent enable", "child awake", "child enable", "parent start",
                             "child start", "parent update", "child update"}));
    parent.SetActive(false);
    Step();
    parent.SetActive(true);
    Step();
    // Waking and starting happen once in a lifetime, so the second activation brings neither.
    EXPECT_EQ(Take(), (Lines{"parent disable", "child disable", "parent enable", "child enable", "parent update",
                             "child update"}));
}

TEST_F(LifeCycleTest, AnObjectThatHidesItselfWhileWakingIsNotEnabled) {
    parentProbe.onAwake = [this] { parent.SetActive(false); };
    parent.SetActive(true);
    Step();
    EXPECT_EQ(Take(), Lines{"parent awake"});
}

TEST_F(LifeCycleTest, DestructionWaitsForTheEndOfTheFrame) {
    const Handle<Probe> child = &childProbe;
    parent.SetActive(true);
    Step();
    Take();
    parentProbe.onUpdate = [&] {
        parent.Destroy();
        // Destroy has been called, but the object lives until the frame ends. After the step the
        // handle is empty and using it throws.
        EXPECT_TRUE(child);
    };
    Step();
    EXPECT_EQ(Take(), (Lines{"parent update", "parent disable", "child disable", "parent destroy", "child destroy"}));
    EXPECT_FALSE(child);
    EXPECT_THROW(child->IsEnabled(), std::logic_error);
}

TEST_F(LifeCycleTest, AFailingUpdateCostsOnlyItself) {
    parentProbe.onUpdate = [] { throw std::runtime_error("boom"); };
    parent.SetActive(true);
    Step();
    // The parent's exception must not keep the child from its update in the same frame.
    EXPECT_EQ(Take().back(), "child update");
    EXPECT_EQ(TakeErrors(), Lines{"Unobserved failure: boom"});
}

TEST_F(LifeCycleTest, WorldPlacementFollowsTheParents) {
    parent.LocalPosition = {10, 0, 0};
    parent.LocalScale = {2, 2, 2};
    parent.LookAt({20, 0, 0});
    SceneObject& child = parent.Child(0);
    child.LocalPosition = {0, 1, 3};
    // The parent faces +x at double scale, so 3 ahead becomes 6 along x and 1 up becomes 2: (10 +
    // 6, 2, 0).
    EXPECT_LT(Distance(child.Position(), {16, 2, 0}), 1e-4f);
    child.SetPosition({10, 0, 4});
    // The way back: 4 along +z lies to the left of a parent facing +x, and half of it is -2 on the
    // local x axis.
    EXPECT_LT(Distance(child.LocalPosition, {-2, 0, 0}), 1e-4f);
    EXPECT_LT(Distance(Quat::Euler({30, 155, 3}).EulerAngles(), {30, 155, 3}), 1e-3f);
}

}  // namespace
