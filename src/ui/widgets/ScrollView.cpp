#include "ui/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "ui/base/Items.h"

void ScrollView::SetVerticalNormalizedPosition(float position) {
    _wantedRow = nullptr;
    _wantedPosition = position;
    polish();
}

void ScrollView::ScrollTo(QQuickItem* row) {
    _wantedRow = row;
    polish();
}

void ScrollView::updatePolish() {
    // Innermost first, so that the heights are settled before they are added up.
    const auto items = FindAll<QQuickItem>(_flickable);
    for (auto item = items.rbegin(); item != items.rend(); ++item) (*item)->ensurePolished();

    const qreal range = std::max(0.0, _flickable->property("contentHeight").toReal() - _flickable->height());
    qreal y = range * (1 - _wantedPosition);
    if (_wantedRow) {
        // As near the middle as whole rows above it allow, so that the list does not begin with a row cut in two.
        qreal spacing = 0;
        for (const char* name : {"rowSpacing", "spacing"}) {
            if (const QVariant value = _wantedRow->parentItem()->property(name); value.isValid()) {
                spacing = value.toReal();
                break;
            }
        }
        const qreal rowHeight = _wantedRow->height(), pitch = rowHeight + spacing;
        const qreal rowsAbove = pitch > 0 ? std::floor(std::max(0.0, height() - rowHeight) / 2 / pitch) : 0;
        y = _wantedRow->mapToItem(_content->parentItem(), QPointF()).y() - rowsAbove * pitch;
    }
    _flickable->setProperty("contentY", std::clamp(y, 0.0, range));
}
