#pragma once

#include <functional>

#include <QQmlEngine>
#include <QQuickItem>

#include "ui/base/Properties.h"

/// A list or grid that flicks up and down; the skin is List.
class ScrollView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(QQuickItem, flickable)
    /// Layouts may pass it on: `contents: list.content`.
    Q_PROPERTY(QQuickItem* content MEMBER _content NOTIFY contentChanged REQUIRED)

public:
    /// A ready list without rows shows its empty state.
    enum Status { Ready, Loading, Failed };
    Q_ENUM(Status)
    UI_SETTING(Status, status, Ready)

public:
    /// The parent of the rows.
    QQuickItem* Content() const { return _content; }
    void SetStatus(Status status) { Write_status(status); }

    // These take effect once the rows have been laid out.
    /// 1 is the top, 0 the bottom.
    void SetVerticalNormalizedPosition(float position);
    /// Brings the row into view as GameUtil::MoveToPosY does, from the row's offset in the content: `height` is what
    /// the list scrolls over and `slotHeight` the room left above the row. The height is asked for once the rows have
    /// been laid out, so that a layout may bind it to the list's own size.
    void MoveToPosY(QQuickItem* row, float slotHeight, std::function<float()> height);

Q_SIGNALS:
    void contentChanged();

protected:
    void SettingChanged() {}
    void updatePolish() override;

private:
    QQuickItem* _content = nullptr;
    QPointer<QQuickItem> _wantedRow;
    float _slotHeight = 0;
    std::function<float()> _height;
    float _wantedPosition = 1;
};
