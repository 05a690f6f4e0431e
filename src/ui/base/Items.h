#pragma once

#include <string>
#include <vector>

#include <QColor>
#include <QQuickItem>

#include "engine/Geometry.h"

// Working with the tree of items.

/// Shows or hides an item, waking or disabling the components below it. Does nothing for null.
void SetActive(QQuickItem* item, bool active);
/// Whether the item itself is switched on, whatever its ancestors are. isVisible() is "active in the hierarchy".
bool ActiveSelf(const QQuickItem* item);
/// Makes `item` the last child of `parent`, which then owns it.
void Place(QQuickItem* item, QQuickItem* parent);
/// Marks an item whose children are laid out and painted as if shown, but never drawn, as a window made ahead waits.
/// Call it on the application's thread.
void SetUndrawn(QQuickItem& item);
void ForgetUndrawn(QQuickItem& item);
/// Whether the item stands on a marked item, or is one. Safe on the render thread while it synchronises.
bool IsUndrawn(const QQuickItem& item);
/// The item's centre in the stage's layout pixels, as interface effects take it.
Vec3 StagePosition(const QQuickItem* item);

template <class T>
void CollectAll(const QQuickItem* root, std::vector<T*>& found) {
    for (QQuickItem* child : root->childItems()) {
        if (T* match = qobject_cast<T*>(child)) found.push_back(match);
        CollectAll(child, found);
    }
}

/// Every T below `root`, hidden ones too, in layout order. This is how a component gets its arrays of cells.
template <class T>
std::vector<T*> FindAll(const QQuickItem* root) {
    std::vector<T*> found;
    CollectAll(root, found);
    return found;
}

/// The nearest T above `item`, or null.
template <class T>
T* FindAbove(const QQuickItem* item) {
    for (QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
        if (T* match = qobject_cast<T*>(above)) return match;
    }
    return nullptr;
}

inline QColor ToQColor(Color color) { return QColor::fromRgbF(color.r, color.g, color.b, color.a); }
