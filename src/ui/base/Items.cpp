/*
 * Helpers for ownership, order, visibility and position in the tree of items. The undrawn marks
 * are plain pointers, so a marked item must be forgotten before it is destroyed.
 */
#include "ui/base/Items.h"

#include <QtQuick/private/qquickitem_p.h>

#include "ui/base/UIStage.h"

namespace {

/// Few: the stage's shelf of windows made ahead.
std::vector<const QQuickItem*> undrawn;

}  // namespace

void SetUndrawn(QQuickItem& item) { undrawn.push_back(&item); }

void ForgetUndrawn(QQuickItem& item) { std::erase(undrawn, &item); }

// A mark covers everything below it, so the search climbs from the item through its parents.
bool IsUndrawn(const QQuickItem& item) {
    if (undrawn.empty()) return false;
    for (const QQuickItem* at = &item; at; at = at->parentItem()) {
        if (std::ranges::find(undrawn, at) != undrawn.end()) return true;
    }
    return false;
}

bool ActiveSelf(const QQuickItem* item) { return QQuickItemPrivate::get(item)->explicitVisible; }

void Place(QQuickItem* item, QQuickItem* parent) {
    item->setParent(parent);
    item->setParentItem(parent);
    // An item that already was a child of this parent keeps its old place in the order, so it is
    // moved behind the last one.
    if (const QQuickItem* last = parent->childItems().last(); last != item) item->stackAfter(last);
}

Vec3 StagePosition(const QQuickItem* item) {
    const QPointF centre = item->mapToItem(&UIStage::Current(), item->boundingRect().center());
    return {static_cast<float>(centre.x()), static_cast<float>(centre.y()), 0};
}
