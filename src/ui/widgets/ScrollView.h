#pragma once

#include <QQmlEngine>
#include <QQuickItem>

#include "ui/base/Properties.h"

/// A list or grid that flicks up and down; the skin is List.
class ScrollView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(QQuickItem, flickable)
    UI_WIDGET(QQuickItem, content)
    Q_PROPERTY(Status status MEMBER _status NOTIFY settingsChanged)

public:
    /// A ready list without rows shows its empty state.
    enum Status { Ready, Loading, Failed };
    Q_ENUM(Status)

    /// The parent of the rows.
    QQuickItem* Content() const { return _content; }
    void SetStatus(Status status);

    // These take effect once the rows have been laid out.
    /// 1 is the top, 0 the bottom.
    void SetVerticalNormalizedPosition(float position);
    /// Brings the row to the middle, as far as the ends allow.
    void ScrollTo(QQuickItem* row);

Q_SIGNALS:
    void settingsChanged();

protected:
    void updatePolish() override;

private:
    Status _status = Ready;
    QPointer<QQuickItem> _wantedRow;
    float _wantedPosition = 1;
};
