/*
 * Plays the game through its window as a finger would: an item is looked up by path, scrolled into
 * view and pressed, and the item that received the press is compared with the one that was meant.
 * Waiting is done by stepping frames, so time limits count game time. Failed lookups, presses and
 * waits throw, while text that does not fit is only logged.
 */
#include "drive/Driver.h"

#include <vector>

#include "drive/ItemPaths.h"
#include "drive/TestWindow.h"
#include "frame/bus/MessageManager.h"
#include "player/Data_User.h"
#include "ui/base/Items.h"
#include "ui/base/UIBaseButton.h"
#include "ui/base/UIStage.h"
#include "ui/widgets/Label.h"

namespace {

/// The press was meant for `target` when it went to a part of it, or to the button that it is a part of.
bool Reaches(const QQuickItem* receiver, const QQuickItem& target) {
    // No receiver means that nothing took the press. A button also counts when the target is its
    // face or lies within it, as the face need not be the item that receives input.
    if (!receiver) return false;
    if (const auto* button = qobject_cast<const Button*>(receiver)) {
        if (button->Face() == &target || button->Face()->isAncestorOf(&target)) return true;
    }
    // A Widget inside the target that took the press counts as a different target, unless it is a
    // Slider.
    const bool takesInput = !qobject_cast<const Widget*>(receiver) || receiver->inherits("Slider");
    return receiver == &target || (target.isAncestorOf(receiver) && takesInput);
}

/// A row is pressed on its button, wherever on the row that is.
QQuickItem& PressPoint(QQuickItem& item) {
    if (!qobject_cast<UIBaseButton*>(&item)) return item;
    for (Button* button : FindAll<Button>(&item)) {
        // Buttons of a row nested inside this one are passed over, since their nearest
        // UIBaseButton is another. Without a visible button of its own, the row itself is pressed.
        if (button->isVisible() && FindAbove<UIBaseButton>(button) == &item) return *button;
    }
    return item;
}

/// Where the label can be seen: the screen, or the nearest clipping item above it.
QRectF RoomOf(const Label& label, const UIStage& stage, bool& scrolls) {
    scrolls = false;
    for (const QQuickItem* above = label.parentItem(); above && above != &stage; above = above->parentItem()) {
        if (!above->clip()) continue;
        scrolls = above->inherits("QQuickFlickable");
        return above->mapRectToItem(&stage, above->boundingRect());
    }
    return stage.boundingRect();
}

/// Text that is cut off, or that had to shrink below a readable size.
std::vector<std::string> UnfitText(const UIStage& stage) {
    constexpr qreal LeastReadable = 22;
    constexpr qreal Slack = 1;
    std::vector<std::string> unfit;
    for (const Label* label : FindAll<Label>(&stage)) {
        if (!label->isVisible() || IsUndrawn(*label) || label->Text().empty()) continue;
        const QRectF place = label->mapRectToItem(&stage, label->boundingRect());
        bool scrolls = false;
        const QRectF room = RoomOf(*label, stage, scrolls).adjusted(-Slack, -Slack, Slack, Slack);
        // A list cuts the rows at its edges, which a flick brings into view.
        if (scrolls && !room.intersects(place)) continue;
        // A row partly inside a list is not cut off, but its size is still checked. Outside lists,
        // the slack lets a label stick out by up to one unit.
        const bool cut = !scrolls && !room.contains(place);
        if (!cut && label->FittedSize() >= LeastReadable) continue;
        unfit.push_back(fmt::format("\"{}\" is {} at {}", label->PlainText().substr(0, 60),
                                    cut ? "cut off" : "too small", PathOf(label)));
    }
    return unfit;
}

}  // namespace

QQuickItem& Driver::Find(const std::string& path) {
    const auto items = FindItems(TestWindow::Get().Stage(), path);
    if (items.empty()) throw std::runtime_error(path + " is not shown");
    // With several matches the last one is taken. The reference holds only while the stage keeps
    // the item, so a repeated Press looks it up again.
    return *items.back();
}

bool Driver::IsShown(const std::string& path) {
    TestWindow::Get().Settle();
    return !FindItems(TestWindow::Get().Stage(), path).empty();
}

// For an item that is not a label, the visible texts below it are joined with spaces, so "Gold"
// and "120" give "Gold 120".
std::string Driver::TextOf(const std::string& path) {
    QQuickItem& item = Find(path);
    if (const auto* label = qobject_cast<Label*>(&item)) return label->PlainText();
    std::string text;
    for (const Label* label : FindAll<Label>(&item)) {
        if (label->isVisible() && !label->Text().empty()) text += (text.empty() ? "" : " ") + label->PlainText();
    }
    return text;
}

void Driver::Hold(const std::string& path, double seconds) { Press(path, 0.5, seconds); }

void Driver::TapAt(const std::string& path, double share) { Press(path, share, 0); }

// Probes with a real press, which may also scroll lists to bring the item into view. It throws if
// the path is not shown, so ask IsShown first.
bool Driver::IsCovered(const std::string& path) {
    TestWindow& window = TestWindow::Get();
    QQuickItem& target = PressPoint(Find(path));
    const QPointF at = Reveal(target);
    QQuickItem* receiver = window.Press(at);
    // Taking the grab away cancels the press, so that the probe does not act.
    if (receiver) receiver->ungrabMouse();
    window.Release(at);
    return !Reaches(receiver, target);
}

bool Driver::IsInView(const std::string& path) {
    TestWindow::Get().Settle();
    const QQuickItem& item = Find(path);
    for (const QQuickItem* list = item.parentItem(); list; list = list->parentItem()) {
        if (!list->inherits("QQuickFlickable")) continue;
        const QRectF box = item.mapRectToItem(list, item.boundingRect());
        // Only the vertical extent is compared, and one list that cuts the item is enough for
        // false. Unlike Reveal, this scrolls nothing.
        if (box.top() < 0 || box.bottom() > list->height()) return false;
    }
    return true;
}

void Driver::Back() {
    TestWindow::Get().Stage().PressBackKey();
    StepFrames(ReactionFrames);
}

void Driver::Until(const std::function<bool()>& done, double seconds, const std::string& what) {
    constexpr int FramesBetweenLooks = 6;
    // The condition is checked before any frame is stepped, so one that already holds costs no
    // time, and one met at the last look still succeeds.
    for (double waited = 0; !done(); waited += FramesBetweenLooks * Frame) {
        if (waited > seconds) throw std::runtime_error("waited in vain for " + what);
        StepFrames(FramesBetweenLooks);
    }
}

Data_User& Driver::User() {
    // No answer and a null answer are treated alike; a user without save data is refused as well.
    const auto user = MessageManager::Ask<MessageID::Get_UserData>().value_or(nullptr);
    if (!user || !user->SaveData()) throw std::runtime_error("no player is signed in");
    return *user;
}

void Driver::Screenshot(const std::filesystem::path& file) {
    TestWindow& window = TestWindow::Get();
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (!window.Grab().save(QString::fromStdString(file))) throw std::runtime_error("cannot write " + file.string());
    // The file's stem names the picture in the log: shots/shop.png reports as "shop".
    CheckText(file.stem());
}

void Driver::CheckText(const std::string& picture) {
    TestWindow& window = TestWindow::Get();
    window.Settle();
    for (const std::string& fault : UnfitText(window.Stage())) Log::Error(picture + ": " + fault);
}

QPointF Driver::Reveal(QQuickItem& item, double share) {
    TestWindow::Get().Settle();
    const QPointF spot(item.width() * share, item.height() / 2);
    // Works outwards from the innermost list, so each position is measured after the lists inside
    // it have moved.
    for (QQuickItem* list = item.parentItem(); list; list = list->parentItem()) {
        if (!list->inherits("QQuickFlickable")) continue;
        const QPointF inList = item.mapToItem(list, spot);
        const auto scroll = [list](const char* offset, const char* extent, qreal at, qreal size) {
            // Content smaller than the list gives a range of 0, which keeps the clamp's bounds in
            // order.
            const qreal range = std::max(0.0, list->property(extent).toReal() - size);
            if (at < 20 || at > size - 20) {
                // Puts the spot in the middle as far as the range allows. In a list 800 high with
                // 2000 of content at offset 0, a spot at 1000 gives 0 + 1000 - 400 = 600, and then
                // sits at 400.
                list->setProperty(offset, std::clamp(list->property(offset).toReal() + at - size / 2, 0.0, range));
            }
        };
        scroll("contentX", "contentWidth", inList.x(), list->width());
        scroll("contentY", "contentHeight", inList.y(), list->height());
    }
    // Mapped last, so that the point includes all the scrolling above.
    return item.mapToScene(spot);
}

void Driver::Press(const std::string& path, double share, double seconds) {
    TestWindow& window = TestWindow::Get();
    window.Settle();
    QQuickItem& target = PressPoint(Find(path));
    const QPointF at = Reveal(target, share);
    if (QQuickItem* receiver = window.Press(at); !Reaches(receiver, target)) {
        // A press that went astray is cancelled before the release, so the wrong item does not act
        // on it.
        if (receiver) receiver->ungrabMouse();
        window.Release(at);
        // As a player would, try again once the stage has changed.
        if (receiver && receiver->objectName() == "InputLock") {
            Until([receiver] { return !receiver->isVisible(); }, 5, "the next stage");
            // Starts over from the lookup, because the items and their places may have changed
            // with the stage.
            return Press(path, share, seconds);
        }
        throw std::runtime_error("the press on " + path + " went to " + PathOf(receiver));
    }
    // The finger stays down while the game runs on for this time, which is zero for a tap.
    Advance(seconds);
    window.Release(at);
    StepFrames(ReactionFrames);
}
