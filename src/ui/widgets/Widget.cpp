#include "ui/widgets/Widget.h"

Widget::Widget() {
    setFlag(ItemHasContents);
    connect(this, &Widget::settingsChanged, this, &Widget::Redraw);
}

void Widget::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) Redraw();
}
