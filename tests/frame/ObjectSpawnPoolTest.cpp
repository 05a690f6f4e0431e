/*
 * Checks the pool that copies objects from named templates. One copy of each usable template is
 * built up front and waits inactive; Spawn puts a copy on the shelf, and Despawn takes it back
 * under the pool's own object. The built counter tells a reused copy from a new one.
 */
#include "engine/Drawables.h"
#include "frame/pool/ObjectSpawnPool.h"
#include "support/EngineTest.h"

namespace {

class TemplatePool : public EngineTest {
protected:
    Builder Model(std::string name) {
        return [this, name](SceneObject& object) {
            ++built;
            object.AddComponent<Visual>(name);
        };
    }

    // The order of these members matters: building the pool already uses the shelf and runs
    // builders that raise this counter.
    int built = 0;
    SceneObject& shelf = AddObject("Shelf");
    ObjectSpawnPool& pool = Add<ObjectSpawnPool>(
        std::vector<ObjectSpawnPool::Template>{{"Coin", Model("coin")}, {"Unset", {}}, {"Gem", Model("gem")}}, 1,
        &shelf);
};

TEST_F(TemplatePool, HandsOutIdleCopiesBeforeMakingMore) {
    // Coin and Gem have one copy each; Unset has no builder and is skipped.
    EXPECT_EQ(built, 2);
    EXPECT_TRUE(Visual::AllEnabled().empty());

    SceneObject* first = pool.Spawn();
    EXPECT_EQ(first->Parent(), &shelf);
    EXPECT_EQ(built, 2);
    // Adding a known name succeeds but keeps the first builder, as the copy made next shows.
    EXPECT_TRUE(pool.AddObject("Coin", Model("other")));
    EXPECT_EQ(pool.Spawn<Visual>("Coin")->Model, "coin");
    EXPECT_EQ(pool.SpawnCount(), 2);

    EXPECT_TRUE(pool.Despawn(first));
    EXPECT_FALSE(pool.Despawn(first));
    EXPECT_EQ(first->Parent(), &pool.Object());
    EXPECT_EQ(pool.Spawn("Coin"), first);
    EXPECT_EQ(built, 3);
}

TEST_F(TemplatePool, RefusesWhatItDoesNotKnow) {
    EXPECT_EQ(pool.Spawn("Unset"), nullptr);
    EXPECT_FALSE(pool.Despawn(nullptr));
    EXPECT_FALSE(pool.Despawn(&shelf));
    EXPECT_FALSE(pool.AddObject("Empty", {}));
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"AddObject:Empty"});
}

TEST_F(TemplatePool, OnlyTheLatestDelayedReturnCounts) {
    Time::SetTimeScale(0);
    SceneObject* coin = pool.Spawn("Coin");
    pool.Despawn(coin, 1);
    // This replaces the first delay, so the coin is still out at 1.5 seconds and back at 2.1.
    pool.Despawn(coin, 2);
    Advance(1.5);
    EXPECT_TRUE(coin->ActiveSelf());
    Advance(0.6);
    EXPECT_FALSE(coin->ActiveSelf());

    pool.Despawn(pool.Spawn("Coin"), 1);
    // Returning the coin also cancels its pending delay, which would otherwise take it back after
    // the respawn.
    pool.DespawnAll();
    EXPECT_EQ(pool.Spawn("Coin"), coin);
    Advance(2);
    EXPECT_TRUE(coin->ActiveSelf());
}

TEST_F(TemplatePool, DestroyingForgetsTemplatesLeftWithoutCopies) {
    const Handle<SceneObject> coin = pool.Spawn("Coin");
    pool.DeactiveDestroyAll();
    Step();
    EXPECT_EQ(shelf.ChildCount(), 1);
    // Coin keeps its template because a copy is still handed out; Gem had only its idle one.
    EXPECT_TRUE(pool.HasObject("Coin"));
    EXPECT_FALSE(pool.HasObject("Gem"));

    pool.DestroyAll();
    Step();
    EXPECT_FALSE(coin);
    EXPECT_EQ(pool.Spawn(), nullptr);
}

}  // namespace
