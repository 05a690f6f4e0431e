#include "ui/base/Items.h"

#include <QtQuick/private/qquickitem_p.h>

#include "ui/base/UIStage.h"

bool ActiveSelf(const QQuickItem* item) { return QQuickItemPrivate::get(item)->explicitVisible; }

void Place(QQuickItem* item, QQuickItem* parent) {
    item->setParent(parent);
    item->setParentItem(parent);
    if (const QQuickItem* last = parent->childItems().last(); last != item) item->stackAfter(last);
}

Vec3 StagePosition(const QQuickItem* item) {
    const QPointF centre = item->mapToItem(&UIStage::Current(), item->boundingRect().center());
    return {static_cast<float>(centre.x()), static_cast<float>(centre.y()), 0};
}
