#include "ui/widgets/ScrollView.h"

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
        y = _wantedRow->mapToItem(_content->parentItem(), _wantedRow->boundingRect().center()).y() - height() / 2;
    }
    _flickable->setProperty("contentY", std::clamp(y, 0.0, range));
}
