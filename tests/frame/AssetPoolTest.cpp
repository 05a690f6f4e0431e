/*
 * Checks the pool that loads objects by address, and the plain resource loader. Request starts a
 * load without waiting for it; a later Step finishes it, and Collect stores the result in
 * received. Idle instances skip the load, so they arrive within the Request itself. The builder
 * registered for Coin counts how many objects were really made.
 */
#include "engine/Assets.h"
#include "frame/ResourceLoad.h"
#include "frame/pool/AddressablesObjectSpawnPool.h"
#include "support/EngineTest.h"

namespace {

using Lines = std::vector<std::string>;

class AssetPool : public EngineTest {
protected:
    AssetPool() {
        Assets::Instance().Register("Coin", [this](SceneObject& coin) {
            ++built;
            coin.AddComponent<SpawnBase>();
        });
    }

    void Request(Task<SceneObject*> load) { _tasks.Run(Collect(std::move(load))); }

    AddressablesObjectSpawnPool& pool = Add<AddressablesObjectSpawnPool>();
    // A handle reads as null once its object has been destroyed, where a raw pointer would dangle.
    std::vector<Handle<SceneObject>> received;
    int built = 0;

private:
    // Taking the load by value keeps it in the coroutine's own frame; a reference would dangle as
    // soon as Request returned.
    Task<> Collect(Task<SceneObject*> load) {
        SceneObject* object = co_await std::move(load);
        received.emplace_back(object);
    }

    // Declared last and therefore destroyed first, while the received list that its tasks write to
    // still exists.
    TaskScope _tasks;
};

TEST_F(AssetPool, OverlappingSpawnsEachLoadAndIdleOnesComeBackAtOnceOldestFirst) {
    Request(pool.Spawn("Coin"));
    Request(pool.Spawn("Coin"));
    EXPECT_TRUE(received.empty());
    Step();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_NE(received[0].Get(), received[1].Get());
    EXPECT_EQ(pool.SpawnCount(), 2);

    received[1]->SetParent(AddObject());
    EXPECT_TRUE(pool.Despawn(received[1]));
    EXPECT_EQ(received[1]->Parent(), &pool.Object());
    EXPECT_FALSE(received[1]->ActiveSelf());
    EXPECT_FALSE(pool.Despawn(received[1]));
    EXPECT_FALSE(pool.Despawn(&AddObject()));
    EXPECT_FALSE(pool.Despawn(nullptr));
    pool.Despawn(received[0]);

    Request(pool.Spawn("Coin"));
    // received[1] went back before received[0], so it is the oldest idle one. No Step is needed,
    // as nothing is loaded.
    EXPECT_EQ(received.at(2).Get(), received[1].Get());
    EXPECT_TRUE(received[2]->ActiveSelf());
    EXPECT_EQ(built, 2);
}

TEST_F(AssetPool, AnUnknownAddressIsLoggedAndTriedAgain) {
    pool.PreSpawn("Gem", 3);
    Request(pool.Spawn("Gem"));
    StepFrames(4);
    // Three pre-spawned copies and one spawn leave two lines, so the pre-spawn does not report
    // once for each copy.
    EXPECT_EQ(TakeErrors(), (Lines{"LoadObject:Gem", "LoadObject:Gem"}));
    EXPECT_FALSE(received.at(0));

    // The earlier failure is not remembered: the same address works once it is registered.
    Assets::Instance().Register("Gem", [](SceneObject&) {});
    Request(pool.Spawn("Gem"));
    Step();
    EXPECT_TRUE(received.at(1));
}

TEST_F(AssetPool, ClearDestroysIdleAndHandedOutInstances) {
    pool.PreSpawn("Coin", 2);
    StepFrames(2);
    Request(pool.Spawn("Coin"));
    pool.Clear();
    EXPECT_FALSE(pool.Despawn(received.at(0)));
    Step();
    EXPECT_EQ(pool.SpawnCount(), 0);
    EXPECT_EQ(pool.Object().ChildCount(), 0);
}

TEST_F(AssetPool, AnInstanceReturnsItselfOnceItKnowsItsPool) {
    Request(pool.Spawn("Coin"));
    Step();
    auto* coin = received.at(0)->GetComponent<SpawnBase>();
    coin->Despawn();
    // Without a pool set, the instance's own Despawn changes nothing.
    EXPECT_EQ(pool.SpawnCount(), 1);
    coin->Set(&pool);
    coin->Despawn();
    EXPECT_EQ(pool.SpawnCount(), 0);
}

TEST_F(AssetPool, LoadsThatFinishAfterThePoolIsGoneLeaveNothingBehind) {
    pool.PreSpawn("Coin", 3);
    Request(pool.Spawn("Coin"));
    pool.Object().Destroy();
    StepFrames(4);
    // No finished load may leave an orphan in the base scene.
    EXPECT_EQ(Scenes::Instance().Base().ChildCount(), 0);
    for (SceneObject* object : received) EXPECT_EQ(object, nullptr);
}

TEST_F(AssetPool, ResourceLoadGivesNothingForAnUnknownName) {
    EXPECT_TRUE(ResourceLoad::GetResourceTextAsset("BadWord"));
    EXPECT_FALSE(ResourceLoad::GetResourceTextAsset("Missing"));

    Request(ResourceLoad::GetObject("Coin"));
    Request(ResourceLoad::GetObject("Gem"));
    Step();
    EXPECT_TRUE(received.at(0));
    EXPECT_FALSE(received.at(1));
    EXPECT_TRUE(TakeErrors().at(0).starts_with("GetObject:Gem | "));
}

}  // namespace
