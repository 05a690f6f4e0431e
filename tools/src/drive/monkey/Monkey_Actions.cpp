/*
 * Holds the moves that the monkey can make. Act draws one by weight, lets the game run for a
 * moment and starts it again if it has quit. Touch is by far the most frequent: it presses first
 * and then goes on as a tap, a drag or a hold, partly by what took the press, and each of these
 * ways ends with the finger released. Absences and day changes move the fake clock instead of
 * running frames.
 */
#include "backend/service/EmbeddedBackend.h"
#include "backend/service/storage/Store.h"
#include "backend/support/TestPlayer.h"
#include "drive/Driver.h"
#include "drive/ItemPaths.h"
#include "drive/TestWindow.h"
#include "drive/monkey/Monkey.h"
#include "drive/monkey/Watcher.h"
#include "frame/define/GameDefine.h"
#include "ui/base/Items.h"
#include "ui/base/UIStage.h"

namespace {

/// The frames of a slow phone, with which long waits cost less.
constexpr float LongFrame = 0.1f;

constexpr std::array Texts{"용사",    "Brave7",          "GIFT",        "안녕하세요", " ",
                           "a|b|c",   "<color=#ff0000>", "<img src=x>", "{0}{1}",     "%s%n",
                           "'; --\"", "😀😀😀😀😀",      "ㄱㄴㄷ",      "-999999",    "\\n\t\u202e"};

/// Qt moves lists on its own clock, which stands still here: put each where it would come to rest.
void StopLists() {
    for (QQuickItem* list : FindAll<QQuickItem>(&TestWindow::Get().Stage())) {
        if (!list->inherits("QQuickFlickable")) continue;
        // With 1000 pixels of content in a list 400 high the range is 0 to 600, so a position of
        // 750 becomes 600 and -50 becomes 0. Content shorter than the list rests at 0.
        const qreal range = std::max(0.0, list->property("contentHeight").toReal() - list->height());
        list->setProperty("contentY", std::clamp(list->property("contentY").toReal(), 0.0, range));
    }
}

}  // namespace

void Monkey::Act() {
    struct Action {
        int perThousand;
        void (Monkey::*perform)();
    };
    // The shares must add up to 1000: the walk below has no other end, and would run past the
    // table if they fell short.
    static constexpr Action Actions[] = {
        {928, &Monkey::Touch},        {35, &Monkey::Back},     {20, &Monkey::Wait},    {8, &Monkey::LeaveAndReturn},
        {5, &Monkey::HearFromOthers}, {3, &Monkey::ChangeDay}, {1, &Monkey::Relaunch},
    };
    // A roll of 940 leaves 12 after Touch's 928 and goes below zero at Back's 35, so Back is
    // performed.
    int roll = Below(1000);
    const Action* action = Actions;
    while ((roll -= action->perThousand) >= 0) ++action;
    (this->*action->perform)();

    // Often the next action comes before the game has finished reacting to this one.
    _driver.Advance(OneIn(2) ? 0 : 0.2, LongFrame);
    _driver.StepFrames(Below(3));
    if (_drawing) TestWindow::Get().Draw();
    if (_driver.device.system.quit) Relaunch();
}

QPointF Monkey::Anywhere() {
    const QQuickWindow& window = TestWindow::Get().Window();
    // Drawn in a statement of its own, since C++ does not fix the order in which arguments are
    // evaluated, and the same seed must give the same point.
    const int x = Below(window.width());
    return QPointF(x, Below(window.height()));
}

void Monkey::Touch() {
    TestWindow& window = TestWindow::Get();
    const Survey survey = Look();
    // An empty survey must not reach Choose. A press at a random point sets no _pressed, so no
    // control is credited for what it uncovers.
    const QPointF at = survey.targets.empty() || OneIn(20) ? Anywhere() : Choose(survey).at;
    const QQuickItem* receiver = window.Press(at);
    // Asked right after the press, before further frames or the release can change what is on the
    // screen.
    const bool field = receiver && receiver->inherits("QQuickTextInput");
    const bool list = receiver && receiver->inherits("QQuickFlickable");
    Note("press " + PathOf(receiver));

    // OneIn(1) is always true, so a press on a list always becomes a drag; on anything else one in
    // twelve does.
    if (OneIn(list ? 1 : 12)) return Drag(at);
    if (OneIn(12)) return Hold(at);
    _driver.StepFrames(Below(2));
    window.Release(at);
    if (field) return Type();
    if (!OneIn(15)) return;
    Note("and again");
    // The second press follows after one frame or none, and goes to whatever lies at that point by
    // then.
    _driver.StepFrames(Below(2));
    window.Press(at);
    window.Release(at);
}

void Monkey::Hold(QPointF at) {
    const double seconds = 1.6 * _random.NextFloat();
    Note(fmt::format("hold it for {:.1f} s", seconds));
    _driver.Advance(seconds, LongFrame);
    // Here the back key or the loss of focus comes while the finger is still down.
    if (OneIn(6)) {
        OneIn(2) ? Back() : LeaveAndReturn();
        _driver.Advance(0.3, LongFrame);
    }
    TestWindow::Get().Release(at);
}

void Monkey::Drag(QPointF from) {
    constexpr int Moves = 5;
    const QPointF to = Anywhere();
    Note(fmt::format("drag it to {}, {}", to.x(), to.y()));
    // Moves in five equal parts, so from 100 to 200 it passes 120, 140, 160 and 180. About half of
    // the moves are followed by a frame, and the others reach the game together.
    for (int move = 1; move <= Moves; ++move) {
        TestWindow::Get().Move(from + (to - from) * move / Moves);
        if (OneIn(2)) _driver.Step();
    }
    TestWindow::Get().Release(to);
    StopLists();
}

void Monkey::Type() {
    TestWindow& window = TestWindow::Get();
    // The press may have left nothing focused, and then there is nowhere to type.
    if (!window.Window().contentItem()->scopedFocusItem()) return;
    // One text in eight is repeated 50 times, to try lengths that a field may not expect: GIFT
    // becomes 200 characters. The trail keeps only the first 20.
    const QString text = QString(Texts[Below(Texts.size())]).repeated(OneIn(8) ? 50 : 1);
    Note("type " + text.left(20).toStdString());
    window.Type(text);
    if (!OneIn(3)) window.PressEnter();
}

void Monkey::Back() {
    Note("back");
    TestWindow::Get().Stage().PressBackKey();
}

void Monkey::Wait() {
    const int seconds = 1 + Below(OneIn(8) ? 60 : 6);
    Note(fmt::format("wait {} s", seconds));
    _driver.Advance(seconds, LongFrame);
}

void Monkey::LeaveAndReturn() {
    const int seconds = Below(OneIn(2) ? 10 : 7200);
    Note(fmt::format("leave for {} s", seconds));
    _driver.SetFocus(false);
    // A desktop window plays on without the focus.
    _driver.StepFrames(Below(3));
    // Only the clock moves, so the game meets the whole absence as one jump when the focus
    // returns.
    _driver.device.clock.elapsedSeconds += seconds;
    _driver.SetFocus(true);
}

// Comes back shortly before a midnight, so that the day also changes in the middle of play.
void Monkey::ChangeDay() {
    constexpr int64_t Day = 24 * 3600;
    FakeClock& clock = _driver.device.clock;
    // With the offset added, the midnight aimed at is the local one, otherwise that of UTC.
    const int64_t now = clock.UtcNow().UnixMilliseconds() / 1000 + (OneIn(2) ? clock.utcOffsetSeconds : 0);
    const int64_t skippedDays = OneIn(4) ? Below(9) : 0;
    // At 23:00 with no skipped days and a draw of 3 this is 86400 - 82800 - 3 = 3597 seconds,
    // which ends 3 seconds before midnight. If midnight is already nearer than the draw, the
    // result would be negative, and the clock must not go back.
    const int64_t seconds = std::max<int64_t>(0, (1 + skippedDays) * Day - now % Day - Below(5));
    Note(fmt::format("leave for {} s, until midnight", seconds));
    _driver.SetFocus(false);
    clock.elapsedSeconds += static_cast<double>(seconds);
    _driver.SetFocus(true);
}

void Monkey::HearFromOthers() {
    if (_watcher->mode == Type_Stage::None) return;
    const std::string text = Texts[Below(Texts.size())];
    Note("get a chat line and a gift: " + text);
    backend::TestPlayer other(_driver.Backend().Connect());
    // Only three names are used, so the same players come back; the digit after "other" also ends
    // the name shown in the chat.
    const std::string who = "other" + std::to_string(Below(3));
    other.SignIn(who);
    other.JoinChat();
    other.SpeakAs("[#9] 손님" + who.substr(5) + "||" + text);
    try {
        const int type = Below(ToIndex(Type_Item::Max));
        _driver.Backend().GetOperator().SendMail(GameDefine::SaveKey_Save(),
                                                 {.title = text, .type = type, .amount = 1 + Below(3000), .days = 7});
    } catch (const backend::Refusal&) {
        // The mailbox is full, or the account has just been deleted.
    }
}
