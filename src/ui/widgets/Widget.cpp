#include "ui/widgets/Widget.h"

#include <unordered_map>

#include <QPointer>
#include <QQuickWindow>

namespace {

/// Room round a widget for what it draws beyond its bounds: outlines, glows, text that does not fit.
constexpr qreal Reach = 48;

/// The clipping ancestor that hides the whole of `item`, or null.
QQuickItem* HiddenBy(const QQuickItem& item) {
    const QRectF area = item.boundingRect().adjusted(-Reach, -Reach, Reach, Reach);
    for (QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
        if (!above->clip()) continue;
        const QRectF shown = item.mapRectToItem(above, area);
        // An ancestor scaled to nothing, as a window that is about to scale in, hides nothing for good.
        if (!shown.isEmpty() && !shown.intersects(above->clipRect())) return above;
    }
    return nullptr;
}

}  // namespace

/// The widgets of one window that wait to come into view. A widget comes into view when it, an item between it and
/// the ancestor that clips it, or that ancestor moves or changes size, as the rows of a list do when it scrolls. It
/// belongs to the window.
class WidgetsOutOfView : public QObject {
public:
    static constexpr const char* Name = "WidgetsOutOfView";

    static WidgetsOutOfView& Of(QQuickWindow& window) {
        if (auto* found = window.findChild<QObject*>(Name, Qt::FindDirectChildrenOnly)) {
            return *static_cast<WidgetsOutOfView*>(found);
        }
        return *new WidgetsOutOfView(window);
    }

    void Add(Widget& widget, QQuickItem& clip) {
        if (std::exchange(widget._waiting, true)) return;
        for (QQuickItem* above = widget.parentItem(); above; above = above->parentItem()) {
            Watch(*above).emplace_back(&widget);
            if (above == &clip) break;
        }
    }

private:
    explicit WidgetsOutOfView(QQuickWindow& window) : QObject(&window) { setObjectName(Name); }

    std::vector<QPointer<Widget>>& Watch(QQuickItem& item) {
        const auto [place, added] = _below.try_emplace(&item);
        if (added) {
            QQuickItem* key = &item;
            const auto moved = [this, key] { Moved(key); };
            for (auto signal : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                                &QQuickItem::heightChanged}) {
                connect(&item, signal, this, moved);
            }
            // Moved to another parent, the widgets below it have other ancestors to watch.
            connect(&item, &QQuickItem::parentChanged, this, [this, key] { Moved(key, true); });
            connect(&item, &QObject::destroyed, this, [this, key] { _below.erase(key); });
        }
        return place->second;
    }

    void Moved(QQuickItem* item, bool reparented = false) {
        const auto found = _below.find(item);
        if (found == _below.end()) return;
        std::erase_if(found->second, [reparented](const QPointer<Widget>& widget) {
            if (!widget || !widget->_waiting) return true;
            if (!reparented && HiddenBy(*widget)) return false;
            widget->_waiting = false;
            widget->update();
            return true;
        });
    }

    /// Each item that a waiting widget lies in, with the widgets in it.
    std::unordered_map<QQuickItem*, std::vector<QPointer<Widget>>> _below;
};

void Widget::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // Made here, on the window's own thread, because painting may run on another.
    if (change == ItemSceneChange && data.window) WidgetsOutOfView::Of(*data.window);
    if (change == ItemParentHasChanged && std::exchange(_waiting, false)) update();
}

void Widget::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) {
        SettingChanged();
    } else if (_waiting && now != before) {
        update();
    }
}

bool Widget::OutOfView() {
    QQuickItem* clip = window() ? HiddenBy(*this) : nullptr;
    if (!clip) {
        _waiting = false;
        return false;
    }
    WidgetsOutOfView::Of(*window()).Add(*this, *clip);
    return true;
}
