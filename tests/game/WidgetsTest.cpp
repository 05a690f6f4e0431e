/*
 * Tests the interface of the running game: rich text, windows made ahead of their first opening,
 * the painting of panels, reused cells, spawn pools and buttons held down. The tests of windows
 * made ahead mostly follow one path: PreloadAll() runs the preloading to its end, MadeAhead()
 * finds the waiting instance, and opening the window must show that same object. Others create a
 * cell directly on the stage, or press and move a finger through TestWindow. Preloading advances
 * with Qt's event loop, whereas repeats and loads are followed through game frames.
 */
#include <QtQuick/private/qquickitem_p.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <functional>

#include "drive/ItemPaths.h"
#include "drive/TestWindow.h"
#include "engine/LifeCycle.h"
#include "fixtures/FixtureSave.h"
#include "frame/bus/MessageManager.h"
#include "frame/define/PopupNames.h"
#include "frame/format/Tags.h"
#include "game/GameTest.h"
#include "player/Data_User.h"
#include "rules/Data_Ability.h"
#include "rules/Data_Equipment.h"
#include "rules/Data_GamePass.h"
#include "rules/Data_Pet.h"
#include "rules/Data_Skill.h"
#include "screens/content/pass/UIPopup_GamePass.h"
#include "screens/content/pvp/UIPopupPvPReadyItem.h"
#include "screens/content/stage/UIPopup_Stage.h"
#include "screens/growth/storage/UIPopup_Equipments.h"
#include "ui/base/Items.h"
#include "ui/base/LayoutsAhead.h"
#include "ui/base/Requests.h"
#include "ui/base/UISpawnPool.h"
#include "ui/base/UIStage.h"
#include "ui/common/UIItem.h"
#include "ui/paint/RichText.h"
#include "ui/popup/UIPopup_Common.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Panel.h"

namespace {

class WidgetsTest : public GameTest {
protected:
    /// Plays the script, which opens the stat page, and gives the middle of the attack row's upgrade button.
    QPointF UpgradeButtonAfter(const std::string& script) {
        Play(script);
        TestWindow::Get().Settle();
        return UpgradeButtonCentre();
    }

    QPointF UpgradeButtonCentre() {
        // The centre is mapped to the scene because Press() and Release() take points of the
        // window, not of the button. The result is a snapshot, so a test that scrolls the list has
        // to ask again.
        QQuickItem& button = Find("Attack/upgrade");
        return button.mapToScene(button.boundingRect().center());
    }
};

// Hands the result out through a pointer, so that a task without a result of its own can be run by
// a TaskScope. The pointer is written only when the spawning has finished, so its target must live
// until then. The address is taken by value because the coroutine keeps its own copy, while a
// reference could outlive the caller's string.
template <class T>
Task<> SpawnAs(UISpawnPool* pool, std::string address, QQuickItem* parent, T** spawned) {
    *spawned = co_await pool->SpawnInto<T>(std::move(address), parent);
}

TEST(RichTextTest, ReadsTheGamesTagsAndNothingElse) {
    const RichText text =
        RichText::Parse("a<color=#FF000080><size=+10>b</size></color><br><img src=\"http://x\"></size>", 30);
    // The break becomes the line separator U+2028, the unknown img tag stays as text, and the last
    // closing tag, which has nothing left to close, disappears.
    EXPECT_EQ(text.plain, "ab\u2028<img src=\"http://x\">");
    // The last two hex digits are the opacity: 80 is 128 of 255.
    EXPECT_EQ(text.spans[1].color, QColor(255, 0, 0, 128));
    // A signed size is relative to the 30 given to Parse(), so +10 makes 40. After the closing tag
    // the text is back at 30.
    EXPECT_EQ(text.spans[1].size, 40);
    EXPECT_EQ(text.spans.back().size, 30);

    const std::string hostile = "<color=#00FF00><size=200><sprite=0><br>";
    // Escaping followed by parsing must give back the same characters, so the <br> here stays four
    // letters and does not become a line separator.
    EXPECT_EQ(RichText::Parse(QString::fromStdString(EscapeTags(hostile)), 30).plain.toStdString(), hostile);
}

/// Preloads, and waits until every window has been made ahead.
void PreloadAll(UIStage& stage) {
    // Works through Qt events alone, without stepping the game, and gives up after 120 seconds. A
    // fatal assertion leaves just this function and not the test that called it, so the tests
    // still check the window they look up next.
    stage.Preload();
    QElapsedTimer waited;
    waited.start();
    while (stage.IsPreloading() && waited.elapsed() < 120'000) QCoreApplication::processEvents();
    ASSERT_FALSE(stage.IsPreloading());
}

/// The undrawn instance of the window that waits for its first opening, or null.
UIComponent* MadeAhead(UIStage& stage, const std::string& window) {
    // An opened window is drawn and no longer matches, so the search has to come before the
    // opening. The tests keep the pointer for comparison.
    for (UIComponent* made : FindAll<UIComponent>(&stage)) {
        if (made->Name() == window && IsUndrawn(*made)) return made;
    }
    return nullptr;
}

TEST_F(WidgetsTest, PreloadingCompilesEveryLayoutAndMakesEachWindowAheadWhileTheGamePlays) {
    UIStage& stage = UIStage::Current();
    stage.Preload();
    // Preload() must return with work still left, otherwise the battle below would not start in
    // the middle of it.
    EXPECT_TRUE(stage.IsPreloading());
    // The game's own layouts are made at once meanwhile, and the preloading carries on to the end.
    EnterBattle();
    QElapsedTimer waited;
    waited.start();
    while (stage.IsPreloading() && waited.elapsed() < 120'000) QCoreApplication::processEvents();
    EXPECT_FALSE(stage.IsPreloading());
    Step();

    // The windows were made ahead for the game that then ran, with its texts.
    const UIComponent* exit = MadeAhead(stage, "UIPopup_Exit");
    ASSERT_NE(exit, nullptr);
    Play("open UIPopup_Exit");
    // Comparing addresses shows that the waiting instance itself was opened. A second one made at
    // the tap could have the same name and texts.
    EXPECT_EQ(&Find("UIPopup_Exit"), exit);
    EXPECT_NE(TextOf("UIPopup_Exit").find("게임 종료"), std::string::npos) << TextOf("UIPopup_Exit");
}

TEST_F(WidgetsTest, AWindowMadeAheadOpensAsOneMadeAtTheTap) {
    Play("battle new /L_CSI=14 /L_PSI=15");
    UIStage& stage = UIStage::Current();
    PreloadAll(stage);

    // Its list made all its rows ahead and filled them for the land played last, and it still opens on the stage
    // reached.
    UIComponent* stages = MadeAhead(stage, "UIPopup_Stage");
    ASSERT_NE(stages, nullptr);
    const std::vector<UIPopup_Stage_Button*> waiting = FindAll<UIPopup_Stage_Button>(stages);
    ASSERT_EQ(waiting.size(), 20u);
    const std::vector<Label*> numbers = FindAll<Label>(waiting.back());
    // The number is read before the window opens, so it must have been filled in while the window
    // waited.
    EXPECT_TRUE(std::ranges::any_of(numbers, [](const Label* label) { return label->PlainText() == "20"; }));
    Play("open UIPopup_Stage");
    EXPECT_EQ(&Find("UIPopup_Stage"), stages);
    EXPECT_EQ(FindItems(stage, "UIPopup_Stage_Button").size(), 20u);
    EXPECT_TRUE(IsInView("UIPopup_Stage_Button[15]"));
    // Rows count from 0, so the row at index 19 reads 20. The blank after the number rules out a
    // longer one such as 200.
    EXPECT_TRUE(TextOf("UIPopup_Stage_Button[19]").starts_with("20 ")) << TextOf("UIPopup_Stage_Button[19]");
    Play("back");

    // The pass lists the steps of the one it opens on while it waits.
    UIComponent* pass = MadeAhead(stage, "UIPopup_GamePass");
    ASSERT_NE(pass, nullptr);
    const std::vector<UIPopup_GamePass_ItemButton*> steps = FindAll<UIPopup_GamePass_ItemButton>(pass);
    const Data_GamePass& first = *User().GamePassInfos().front();
    // In Qt Quick an item counts as visible only if its parents are visible too. The waiting
    // window is therefore undrawn but not hidden, and surplus rows are left out of the count.
    EXPECT_EQ(std::ranges::count_if(steps, &QQuickItem::isVisible), first.Count());
    const std::vector<Label*> goals = FindAll<Label>(steps.front());
    EXPECT_TRUE(
        std::ranges::any_of(goals, [&](const Label* label) { return label->Text() == first.GetPassGoalString(0); }));

    // The equipment chooser lists the swords, which it opens on, while it waits.
    UIComponent* chooser = MadeAhead(stage, "UIPopup_Equipments");
    ASSERT_NE(chooser, nullptr);
    // A sword at level 0 is not listed, so the expected number leaves it out.
    const auto swords = static_cast<size_t>(std::ranges::count_if(User().Equipments(), [](const auto& item) {
        return item->Type() == Type_Equipment::Sword && item->Level() > 0;
    }));
    ASSERT_GT(swords, 0u);
    std::vector<UIPopup_Equipments_ItemButton*> rows = FindAll<UIPopup_Equipments_ItemButton>(chooser);
    EXPECT_EQ(static_cast<size_t>(std::ranges::count_if(rows, &QQuickItem::isVisible)), swords);
    Play("open UIPopup_Equipments");
    EXPECT_EQ(&Find("UIPopup_Equipments"), chooser);
    EXPECT_EQ(FindItems(stage, "UIPopup_Equipments_ItemButton").size(), swords);
    Play("back");

    // It found the cells of its repeaters when it was made, as a window made at the tap does.
    const UIComponent* profile = MadeAhead(stage, "UIPopup_UserInfo");
    Play(R"(open UIPopup_UserInfo
            expect count UIPopup_UserInfo/UICostumeItem_Button = 0
            expect text UIPopup_UserInfo/values has 0.0%)");
    EXPECT_EQ(&Find("UIPopup_UserInfo"), profile);
}

TEST_F(WidgetsTest, TheArenaChooserMakesItsRowsAheadAndKeepsThemForEachList) {
    EnterBattle(FixtureSave(Fixture::LateGame));
    UIStage& stage = UIStage::Current();
    PreloadAll(stage);
    UIComponent* chooser = MadeAhead(stage, "UIPopup_PvPReadyItem");
    ASSERT_NE(chooser, nullptr);
    // Counts the rows that exist, shown or not. FindItems() further down finds just those in use,
    // which is why it can report 0 rows of a kind while this count stays the same.
    const auto made = [&] {
        return std::pair(FindAll<UIPopupPvPReadyItem_SkillButton>(chooser).size(),
                         FindAll<UIPopupPvPReadyItem_PetButton>(chooser).size());
    };
    const auto madeAhead = made();

    // The names of what each list shows, in its order.
    const auto user = MessageManager::Ask<MessageID::Get_UserData>().value();
    const auto names = [](const auto& list, auto shown) {
        std::vector<std::string> names;
        for (const auto& item : list) {
            if (shown(*item)) names.push_back(item->Name());
        }
        return names;
    };
    // Pet skills belong to neither list. With passive false, the comparison keeps the skills that
    // are not passive, so one filter serves both lists.
    const auto skills = [&](bool passive) {
        return names(user->Skills(), [&](const Data_Skill& skill) {
            return skill.Level() > 0 && skill.Type() != Type_Skill::Pet &&
                   (skill.Type() == Type_Skill::Passive) == passive;
        });
    };
    const std::vector<std::string> pets = names(user->Pets(), [](const Data_Pet& pet) { return pet.Level() > 0; });
    // The two skill lists share one set of rows, so the longer list decides how many are made: 12
    // active and 9 passive skills need 12 rows, not 21.
    EXPECT_EQ(madeAhead, std::pair(std::max(skills(false).size(), skills(true).size()), pets.size()));

    // The order is deliberate: skill rows are used, laid aside for the pets and then used again,
    // so the run covers a change of kind in both directions.
    const struct {
        Type_PvPSlot slot;
        std::vector<std::string> shown;
        std::string row, other, info;
    } lists[] = {
        {Type_PvPSlot::PassiveSkill, skills(true), "UIPopupPvPReadyItem_SkillButton", "UIPopupPvPReadyItem_PetButton",
         "UIPopupPvPReadyItem_SkillSelectionInfo"},
        {Type_PvPSlot::Pet, pets, "UIPopupPvPReadyItem_PetButton", "UIPopupPvPReadyItem_SkillButton",
         "UIPopupPvPReadyItem_PetSelectionInfo"},
        {Type_PvPSlot::ActiveSkill, skills(false), "UIPopupPvPReadyItem_SkillButton", "UIPopupPvPReadyItem_PetButton",
         "UIPopupPvPReadyItem_SkillSelectionInfo"},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.row);
        // The row at index 1 is tapped below, so a list needs at least two entries.
        ASSERT_GT(list.shown.size(), 1u);
        OpenPopup(PopupName::UIPopup_PvPReadyItem, Msg_PvPBattleItem{.ItemType = list.slot, .Index = 1});
        Play("wait 0.1");
        EXPECT_EQ(&Find("UIPopup_PvPReadyItem"), chooser);
        EXPECT_EQ(FindItems(stage, list.row).size(), list.shown.size());
        EXPECT_EQ(FindItems(stage, list.other).size(), 0u);
        // The same totals as before the first opening mean that no list made further rows or threw
        // some away.
        EXPECT_EQ(made(), madeAhead);
        // A row made ahead answers a tap with its own item.
        Tap(list.row + "[1]");
        EXPECT_NE(TextOf(list.info).find(list.shown[1]), std::string::npos) << TextOf(list.info);
        ClosePopup(PopupName::UIPopup_PvPReadyItem);
        Play("wait 0.1");
    }
}

TEST_F(WidgetsTest, AWindowMadeAheadIsPaintedWhileItWaitsAndTakesTexturesOnlyOnceItOpens) {
    EnterBattle();
    UIStage& stage = UIStage::Current();
    PreloadAll(stage);
    // An item gets its paint node when a frame is drawn, so without this call the nodes read below
    // could still be null.
    TestWindow::Get().Draw();
    UIComponent* exit = MadeAhead(stage, "UIPopup_Exit");
    ASSERT_NE(exit, nullptr);
    std::vector<Label*> painted;
    for (Label* label : FindAll<Label>(exit)) {
        // Hidden or empty labels are left out, since they have nothing to draw and could not gain
        // a child node once the window opens.
        if (label->isVisible() && !label->Text().empty()) painted.push_back(label);
    }
    ASSERT_FALSE(painted.empty());
    // The paint node is reachable only through Qt's private item class. It is the node that the
    // item's last painting returned.
    const auto nodeOf = [](Label* label) { return QQuickItemPrivate::get(label)->paintNode; };
    for (Label* label : painted) {
        ASSERT_NE(nodeOf(label), nullptr) << label->PlainText();
        EXPECT_EQ(nodeOf(label)->childCount(), 0) << label->PlainText();
    }

    // Its panels wait painted, with no textures taken and nothing to draw, and are drawn from pictures once it opens.
    std::vector<Panel*> panels = FindAll<Panel>(exit);
    std::erase_if(panels, [](const Panel* panel) { return !panel->isVisible() || panel->size().isEmpty(); });
    ASSERT_FALSE(panels.empty());
    struct Drawn {
        int pictures = 0, points = 0;
    };
    const auto drawnOf = [](QQuickItem* item) {
        Drawn drawn;
        // Walks the whole tree below the node. The image node has to be tested first because it is
        // a geometry node as well, and its corners would otherwise be counted as points. The
        // function is a std::function captured by reference so that it can call itself.
        const std::function<void(QSGNode*)> visit = [&](QSGNode* node) {
            if (dynamic_cast<QSGImageNode*>(node)) {
                ++drawn.pictures;
            } else if (auto* shape = dynamic_cast<QSGGeometryNode*>(node)) {
                drawn.points += shape->geometry()->vertexCount();
            }
            for (QSGNode* child = node->firstChild(); child; child = child->nextSibling()) visit(child);
        };
        // A panel without a paint node has drawn nothing, so both counts stay 0.
        if (QSGNode* node = QQuickItemPrivate::get(item)->paintNode) visit(node);
        return drawn;
    };
    for (Panel* panel : panels) {
        EXPECT_EQ(drawnOf(panel).pictures, 0);
        EXPECT_EQ(drawnOf(panel).points, 0);
    }

    Play("open UIPopup_Exit");
    TestWindow::Get().Draw();
    // These are the labels collected before the opening, so the child node can only have come from
    // opening the window and drawing it.
    for (Label* label : painted) EXPECT_EQ(nodeOf(label)->childCount(), 1) << label->PlainText();
    for (Panel* panel : panels) EXPECT_GT(drawnOf(panel).pictures, 0);
}

TEST_F(WidgetsTest, AWindowMadeAheadInAnotherLanguageIsMadeAgain) {
    Play("battle new");
    UIStage& stage = UIStage::Current();
    PreloadAll(stage);
    // A QPointer becomes null when its object is destroyed, which lets the test ask afterwards
    // whether the window is gone. A plain pointer would dangle.
    const QPointer<UIComponent> korean = MadeAhead(stage, "UIPopup_Exit");
    ASSERT_NE(korean, nullptr);

    // Changed between two battles, so the windows waiting from the first hold Korean texts when
    // the second begins.
    language = TextManager::Language::EN;
    Play("battle new\n open UIPopup_Exit");
    EXPECT_TRUE(korean.isNull());
    EXPECT_NE(TextOf("UIPopup_Exit").find("Quit Game"), std::string::npos) << TextOf("UIPopup_Exit");
}

TEST_F(WidgetsTest, AWindowWhoseFillingAheadFailsIsDroppedAndTheNextIsStillMade) {
    Play("battle new");
    struct Failing : UIComponent {
        void MakeAhead() override { throw std::runtime_error("its rows could not be filled"); }
    };
    std::map<std::string, QPointer<UIComponent>> made;
    // Stands in for the stage's own way of making layouts. It records each window in a QPointer,
    // so the test can later tell which ones were destroyed.
    LayoutsAhead ahead(UIStage::Current(), [&](const std::string& address, QQuickItem& shelf) -> UIComponent& {
        UIComponent* window = address == "failing" ? new Failing : new UIComponent;
        window->setParentItem(&shelf);
        made[address] = window;
        return *window;
    });
    // The failing window comes first, so if its exception stopped the run, the other would not be
    // made.
    ahead.Make({"failing", "whole"});
    QElapsedTimer waited;
    waited.start();
    while (ahead.IsMaking() && waited.elapsed() < 10'000) QCoreApplication::processEvents();
    ASSERT_FALSE(ahead.IsMaking());

    // Half filled, it is never handed out, so that opening the window makes it anew.
    EXPECT_TRUE(made["failing"].isNull());
    EXPECT_EQ(ahead.Take("failing"), nullptr);
    // The unique_ptr takes over the window that Take() hands out. Setting a parent item, as done
    // above, gives it a place in the scene but does not make the parent its owner.
    const std::unique_ptr<UIComponent> whole(ahead.Take("whole"));
    EXPECT_EQ(whole.get(), made["whole"]);
}

TEST_F(WidgetsTest, APanelMovedByPartOfAPixelIsPaintedAgainAtOnceOrOnceItStopsMoving) {
    EnterBattle();
    UIStage& stage = UIStage::Current();
    auto& cell = static_cast<UIItem&>(stage.Create("UIItem", stage));
    UIComponent::Wake(cell);
    cell.Set(Type_Item::Gold, 0, 1);
    auto& face = static_cast<Panel&>(Find("UIItem/face"));
    // The texture of its picture: another is taken when it is painted for another place within a pixel.
    const auto picture = [&]() -> QSGTexture* {
        // Goes depth first and returns the texture of the first image node, or null if there is
        // none.
        const std::function<QSGTexture*(QSGNode*)> find = [&](QSGNode* node) -> QSGTexture* {
            if (auto* image = dynamic_cast<QSGImageNode*>(node)) return image->texture();
            for (QSGNode* child = node->firstChild(); child; child = child->nextSibling()) {
                if (QSGTexture* texture = find(child)) return texture;
            }
            return nullptr;
        };
        QSGNode* node = QQuickItemPrivate::get(&face)->paintNode;
        return node ? find(node) : nullptr;
    };
    const qreal start = cell.x();
    const auto moveTo = [&](qreal pixels) {
        // The offset is meant in real pixels, so it is divided by the scale: at a scale of 0.5,
        // half a pixel is one layout unit. It is added to the starting place and not to the
        // current one, so the steps do not add up.
        cell.setX(start + pixels / UIStage::PixelScale());
        TestWindow::Get().Draw();
        return picture();
    };
    // A frame in which the panel stays where it is, drawn for the sake of something else.
    Label& other = *FindAll<Label>(&cell).front();
    const auto still = [&] {
        // Updating a label asks for a new frame without moving the panel.
        other.update();
        TestWindow::Get().Draw();
        return picture();
    };
    QSGTexture* const resting = moveTo(0);
    ASSERT_NE(resting, nullptr);

    // Moved once, it is sharp in that very frame, even if no other frame follows.
    QSGTexture* const once = moveTo(0.5);
    EXPECT_NE(once, resting);
    // It was already painted for this place, so a frame at rest must not take another texture.
    EXPECT_EQ(still(), once);

    // Moved again in each frame, it keeps the picture of its first step until it stays put.
    QSGTexture* const first = moveTo(0.8);
    EXPECT_NE(first, once);
    // The places 0.8, 1.1, 1.3 and 1.6 all lie differently within a pixel, so painting for each
    // would take a new texture every time. Keeping the first one spares that work while the panel
    // moves.
    for (const qreal pixels : {1.1, 1.3, 1.6}) EXPECT_EQ(moveTo(pixels), first) << pixels;
    QSGTexture* const stopped = still();
    // The first frame at rest paints for the final place, and the next one finds nothing left to
    // do.
    EXPECT_NE(stopped, first);
    EXPECT_EQ(still(), stopped);
}

TEST_F(WidgetsTest, AReusedItemCellKeepsNothingOfItsLastItem) {
    EnterBattle();
    UIStage& stage = UIStage::Current();
    auto& cell = static_cast<UIItem&>(stage.Create("UIItem", stage));
    UIComponent::Wake(cell);
    auto& face = static_cast<Panel&>(Find("UIItem/face"));
    auto& icon = *FindAll<Icon>(&face).front();
    // Taken before the first item is set, as the colour that the face must return to after showing
    // a sword.
    const QColor plain = face.GetColor();
    cell.Set(Type_Item::Gold, 0, 1);
    Step();

    // The sword's picture has yet to load, and the gold's is at hand: the later request must still win.
    cell.Set(Type_Item::Equipment, 28, 1);
    // The colour changes at once, without a frame in between, though the picture may still be
    // loading.
    EXPECT_NE(face.GetColor(), plain);
    cell.Set(Type_Item::Gold, 0, 12345);
    Step();
    EXPECT_EQ(face.GetColor(), plain);
    EXPECT_EQ(icon.Sprite(), "icon_gold");
    // Large amounts are grouped by ten thousands: 12345 is one 만 and 2345.
    EXPECT_EQ(TextOf("UIItem[-1]"), "1만 2345");

    cell.Set(Type_Item::Equipment, 27, 1);
    cell.Destroy();
    // Completes the destruction here, so that the two frames after it run with the cell gone and a
    // picture that is still loading for it has nowhere to go.
    Engine::Service<LifeCycle>().FinishDestruction();
    StepFrames(2);
}

TEST_F(WidgetsTest, ALayoutOfAnotherKindIsLoggedAndGoesBackToItsPool) {
    EnterBattle();
    UIStage& stage = UIStage::Current();
    UISpawnPool pool(&stage);
    // Declared after the pool and therefore destroyed before it, because its tasks use the pool.
    TaskScope tasks;
    UIPopup_Common* dialog = nullptr;
    tasks.Run(SpawnAs(&pool, "UIItem", &stage, &dialog));
    StepFrames(3);
    ASSERT_FALSE(tasks.IsBusy());
    EXPECT_EQ(dialog, nullptr);
    // The instance of the wrong kind has been handed back, so it is not counted as spawned.
    EXPECT_EQ(pool.SpawnCount(), 0);
    // Compares the whole list, so a second message would fail the test too.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"UIItem is no UIPopup_Common"});

    // The instance waits, idle, for the next request.
    UIItem* cell = nullptr;
    tasks.Run(SpawnAs(&pool, "UIItem", &stage, &cell));
    // No frame is stepped before this check. The waiting instance can be handed out at once,
    // whereas the first request was given three frames to load its layout.
    EXPECT_NE(cell, nullptr);
    EXPECT_EQ(pool.SpawnCount(), 1);
    pool.Clear();
}

TEST_F(WidgetsTest, AFingerThatScrollsTheListBuysNothing) {
    const QPointF start = UpgradeButtonAfter("battle mid\n tap CharacterTab\n mark text Attack/level");
    TestWindow& window = TestWindow::Get();
    window.Press(start);
    // Six moves of 8 units carry the finger 48 upwards, which is where it is released below.
    for (int step = 1; step <= 6; ++step) window.Move(start - QPointF(0, 8 * step));
    // The test of the hold below sees a purchase within 0.3 seconds, so half a second would be
    // enough to buy if the press still counted as a hold.
    Advance(0.5);
    window.Release(start - QPointF(0, 48));
    // The button has moved up, which proves that the finger did scroll the list and the unchanged
    // level is not due to a gesture that was missed.
    EXPECT_LT(UpgradeButtonCentre().y(), start.y());
    Play("expect text Attack/level same");
}

TEST_F(WidgetsTest, AHoldEndsWithTheButtonThatGoesAway) {
    const QPointF at = UpgradeButtonAfter("battle new Gold=100000\n tap CharacterTab\n mark stat Attack");
    TestWindow& window = TestWindow::Get();
    window.Press(at);
    Advance(0.3);
    // Makes sure that the hold was buying before the panel closes, as otherwise its end could not
    // be seen.
    Play("expect stat Attack rose");
    // A grade stage closes the tab panel under the finger.
    MessageManager::SendMessage<MessageID::Event_Battle_GradeStageReady>();
    // The finger stays down while the button is gone, and it is lifted at the old place, where
    // there is no button to receive it.
    Advance(0.3);
    window.Release(at);
    Play("tap CharacterTab\n mark stat Attack\n wait 1\n expect stat Attack same");
    // The button must not be left stuck by its broken hold either: a new tap still buys.
    Play("mark text Attack/level\n tap Attack\n expect text Attack/level changed");
}

// A held button owes a repeat for every interval of game time, so a long frame is paid off in the frames after it.
TEST_F(WidgetsTest, AHeldButtonRepeatsForAllTheTimeOfALongFrame) {
    constexpr double Held = 1.6;
    // Returns the levels gained by one hold whose first frame lasts the given time. Each run
    // starts a new battle with so much gold that the price does not limit the count.
    const auto levelsBought = [this](float firstFrame) {
        const QPointF at = UpgradeButtonAfter("battle new Gold=1000000000\n tap CharacterTab");
        const int before = User().AbilityData()->GetStatLevel(Type_Stat::Attack);
        TestWindow& window = TestWindow::Get();
        window.Press(at);
        Step(firstFrame);
        // The rest of the hold makes up the same total: 0.5 and 1.1 seconds, or 1.0 and 0.6.
        Advance(Held - firstFrame);
        window.Release(at);
        return User().AbilityData()->GetStatLevel(Type_Stat::Attack) - before;
    };
    const int steady = levelsBought(Frame);
    // With at least 20 purchases, a difference of one is small. If a long first frame bought just
    // once and forgot the rest of its time, the count would fall much further behind.
    EXPECT_GE(steady, 20);
    for (const float firstFrame : {0.5f, 1.0f}) EXPECT_NEAR(levelsBought(firstFrame), steady, 1) << firstFrame;
}

}  // namespace
