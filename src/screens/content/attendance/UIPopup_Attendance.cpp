/*
 * Shows the attendance calendar and its receive button. A refresh redraws the cells from the table
 * and the user data, while a successful check only flips today's cell. Both classes listen for the
 * same two events.
 */
#include "screens/content/attendance/UIPopup_Attendance.h"

#include "tables/Attendance.h"
#include "ui/base/Screen.h"

void UIPopup_Attendance_Day::Set(int day, int value, bool check, bool today) {
    _day->SetText(std::to_string(day));
    _value->SetText(std::to_string(value));
    ::SetActive(_check, check);
    ::SetActive(_today, today);
}

void UIPopup_Attendance_Day::UpdateTodayCheck() {
    // Only the cell still marked as today changes, so sending the event to all cells is harmless,
    // as is a repeat.
    if (!ActiveSelf(_today)) return;
    ::SetActive(_today, false);
    ::SetActive(_check, true);
}

void UIPopup_Attendance::AddMessageListener() {
    AddListener<MessageID::Event_User_AttendanceChecked>([this] {
        for (UIPopup_Attendance_Day* day : _days) day->UpdateTodayCheck();
    });
    AddListener<MessageID::Event_User_DayCountReset>(&UIPopup_Attendance::Refresh);
}

int UIPopup_Attendance::DayCount() { return Table::Attendance::CountEntities(); }

void UIPopup_Attendance::Refresh() {
    const int claimed = UserData()->LastAttendanceDay();
    const bool waiting = !UserData()->IsAttendance();
    _days = FindAll<UIPopup_Attendance_Day>(_checkObject);
    for (const Table::Attendance& row : Table::Attendance::Entities()) {
        // Days count from 1 and cells from 0, and the layout needs a cell for each row. With 3
        // days claimed and today's still waiting, days 1 to 3 are checked and day 4 is today; once
        // it is claimed, no cell is today.
        _days.at(row.day - 1)->Set(row.day, row.reward, claimed >= row.day, waiting && claimed + 1 == row.day);
    }
}

void UIPopup_Attendance_ReceiveButton::AddMessageListener() {
    AddListener<MessageID::Event_User_AttendanceChecked>(&UIPopup_Attendance_ReceiveButton::UpdateButton);
    AddListener<MessageID::Event_User_DayCountReset>(&UIPopup_Attendance_ReceiveButton::UpdateButton);
}

void UIPopup_Attendance_ReceiveButton::UpdateButton() { SetButtonInteractable(!UserData()->IsAttendance()); }
