#pragma once

#include <vector>

#include "ui/base/UIBaseButton.h"
#include "ui/widgets/Label.h"

/// One day of the attendance calendar.
class UIPopup_Attendance_Day : public UIComponent {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, day)
    UI_WIDGET(Label, value)
    UI_WIDGET(QQuickItem, check)
    UI_WIDGET(QQuickItem, today)

public:
    void Set(int day, int value, bool check, bool today);
    /// Today's cell turns into a received one.
    void UpdateTodayCheck();
};

class UIPopup_Attendance : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT
    /// For the layout: the rows of the attendance table.
    Q_PROPERTY(int dayCount READ DayCount CONSTANT)
    /// Holds the day cells, in day order.
    UI_WIDGET(QQuickItem, checkObject)

protected:
    void AddMessageListener() override;
    void OnEnable() override { Refresh(); }

private:
    static int DayCount();
    void Refresh();

    std::vector<UIPopup_Attendance_Day*> _days;
};

class UIPopup_Attendance_ReceiveButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

public:
    void UpdateButton();

protected:
    void AddMessageListener() override;
    void OnEnable() override { UpdateButton(); }
    void OnClickImpl() override { SendMessage<MessageID::Call_User_Attendance>(); }
};
