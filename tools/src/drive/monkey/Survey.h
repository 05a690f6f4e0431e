#pragma once

#include <set>
#include <string>
#include <vector>

#include <QPointF>

class QQuickItem;

/// What a player could see and touch at one moment. It must not be kept over a frame.
struct Survey {
    struct Target {
        QQuickItem* item;
        /// In the window's pixels.
        QPointF at;
        /// The same for this control whenever it is shown.
        size_t identity;
        /// The same for all the controls of a grid or a list.
        size_t family;
    };

    explicit Survey(QQuickItem& stage);

    /// The controls that nothing covers.
    std::vector<Target> targets;
    /// The windows and tab pages that are shown.
    std::set<std::string> places;
    /// Whether a window is open.
    bool hasWindow = false;

    /// Whether one of the targets is the item or a part of it.
    bool CanPress(const QQuickItem& item) const;
    /// Whether a layout of that name is a window or a tab page.
    static bool IsPlace(std::string_view asset);

private:
    void Walk(QQuickItem& item, QRectF clip, size_t identity, size_t family);
};
