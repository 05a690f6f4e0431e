/*
 * Finds what a finger could press on the screen at this moment, in one walk through the tree of
 * items. An item that takes presses first removes the targets it covers and then becomes one
 * itself, unless it only blocks. The clip, identity and family are handed down from parent to
 * child, while targets, places and hasWindow gather over the whole walk.
 */
#include "drive/monkey/Survey.h"

#include <QHash>

#include "frame/define/PopupNames.h"
#include "ui/base/UIBase.h"
#include "ui/popup/UIPopup_Common.h"
#include "ui/widgets/Widgets.h"

namespace {

/// Without the number that QML appends, which depends on the order of loading.
size_t TypeOf(const QQuickItem& item) {
    // Button_QMLTYPE_12 becomes Button. A name without the suffix is kept whole, since substr then
    // runs to the end.
    const std::string_view name = item.metaObject()->className();
    return std::hash<std::string_view>()(name.substr(0, name.find("_QML")));
}

}  // namespace

Survey::Survey(QQuickItem& stage) { Walk(stage, stage.mapRectToScene(stage.boundingRect()), 0, 0); }

bool Survey::CanPress(const QQuickItem& item) const {
    // A container counts as pressable as soon as one target lies anywhere inside it.
    return std::ranges::any_of(
        targets, [&](const Target& target) { return target.item == &item || item.isAncestorOf(target.item); });
}

bool Survey::IsPlace(std::string_view asset) {
    return asset == PopupName::UIPopup || asset.starts_with("UIPopup_") || asset.starts_with("TapUI");
}

// From back to front, so that each item that takes presses drops the earlier ones that it covers.
void Survey::Walk(QQuickItem& item, QRectF clip, size_t identity, size_t family) {
    const bool dialog = qobject_cast<UIPopup_Common*>(&item);
    const std::string name = dialog ? PopupName::UIPopup : item.objectName().toStdString();
    if (IsPlace(name)) {
        places.insert(name);
        // Starting afresh from the name keeps the identities in a window the same wherever it
        // hangs in the tree.
        identity = family = std::hash<std::string>()(name);
    }
    hasWindow = hasWindow || dialog || qobject_cast<UIBasePopup*>(&item);
    // The clip is passed by value, so it narrows for this item's children and not for its
    // siblings.
    if (item.clip()) clip &= item.mapRectToScene(item.boundingRect());

    if (item.acceptedMouseButtons() & Qt::LeftButton) {
        const QRectF area = item.mapRectToScene(item.boundingRect()) & clip;
        // A plate that does not block lets presses through to what lies beneath.
        const auto* panel = qobject_cast<Panel*>(&item);
        if (!panel || panel->property("blocks").toBool()) {
            // Only the centre counts, because that is where a target is pressed: one that is
            // partly covered stays while its centre is free.
            std::erase_if(targets, [&](const Target& behind) { return area.contains(behind.at); });
        }
        const bool onlyBlocks = qobject_cast<Blocker*>(&item) || panel;
        if (!onlyBlocks && !area.isEmpty()) targets.push_back({&item, area.center(), identity, family});
    }

    QList<QQuickItem*> children = item.childItems();
    // The sort is stable, so children of equal z keep their order, in which Qt Quick stacks them.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (int index = 0; index < children.size(); ++index) {
        QQuickItem& child = *children[index];
        if (!child.isVisible() || !child.isEnabled()) continue;
        const size_t type = TypeOf(child);
        // Only the identity takes in the index. Fifty cells of one type under one parent thus have
        // fifty identities but a single family. Hidden siblings are counted too, so hiding one
        // does not rename the others.
        Walk(child, clip, qHashMulti(identity, type, index), qHashMulti(family, type));
    }
}
