/*
 * Checks what the composer turns a scene into: where points land on the screen, which visuals are
 * drawn and with which model, and how sockets, effects and missing looks behave. Each test builds
 * its scene with the engine fixture, moves time by hand where it matters, and inspects the Picture
 * that Look composes for a square screen.
 */
#include "engine/Animator.h"
#include "support/EngineTest.h"
#include "view/picture/Composer.h"
#include "view/picture/Looks.h"

namespace {

class ComposerTest : public EngineTest {
protected:
    // At 40 units from the origin and a field of view of 90 degrees, half the visible height there
    // is 40, which the projections below count on.
    ComposerTest() { camera.Object().LocalPosition = {0, 0, -40}; }

    Picture Look() { return Compose(camera, 1); }

    /// Where the first drawn bone of a model is.
    static Vec3 PlaceOf(const Picture& picture, std::string_view model) {
        // A part points into the bone array of its model, so an address within that array tells
        // whose part it is. This looks at the near model, not at its coarser twin.
        const auto& bones = Looks::Shipped().Find(model)->model->bones;
        for (const PartDraw& part : picture.parts)
            if (part.bone >= bones.data() && part.bone <= &bones.back()) return part.instance.placement.origin;
        throw std::runtime_error(std::string(model) + " is not drawn");
    }

    Camera& camera = Add<Camera>();
};

TEST_F(ComposerTest, ProjectsIntoTheVisiblePartOfTheViewport) {
    camera.FieldOfView = 90;
    const auto expectAt = [&](Vec3 world, Vec2 screen) {
        const Vec2 seen = ProjectToScreen(camera, world, 0.5f).value();
        EXPECT_NEAR(seen.x, screen.x, 1e-4);
        EXPECT_NEAR(seen.y, screen.y, 1e-4);
    };
    expectAt({0, 0, 0}, {0.5f, 0.5f});
    // The aspect of 0.5 makes half the width 20, so this is the top right corner. Screen y runs
    // downward from 0.
    expectAt({20, 40, 0}, {1, 0});
    // One unit behind the camera there is no projection.
    EXPECT_FALSE(ProjectToScreen(camera, {0, 0, -41}, 0.5f));

    // As under an open tab: the top two fifths of the screen, which are wider than high.
    camera.Rect.y = 0.6f;
    // The view is 0.4 of the height, so its aspect is 0.5 / 0.4 = 1.25 and half its width is 50.
    // Its middle lies at 0.2 from the top.
    expectAt({0, 0, 0}, {0.5f, 0.2f});
    expectAt({-50, -40, 0}, {0, 0.4f});
}

TEST_F(ComposerTest, ACameraThatKeepsItsWidthSeesTheSameSidesOnATallerScreen) {
    camera.FieldOfView = 90;
    camera.NarrowestAspect = 0.5f;
    // At that shape and wider the field of view holds; on a screen half as wide it doubles upward and downward.
    EXPECT_NEAR(ProjectToScreen(camera, {20, 40, 0}, 0.5f)->x, 1, 1e-4);
    EXPECT_NEAR(ProjectToScreen(camera, {40, 40, 0}, 1)->y, 0, 1e-4);
    // Half the width stays 20, so half the height becomes 80. A point 40 up is then halfway from
    // the middle to the top: 0.25.
    const Vec2 tall = ProjectToScreen(camera, {20, 40, 0}, 0.25f).value();
    EXPECT_NEAR(tall.x, 1, 1e-4);
    EXPECT_NEAR(tall.y, 0.25f, 1e-4);
}

TEST_F(ComposerTest, DrawsOnlyActiveVisualsInViewOnTheCamerasLayers) {
    SceneObject& coin = Add<Visual>("Loot_Gold").Object();
    EXPECT_FALSE(Look().parts.empty());

    coin.LocalPosition.x = 30;
    EXPECT_TRUE(Look().parts.empty());
    coin.LocalPosition.x = 0;

    coin.Layer = 7;
    camera.LayerMask = ~(1u << 7);
    EXPECT_TRUE(Look().parts.empty());
    camera.LayerMask = 1u << 7;
    EXPECT_FALSE(Look().parts.empty());

    coin.SetActive(false);
    EXPECT_TRUE(Look().parts.empty());
}

TEST_F(ComposerTest, AFigureSmallOnThePictureIsDrawnWithItsCoarserTwin) {
    // The global qualifier is needed because the fixture's method Look hides the type of that
    // name.
    const ::Look& look = *Looks::Shipped().Find("Monster_Slime-Green");
    ASSERT_TRUE(look.far);
    ASSERT_EQ(look.far->bones.size(), look.model->bones.size());
    const auto triangles = [](const Picture& picture) {
        size_t count = 0;
        for (const PartDraw& part : picture.parts) count += part.bone->indices.size() / 3;
        return count;
    };
    const auto drawsBonesOf = [](const Picture& picture, const Model& model) {
        return !picture.parts.empty() && std::ranges::all_of(picture.parts, [&](const PartDraw& part) {
            return part.bone >= model.bones.data() && part.bone <= &model.bones.back();
        });
    };

    Add<Visual>("Monster_Slime-Green");
    camera.Object().LocalPosition = {0, 0, -4};
    const Picture near = Look();
    EXPECT_TRUE(drawsBonesOf(near, *look.model));
    camera.Object().LocalPosition = {0, 0, -40};
    const Picture far = Look();
    EXPECT_TRUE(drawsBonesOf(far, *look.far));
    EXPECT_LT(triangles(far), triangles(near));
    // A twin has its own drawing order, so that its draws never interleave with its near model's.
    EXPECT_NE(far.parts.front().order, near.parts.front().order);
}

TEST_F(ComposerTest, WhatIsCarriedFollowsTheSocketOfTheMovingFigure) {
    SceneObject& hero = Add<Visual>("Hero").Object();
    hero.LocalPosition = {5, 0, 0};
    hero.AddComponent<Animator>(std::make_shared<const std::vector<AnimationState>>(1, AnimationState{"Run"}));
    hero.AddChild("RightHand").AddChild("Sword").AddComponent<Visual>("Sword_01");

    const Vec3 before = PlaceOf(Look(), "Sword_01");
    EXPECT_GT(before.x, 5.3f);
    EXPECT_GT(before.y, 0.5f);
    Advance(0.25);
    EXPECT_GT(Distance(PlaceOf(Look(), "Sword_01"), before), 0.05f);
}

TEST_F(ComposerTest, EffectsFollowGameTimeAndEndByThemselves) {
    Add<Visual>("Fx_Dead");
    Advance(0.2);
    // The call to at throws when no sprite is left, so an effect that ended too early fails here.
    const auto place = [&] { return Look().sprites.at(0).position; };
    const Vec3 paused = place();
    Time::SetTimeScale(0);
    Advance(1);
    EXPECT_EQ(place(), paused);

    Time::SetTimeScale(1);
    Step();
    EXPECT_NE(place(), paused);
    Advance(1);
    EXPECT_TRUE(Look().sprites.empty());
}

TEST_F(ComposerTest, AMissingLookIsLoggedOnceAndTheRestIsDrawn) {
    Add<Visual>("Monster_Nobody");
    Add<Visual>("Loot_Gold");
    // Composing twice is the point: the error must still be logged once.
    Look();
    EXPECT_FALSE(Look().parts.empty());
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Nothing to draw for Monster_Nobody"});
}

}  // namespace
