/*
 * Checks the shipped looks, effects and grounds as a whole, so that new content is covered without
 * naming it here. Battle assets are instantiated and their visuals looked up, effects are drawn
 * through their life onto a picture, and grounds are searched for models standing where the fight
 * takes place.
 */
#include "battle/BattleWorld.h"
#include "engine/Animator.h"
#include "engine/Assets.h"
#include "support/EngineTest.h"
#include "view/effects/Canvas.h"
#include "view/picture/Composer.h"
#include "view/picture/Looks.h"

namespace {

using ShippedLooks = EngineTest;

void ExpectLooks(const SceneObject& object, int& count) {
    if (const Visual* visual = object.GetComponent<Visual>()) {
        EXPECT_TRUE(Looks::Shipped().Find(visual->Model)) << visual->Model;
        ++count;
    }
    for (const SceneObject* child : object.Children()) ExpectLooks(*child, count);
}

TEST_F(ShippedLooks, EveryVisualOfEveryBattleAssetHasOne) {
    RegisterBattleAssets();
    int count = 0;
    // The address is taken by value because the coroutine may outlive the loop's call. The lambda
    // captures nothing, and the count is declared before the scope that runs the tasks.
    const auto inspect = [](std::string address, int& visuals) -> Task<> {
        SceneObject* object = co_await Assets::Instance().Instantiate(address);
        ExpectLooks(*object, visuals);
        object->Destroy();
    };
    TaskScope tasks;
    for (const std::string& address : Assets::Instance().Addresses()) tasks.Run(inspect(address, count));
    StepFrames(5);
    // Without a lower bound the test would pass even if no asset had been inspected.
    EXPECT_GT(count, 300);
}

TEST_F(ShippedLooks, EveryEffectDrawsSomethingAndNothingBroken) {
    Camera& camera = Add<Camera>();
    camera.Object().LocalPosition = {0, 30, -30};
    camera.Object().LookAt({});
    for (const auto& [name, effect] : AllEffects()) {
        if (!effect.draw) continue;
        Picture picture{.lens = Lens(camera, 1)};
        // All ages draw onto one picture, so an effect may be blank at some of them. Long effects
        // are followed for 3 seconds.
        for (float age = 0; age < std::min(effect.seconds, 3.0f); age += 0.05f) {
            Canvas canvas(picture, {}, age, 1);
            effect.draw(canvas);
        }
        Quads corners = picture.sprites;
        for (const Quads* layer : {&picture.decals, &picture.shadows})
            corners.insert(corners.end(), layer->begin(), layer->end());
        EXPECT_FALSE(corners.empty()) << name;
        EXPECT_TRUE(std::ranges::all_of(corners, [](const SpriteCorner& corner) {
            // A NaN coordinate makes the length NaN, and the comparison is then false, so broken
            // corners fail as well as distant ones.
            return corner.position.Length() < 50;
        })) << name;
    }
}

TEST_F(ShippedLooks, GroundsLeaveTheMiddleOfTheArenaFree) {
    constexpr float Arena = 10, Lane = 3;
    for (const auto& [name, look] : Looks::Shipped().All()) {
        for (const Look::Fixture& fixture : look.fixtures) {
            const Vec3 at = fixture.placement.origin;
            const bool road = name == "Ground_Event" || name == "Ground_Title";
            // On a road the strip with x between -3 and 3 must be free at any depth; elsewhere it
            // is the square of 10 to each side.
            const bool inTheWay = road ? std::abs(at.x) < Lane : std::abs(at.x) < Arena && std::abs(at.z) < Arena;
            EXPECT_FALSE(fixture.look->model && inTheWay) << name << " at " << at.x << ", " << at.z;
        }
    }
}

}  // namespace
