/*
 * Drives the battle's skill and pet pages with tap scripts and bus messages, then compares what
 * the screen shows with the player's data. Each test starts its own battle from a save and takes
 * what it needs from User() after that.
 */
#include "GameTest.h"
#include "drive/TestWindow.h"
#include "engine/Drawables.h"
#include "frame/bus/MessageManager.h"
#include "frame/define/ConstantSets.h"
#include "player/Data_User.h"
#include "rules/Data_Pet.h"
#include "rules/Data_Skill.h"
#include "view/gl/Surface.h"

#include <QQuickWindow>

namespace {

using SkillPage = GameTest;
using PetDetail = GameTest;

// Collects the names of the enabled visuals on the render-texture layer. An empty list therefore
// means that no model is being previewed.
std::vector<std::string> PreviewedModels() {
    std::vector<std::string> names;
    for (const Visual* visual : Visual::AllEnabled()) {
        if (visual->Object().Layer == ID_Layer::RenderTexture) names.push_back(visual->Object().Name);
    }
    return names;
}

TEST_F(SkillPage, ASkillStaysNewUntilItsListIsShown) {
    Play("battle mid\ntap SkillTab\ntap CharacterTab");
    Data_Skill& active = *User().GetSkill(1, 1);
    Data_Skill& passive = *User().GetSkill(1, 6);
    // The marks are set after the skill page has been opened and left again, so that this first
    // visit cannot be what clears them.
    active.SetNew();
    passive.SetNew();

    Play("tap UITap_SubButton[1]");
    EXPECT_TRUE(active.IsNew());
    Play("tap SkillTab");
    EXPECT_FALSE(active.IsNew());
    EXPECT_TRUE(passive.IsNew());
}

TEST_F(SkillPage, SelectingASlottedSkillOfTheOtherKindSwitchesTheList) {
    Play("battle mid\ntap SkillTab");
    const auto passive = User().GetSkill(1, 7);
    MessageManager::SendMessage<MessageID::Event_Skill_SkillSelectionFromSlot>(passive);
    EXPECT_EQ(TextOf("UISkillSelectionInfo/nameText"), passive->Name());
    // One chosen cell means that the list now on show holds the selected skill. A list still
    // showing the other kind would have no cell to mark.
    Play("expect count UISkill_SlotButton = 3\nexpect count grid/chosen = 1");
}

TEST_F(PetDetail, FastBrowsingLeavesOnlyTheLastPetsModelAndButton) {
    Play("battle mid /U_P/0/L=50 /U_P/2/L=50\ntap PetTab\ntap list/UIPetItem[0]\ntap UIPetItem_DetailButton");
    // Two steps to the right of pet 0 lead to pet 2. No wait lies between them, so the step
    // through pet 1 has no time to settle before the next one arrives.
    for (int i = 0; i < 2; ++i) MessageManager::SendMessage<MessageID::Event_Pet_RightInfo>();
    Play("wait 1\nexpect hidden levelUp\nexpect shown starUp");
    EXPECT_EQ(PreviewedModels(), std::vector{User().Pets()[2]->ResourceName()});

    Back();
    EXPECT_TRUE(PreviewedModels().empty());
}

TEST_F(PetDetail, ThePreviewIsDrawnWithThePixelsThatShowIt) {
    Play("battle mid\ntap PetTab\ntap list/UIPetItem[0]\ntap UIPetItem_DetailButton\nwait 1");
    const QQuickItem& preview = Find("UICommonRenderTexture");
    if (preview.window()->rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL)
        GTEST_SKIP() << "previews are drawn with OpenGL only on a display";
    TestWindow::Get().Grab();
    const auto* surface = static_cast<const Surface*>(preview.findChild<QQuickFramebufferObject*>());
    ASSERT_TRUE(surface && surface->isVisible());
    // The window is smaller than the layout, whose size the preview would otherwise be drawn at.
    const QSizeF shown = preview.mapRectToScene(preview.boundingRect()).size() * preview.window()->devicePixelRatio();
    // Were the layout shown at its full width, the right and the wrong size could agree, and the
    // check below would prove nothing.
    ASSERT_LT(shown.width(), preview.width());
    // The scene size was multiplied by the device pixel ratio to get real pixels, and toSize()
    // rounds each side to the nearest whole one, so 200.4 by 99.6 becomes 200 by 100.
    EXPECT_EQ(surface->Pixels(), shown.toSize());
}

}  // namespace
