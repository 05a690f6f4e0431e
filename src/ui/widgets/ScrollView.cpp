/*
 * Turns the latest wanted position or row into the flickable's contentY, at polish time, when the
 * rows have their heights.
 */
#include "ui/widgets/ScrollView.h"

#include <algorithm>

#include "frame/GameUtil.h"
#include "ui/base/Items.h"

void ScrollView::SetVerticalNormalizedPosition(float position) {
    _wantedRow = nullptr;
    _wantedPosition = position;
    polish();
}

void ScrollView::MoveToPosY(QQuickItem* row, float slotHeight, std::function<float()> height) {
    _wantedRow = row;
    _slotHeight = slotHeight;
    _height = std::move(height);
    polish();
}

void ScrollView::updatePolish() {
    // Innermost first, so that the heights are settled before they are added up.
    const auto items = FindAll<QQuickItem>(_flickable);
    for (auto item = items.rbegin(); item != items.rend(); ++item) (*item)->ensurePolished();

    float position = _wantedPosition;
    if (_wantedRow) {
        const auto y = static_cast<float>(_wantedRow->mapToItem(_content, QPointF()).y());
        position = GameUtil::MoveToPosY(y, _slotHeight, _height());
    }
    // Content 1000 high in a view of 400 has a range of 600: position 1 gives contentY 0, and 0.25
    // gives 450. Content that fits stays at 0.
    const qreal range = std::max(0.0, _flickable->property("contentHeight").toReal() - _flickable->height());
    _flickable->setProperty("contentY", range * (1 - position));
}
