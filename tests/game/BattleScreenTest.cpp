#include <set>

#include <QQuickWindow>

#include <fmt/format.h>

#include "battle/BattleWorld.h"
#include "battle/Field.h"
#include "battle/monster/BattleMonster.h"
#include "drive/ItemPaths.h"
#include "drive/TestWindow.h"
#include "engine/Time.h"
#include "engine/Trigger.h"
#include "frame/bus/MessageListener.h"
#include "frame/define/PopupNames.h"
#include "game/GameTest.h"
#include "game/Pictures.h"
#include "player/Data_User.h"
#include "rules/Data_News.h"
#include "rules/Item.h"
#include "tables/Costume.h"
#include "tables/Stage.h"
#include "tables/TableFixture.h"
#include "ui/base/Items.h"
#include "ui/base/Requests.h"
#include "ui/base/UIStage.h"
#include "ui/hud/bars/UIBattleHpBar.h"
#include "ui/profile/UIProfilePhoto.h"
#include "ui/widgets/Gauges.h"
#include "ui/widgets/Icon.h"
#include "view/Lens.h"
#include "view/picture/Looks.h"

namespace {

using enum MessageID;

template <MessageID ID, class... Payload>
void Send(Payload... payload) {
    MessageManager::SendMessage<ID>(payload...);
}

class BattleScreenTest : public GameTest {
protected:
    template <MessageID ID>
    const int& Count() {
        int& count = _counts.emplace_back();
        Add<MessageListener>().AddListener<ID>([&count] { ++count; });
        return count;
    }

private:
    std::deque<int> _counts;
};

TEST_F(BattleScreenTest, ABossFightLostToTheClockSwitchesAutoFightOffAndRepeatsTheStage) {
    TableFixture<Table::Stage> stages;
    stages[0].boss_time = 1000;
    EnterBattle();
    const int& offers = Count<Event_Battle_BossFightReady>();
    const int& timeOuts = Count<Event_Battle_TimeOver>();

    Play("tap BossAutoButton\n until 60 shown TimeBar");
    EXPECT_FALSE(dynamic_cast<UIBaseButton&>(Find("BossButton")).IsInteractable());
    Time::SetTimeScale(0);
    Advance(3);
    EXPECT_EQ(timeOuts, 0);
    Time::SetTimeScale(1);

    Play("until 3 shown UIPopup_Dead\n expect hidden BossAutoButton/lit\n until 3 shown BossButton/padlock");
    Play("expect hidden UIPopup_Dead\n expect hidden TimeBar\n expect text StageProgress/title has 1-1");
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(timeOuts, 1);
    Stop();
}

TEST_F(BattleScreenTest, LeavingADungeonStopsItsClockAndResetsItsCounter) {
    Play("battle mid\n tap DungeonButton\n tap Gold/enter\n until 20 text UIBattleStageDungeonInfo/amount != 0");
    Play("until 20 text UIBattleStageDungeonInfo/amount has 만\n expect hidden StageButton");
    // Nothing calls the boss here, so its button goes with the auto-fight toggle.
    Play("expect hidden BossButton\n expect hidden BossAutoButton");
    const int& timeOuts = Count<Event_Battle_TimeOver>();
    Play("tap ExitButton\n expect hidden ExitButton\n mark text TimeBar\n wait 0.7\n expect text TimeBar same");
    Play("until 10 shown UIPopup_Reward\n back\n until 10 shown StageButton\n wait 70");
    EXPECT_EQ(timeOuts, 0);
    Play("tap DungeonButton\n tap Gold/enter\n until 3 shown UIBattleStageDungeonInfo");
    Play("expect text UIBattleStageDungeonInfo/amount = 0");
}

TEST_F(BattleScreenTest, SleepGoesOnFightingAndEndsOnlyAfterOneWholeSecondEvenWhilePaused) {
    Play("battle mid");
    Send<Call_SleepMode_On>();
    Advance(1);
    const int& casts = Count<Call_BattleSkill_Action>();
    Advance(30);
    EXPECT_GT(casts, 5);

    Time::SetTimeScale(0);
    Play("hold SleepCover 0.9\n hold SleepCover 0.9\n expect covered CharacterTab");
    Play("hold SleepCover 1.05\n expect hidden SleepCover");
    EXPECT_EQ(Find("UICamera").opacity(), 1);
}

TEST_F(BattleScreenTest, TheGuideQuestBarComesBackThoughItIsTappedWhileItSlides) {
    Play("battle new Gold=100000\n wait 1\n tap GuideQuest\n hold Attack 1");
    auto& bar = dynamic_cast<UIBaseButton&>(Find("GuideQuest"));
    bar.OnClick();
    Advance(0.1);
    ASSERT_LT(bar.x(), 0);
    bar.OnClick();
    Advance(1.5);
    EXPECT_EQ(bar.x(), 0);
    EXPECT_EQ(User().GuideQuestIndex(), 1);
}

TEST_F(BattleScreenTest, SpentPointsShowAtTheTopLevelToo) {
    Play("battle capped LevelUpPoint=7\n expect text PlayerBar/points = 7");
    User().MinusItem(Type_Item::LevelUpPoint, 2);
    Send<Event_Battle_LevelStatLevelUp>(Type_Stat::Attack);
    Play("expect text PlayerBar/points = 5");
}

TEST_F(BattleScreenTest, EveryLivingMonsterHasOneBarAndNoBarArrivesLate) {
    Play("battle mid\n wait 2");
    const auto living = [] {
        const auto monsters = MessageManager::Ask<Get_Battle_Monsters>().value();
        return std::ranges::count_if(monsters, [](const auto& monster) { return IsAlive(monster.Get()); });
    };
    const auto bars = [] { return std::ssize(FindItems(TestWindow::Get().Stage(), "UIBattleMonsterHpBar")); };
    Time::SetTimeScale(0);
    StepFrames(30);
    ASSERT_GT(bars(), 1);
    EXPECT_EQ(bars(), living());
    Play("expect count UIBattlePetHpBar = 3");

    // A bar asked for just before a clear, or for a monster that dies at once, does not show.
    const auto monsters = MessageManager::Ask<Get_Battle_Monsters>().value();
    Send<Event_Battle_MonsterCreated>(monsters[0]);
    Send<Call_Battle_RemoveAllPetCreateHpBar>(Handle<BattlePet>());
    Send<Event_Battle_MonsterCreated>(monsters[1]);
    monsters[1]->ForceDead();
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        EXPECT_EQ(bars(), 0);
    }
    Play("expect hidden UIBattlePetHpBar");
}

// A long session clears the field thousands of times: its bars are made once and serve every wave.
TEST_F(BattleScreenTest, ClearedBarsServeTheNextWave) {
    Play("battle mid\n wait 2");
    Time::SetTimeScale(0);
    StepFrames(30);
    const auto made = [] {
        std::vector<UIBattleHpBar_Monster*> all;
        CollectAll(&TestWindow::Get().Stage(), all);
        return std::set<UIBattleHpBar_Monster*>(all.begin(), all.end());
    };
    const auto shown = [] { return std::ssize(FindItems(TestWindow::Get().Stage(), "UIBattleMonsterHpBar")); };
    const std::set<UIBattleHpBar_Monster*> first = made();
    const std::ptrdiff_t living = shown();
    ASSERT_GT(living, 1);

    for (int wave = 0; wave < 3; ++wave) {
        Send<Call_Battle_RemoveAllPetCreateHpBar>(Handle<BattlePet>());
        StepFrames(2);
        EXPECT_EQ(shown(), 0);
        const auto monsters = MessageManager::Ask<Get_Battle_Monsters>().value();
        for (const auto& monster : monsters) {
            if (IsAlive(monster.Get())) Send<Event_Battle_MonsterCreated>(monster);
        }
        StepFrames(2);
        EXPECT_EQ(shown(), living);
    }
    EXPECT_EQ(made(), first);
}

// Through the battle camera the boss that the hero fights stands clear above the hero and his bar, so that neither
// figure is seen in the other; also after long and uneven frames, as on a device too slow for the game.
TEST_F(BattleScreenTest, ABossAndTheHeroAreSeenApart) {
    for (const QSize size : {QSize(540, 960), QSize(1080, 2400)}) {
        TestWindow::Get().Resize(size);
        Play(R"(battle new
                until 60 hidden BossButton/padlock
                tap BossButton
                until 10 shown UIBattleBossHP
                wait 1.3 1.3
                wait 0.1
                wait 2.7 2.7
                wait 0.45 0.15
                wait 1.8 0.9
                wait 1)");
        const auto monsters = MessageManager::Ask<Get_Battle_Monsters>().value();
        ASSERT_EQ(monsters.size(), 1u);
        const BattleMonster& boss = *monsters[0];
        const Vec3 hero = BattleWorld::Current().hero->Position();
        const Vec3 bossAt = Field::PositionOf(boss);
        const float reach = boss.GetAttackRange();
        ASSERT_LE(Field::FlatSqrDistance(bossAt, hero), reach * reach) << "they have not met";

        // The lowest that the camera sees of the boss's model, at rest: the bottom of the lowest of its parts.
        const Camera& camera = *BattleWorld::Current().camera;
        const QQuickItem& bar = Find("UIBattleHpBar_Hero");
        const QSizeF field = bar.parentItem()->size();
        const SceneObject& model = boss.Object().GetComponentInChildren<Visual>()->Object();
        const Placement placed = Placement::Of(model.Position(), model.Rotation(), model.Scale());
        const Vec3 down = camera.Object().Rotation() * -Vec3::Up();
        float lowest = 0;
        for (const Sphere& part : Looks::Shipped().Find(model.GetComponent<Visual>()->Model)->boneBounds) {
            const Vec3 bottom = placed.Point(part.centre) + down * (part.radius * model.Scale().y);
            const auto seen = ProjectToScreen(camera, bottom, static_cast<float>(field.width() / field.height()));
            ASSERT_TRUE(seen);
            lowest = std::max(lowest, seen->y);
        }
        EXPECT_LT(lowest * field.height(), bar.y() - bar.height() / 2) << size.height();
    }
    TestWindow::Get().Resize({540, 960});
}

// Over an open tab the field is a strip under the player bar, with the guide quest and the stage bar along its foot. A
// verdict and the boss's banner are told within it, on top of neither; without a tab the verdict stands lower, over
// the open field.
TEST_F(BattleScreenTest, VerdictsAndTheBossBannerKeepToTheFieldAboveAnOpenTab) {
    const auto box = [this](const std::string& path) {
        QQuickItem& item = Find(path);
        return item.mapRectToScene(item.boundingRect());
    };
    const auto expectClear = [&](const QRectF& told, const std::string& what) {
        for (const std::string bar : {"PlayerBar", "GuideQuest/KeepClear", "StageProgress"}) {
            EXPECT_FALSE(told.intersects(box(bar))) << what << " over " << bar;
        }
    };
    const auto verdict = [&] { return box("UIPopup_Dead/emblem") | box("UIPopup_Dead/ribbon"); };

    Play("battle new\n open UIPopup_Dead");
    const QRectF withoutTab = verdict();
    expectClear(withoutTab, "the verdict");
    Play("until 3 hidden UIPopup_Dead\n tap CharacterTab\n open UIPopup_Dead");
    expectClear(verdict(), "the verdict");
    EXPECT_LT(verdict().top(), withoutTab.top());

    Play("until 3 hidden UIPopup_Dead\n tap BossAutoButton\n until 60 shown BossBanner/words");
    expectClear(box("BossBanner/band"), "the boss's banner");
}

// The stage's bar shrinks beside an open tab and grows back once it closes; it is then as sharp as it was at first,
// not its shrunken picture drawn larger.
TEST_F(BattleScreenTest, TheStageBarIsAsSharpAfterATabClosesAsBefore) {
    TestWindow& window = TestWindow::Get();
    // The row just inside the bar's top edge, wholly the track's and opaque, between its rounded ends; and where the
    // icons over it stand, such as the runner that marks how far the kills have come, and the glowing boss button.
    struct Row {
        QImage pixels;
        std::vector<bool> covered;
    };
    const auto trackRow = [&] {
        window.Draw();
        QQuickItem& progress = Find("StageProgress");
        const Bar& bar = *FindAll<Bar>(&progress).front();
        const QRect box = bar.mapRectToScene(bar.boundingRect()).toAlignedRect().adjusted(12, 1, -12, 0);
        Row row{window.Grab().copy(box.left(), box.top(), box.width(), 1), std::vector<bool>(box.width())};
        std::vector<QRectF> over{Find("BossButton").mapRectToScene(QRectF(-20, -20, 200, 200))};
        for (const Icon* icon : FindAll<Icon>(&progress)) over.push_back(icon->mapRectToScene(icon->boundingRect()));
        for (const QRectF& rect : over) {
            const QRect columns = rect.toAlignedRect().translated(-box.topLeft());
            for (int x = std::max(0, columns.left()); x <= std::min(box.width() - 1, columns.right()); ++x)
                row.covered[x] = true;
        }
        return row;
    };
    Play("battle new");
    const Row before = trackRow();
    Play("tap CharacterTab\n wait 0.5");
    ASSERT_LT(Find("StageProgress").scale(), 1);
    // A kill while the tab is open paints the bar at the smaller size.
    Bar& kills = *FindAll<Bar>(&Find("StageProgress")).front();
    kills.SetValue(kills.Value() > 0.5f ? 0.2f : 0.8f);
    window.Draw();
    Play("tap CharacterTab\n wait 0.5");
    ASSERT_EQ(Find("StageProgress").scale(), 1);
    const Row after = trackRow();
    ASSERT_EQ(before.pixels.size(), after.pixels.size());
    int compared = 0, largest = 0;
    for (int x = 0; x < before.pixels.width(); ++x) {
        if (before.covered[x] || after.covered[x]) continue;
        ++compared;
        largest = std::max(largest, LargestDifference(before.pixels.copy(x, 0, 1, 1), after.pixels.copy(x, 0, 1, 1)));
    }
    EXPECT_GT(compared, before.pixels.width() / 2);
    EXPECT_LE(largest, 2);
}

// The longest English captions keep clear of the rounded ends of the chosen tab's highlight.
TEST_F(BattleScreenTest, AChosenTabHoldsItsCaption) {
    constexpr qreal Rim = 8;
    language = TextManager::Language::EN;
    Play("battle new");
    for (const std::string tab : {"ArtifactTab", "GachaTab", "CharacterTab"}) {
        Play("tap " + tab);
        const auto place = [this, &tab](const std::string& path) {
            QQuickItem& item = Find(path);
            return item.mapRectToItem(&Find(tab), item.boundingRect());
        };
        const QRectF caption = place(tab + "/caption");
        const QRectF chosen = place(tab + "/chosen");
        EXPECT_GE(caption.left() - chosen.left(), Rim) << tab;
        EXPECT_GE(chosen.right() - caption.right(), Rim) << tab;
    }
}

// Beside the group button the page's slots, five active or three passive, stand at even gaps.
TEST_F(BattleScreenTest, TheSkillLoadoutLeavesNoHoles) {
    Play("battle late\n tap SkillTab");
    for (const int page : {0, 1}) {
        Play(fmt::format("tap UITap_SubButton[{}]", page));
        TestWindow::Get().Settle();
        std::vector<qreal> edges{Find("UISkill_GroupButton").mapToScene({Find("UISkill_GroupButton").width(), 0}).x()};
        for (QQuickItem* slot : FindItems(TestWindow::Get().Stage(), "UISkill_SlotButton")) {
            edges.push_back(slot->mapToScene({0, 0}).x());
            edges.push_back(slot->mapToScene({slot->width(), 0}).x());
        }
        ASSERT_EQ(edges.size(), page == 0 ? 11u : 7u);
        QQuickItem& loadout = Find("loadout");
        edges.push_back(loadout.mapToScene({loadout.width(), 0}).x());
        for (size_t i = 2; i + 1 < edges.size(); i += 2) EXPECT_NEAR(edges[i + 1] - edges[i], edges[1] - edges[0], 1);
    }
}

TEST_F(BattleScreenTest, TheLogKeepsTheLastFiveGains) {
    Play("battle new");
    Send<Event_Battle_StageOver>();
    Advance(3);
    for (int amount = 101; amount <= 108; ++amount)
        Send<Call_Battle_Log>(std::make_shared<Item>(Type_Item::Dice, 0, amount));
    // Rows pushed out together do not fade on top of each other.
    Advance(0.12);
    int leaving = 0;
    for (QQuickItem* row : FindItems(TestWindow::Get().Stage(), "UIBattleLog"))
        leaving += row->isVisible() && row->y() < -208;
    EXPECT_EQ(leaving, 1);
    Advance(0.38);
    std::map<qreal, std::string> topDown;
    for (QQuickItem* row : FindItems(TestWindow::Get().Stage(), "UIBattleLog")) {
        topDown[row->y()] = FindItems(*row, "amount").at(0)->property("text").toString().toStdString();
    }
    const std::map<qreal, std::string> wanted{{-208, "104"}, {-158, "105"}, {-108, "106"}, {-58, "107"}, {0, "108"}};
    EXPECT_EQ(topDown, wanted);
}

// However long the next stage takes to build, the cover shows from the first frame that it is coming, and goes with it.
TEST_F(BattleScreenTest, AStageOnItsWayShowsThatItIsComing) {
    Play("battle mid\n tap AdventureButton\n tap UIModeEnterButton\n expect shown stageLoading");
    Play("wait 3\n expect hidden stageLoading");
}

// Once the cover has closed over a stage that is being left, nothing that told of that stage is seen above it.
TEST_F(BattleScreenTest, TheCoverHidesTheStageThatIsLeft) {
    Play("battle mid\n tap AdventureButton\n tap UIModeEnterButton\n wait 0.5");
    ASSERT_TRUE(IsShown("stageLoading"));
    const QQuickItem& progress = Find("StageProgress");
    ASSERT_TRUE(progress.isVisible());
    const QImage picture = TestWindow::Get().Grab();
    const QRectF box = progress.mapRectToScene(progress.boundingRect());
    const qreal scale = picture.width() / progress.window()->width();
    const QImage seen = picture.copy(QRectF(box.topLeft() * scale, box.size() * scale).toRect());
    QImage cover(seen.size(), seen.format());
    cover.fill(QColor("#0c0f18"));
    EXPECT_LE(LargestDifference(seen, cover), 2);
}

// On a device that takes seconds over each frame, a duel's clock neither runs down behind the cover nor takes the
// fight to its end in a few leaps: the player sees it played out, slowed down.
TEST_F(BattleScreenTest, ADuelOnASlowDeviceIsSlowedDownRatherThanSkipped) {
    constexpr float SlowFrame = 2;
    // The least number of pictures that a second of the fight is shown in, however slow the device.
    constexpr double FramesPerFightSecond = 3;
    Play("battle late\n tap PvPButton\n wait 1\n tap UIpopupPvP_OtherSlot[0]\n tap UIPopupPvPReady_BattleButton");
    double readied = 0, begun = 0;
    auto& times = Add<MessageListener>();
    times.AddListener<Event_Battle_Ready>([&readied] { readied = Time::Now(); });
    times.AddListener<Event_PvPBattle_Start>([&begun] { begun = Time::Now(); });
    const int& results = Count<Event_PvPBattle_Result>();
    int frames = 0;
    for (; results == 0 && frames < 1000; ++frames) {
        Step(SlowFrame);
        if (begun == 0) frames = 0;
    }
    ASSERT_EQ(results, 1);
    EXPECT_LT(begun - readied, 2 * SlowFrame) << "the clock ran while the stage was built";
    EXPECT_GE(frames, 2);
    EXPECT_GE(frames, FramesPerFightSecond * (Time::Now() - begun)) << Time::Now() - begun << " s of fight";
}

// Frame by frame, while a burst of gains slides in, no row is seen over another.
TEST_F(BattleScreenTest, GainsSlideInWithoutCovering) {
    Play("battle new");
    Send<Event_Battle_StageOver>();
    Advance(3);
    for (int burst = 0; burst < 3; ++burst) {
        for (int amount = 1; amount <= 1 + burst; ++amount)
            Send<Call_Battle_Log>(std::make_shared<Item>(Type_Item::Dice, 0, amount));
        for (int frame = 0; frame < 20; ++frame) {
            Step();
            TestWindow::Get().Settle();
            std::vector<QRectF> seen;
            for (QQuickItem* row : FindItems(TestWindow::Get().Stage(), "UIBattleLog")) {
                if (row->opacity() < 0.05) continue;
                const QRectF place = row->mapRectToScene(row->boundingRect());
                for (const QRectF& other : seen) EXPECT_FALSE(place.intersects(other)) << burst << " " << frame;
                seen.push_back(place);
            }
        }
    }
}

TEST_F(BattleScreenTest, APhotoShowsItsLatestRequestAndSkipsWhatIsNoCostume) {
    Play("battle new");
    const auto& head = *Table::Costume::FindEntity(
        [](const Table::Costume& row) { return row.type == static_cast<int>(Type_Costume::Head); });
    auto& photo = dynamic_cast<UIProfilePhoto&>(Find("PlayerBar/ProfilePhoto"));
    const auto shownHead = [this] {
        StepFrames(3);
        return dynamic_cast<Icon&>(Find("PlayerBar/headLayer")).Sprite();
    };

    photo.Set(std::to_string(head.Index));
    photo.Set(std::string());
    EXPECT_EQ(shownHead(), "profile_costume_head");
    photo.Set("x#-1##99999999999#" + std::to_string(head.Index) + "#5000");
    EXPECT_EQ(shownHead(), head.profile);
}

TEST_F(BattleScreenTest, TheNewsShowsOnlyItsLatestAnswerWithLocalDays) {
    Play("news First Hello\n battle\n tap NewsButton\n expect count UIPopupNewsItem = 1\n back");
    Play("news Second Hello\n tap NewsButton\n expect count UIPopupNewsItem = 2");

    const auto news = [](int rows) {
        auto list = std::make_shared<Data_News>();
        while (rows-- > 0) list->Add(DateTime::TryParse("2025/03/10 15:00:00").value(), "<size=+9>", "Body");
        return list;
    };
    Send<Event_PlayFab_News>(news(5));
    StepFrames(2);
    Send<Event_PlayFab_News>(news(1));
    Play("wait 0.5\n expect count UIPopupNewsItem = 1\n expect text UIPopupNewsItem = \"<size=+9> 2025/03/11 Body\"");
}

TEST_F(BattleScreenTest, AReopenedRewardWindowShowsOnlyItsOwnCells) {
    const auto gold = [](int kinds) {
        SharedList<Item> items;
        while (kinds-- > 0) items.push_back(std::make_shared<Item>(Type_Item::Gold, 0, 100 + kinds));
        return items;
    };
    Play("battle");
    OpenPopup(PopupName::UIPopup_Reward, gold(1));
    Play("wait 0.5\n back\n expect hidden UIPopup_Reward");
    // Its cells arrive over the next frames; the window goes and comes back before they do.
    OpenPopup(PopupName::UIPopup_Reward, gold(10));
    StepFrames(2);
    ClosePopup(PopupName::UIPopup_Reward);
    OpenPopup(PopupName::UIPopup_Reward, gold(2));
    Play("wait 1\n expect count UIPopup_Reward/UIItem = 2");
}

TEST_F(BattleScreenTest, TheStoreWindowsRecordTheReviewAndPauseForTheUpdate) {
    Play("battle\n open UIPopup_Review\n tap UIPopupReview_Button\n expect hidden UIPopup_Review");
    EXPECT_TRUE(User().IsGameReview());

    const int& saves = Count<Call_Playfab_Save_Update>();
    Play("open UIPopup_Update\n tap UIPopupUpdate_NextUpdate\n expect hidden UIPopup_Update");
    EXPECT_EQ(saves, 0);
    Play("open UIPopup_Update\n tap UIPopupUpdate_SaveAndUpdate");
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(Time::TimeScale(), 0);
}

}  // namespace
