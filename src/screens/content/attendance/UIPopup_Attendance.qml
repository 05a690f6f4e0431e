import QtQuick
import Tireless

UIPopup_Attendance {
    id: popup

    anchors.fill: parent
    checkObject: calendar

    PopupWindow {
        titleId: Texts.AttendanceWindowTitle
        sprite: "menu_attendance"
        windowHeight: 1330

        Card {
            width: parent.width; height: 220
            color: "#3d6fd1"; shade: "#1f3570"; light: 0.35

            Rays { anchors.centerIn: treasure; width: 220 }
            Icon { id: treasure; x: 34; y: 8; width: 200; height: 200; sprite: "icon_shop_dia5" }
            Label { x: 260; y: 46; width: 640; height: 66; size: 48; color: Theme.highlight; align: Qt.AlignLeft; textId: Texts.AttendanceHeading }
            Label { x: 260; y: 118; width: 640; height: 46; size: 30; align: Qt.AlignLeft; textId: Texts.AttendanceHint }
        }
        Well {
            y: 238; width: parent.width; height: 764

            Grid {
                id: calendar
                anchors.centerIn: parent
                columns: 5
                spacing: 12

                Repeater {
                    model: popup.dayCount

                    UIPopup_Attendance_Day {
                        id: cell

                        required property int index
                        // The larger the reward, the larger the pile of diamonds.
                        readonly property int pile: Math.max(1, Math.min(6, Math.ceil(Number(amount.text) / 850)))

                        width: 170
                        height: 238
                        day: number; value: amount; check: taken; today: now

                        Card { anchors.fill: parent; color: cell.pile >= 4 ? "#7350bd" : Theme.raised; shade: Qt.darker(color, 1.7) }
                        Pill { x: 45; y: 12; width: 80; height: 44; Label { id: number; anchors.fill: parent; size: 32 } }
                        Icon { x: 18; y: 56; width: 134; height: 124; sprite: "icon_shop_dia" + cell.pile }
                        Label { id: amount; x: 10; y: 180; width: 150; height: 44; color: "#8fe3ff" }
                        RewardTakenMark { id: taken; radius: 22 }
                        Rectangle {
                            id: now
                            anchors { fill: parent; margins: -3 }
                            color: "#20ffd968"; radius: 25; antialiasing: true
                            border { width: 7; color: Theme.gold }

                            Panel {
                                x: 20; y: 10; width: 136; height: 50; radius: 25; color: Theme.gold

                                Label { anchors.fill: parent; size: 30; textId: Texts.AttendanceToday }
                            }
                        }
                    }
                }
            }
        }
        UIPopup_Attendance_ReceiveButton {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 480
            height: Theme.buttonHeight

            ActionButton { id: claim; anchors.fill: parent; color: Theme.gold; textId: interactable ? Texts.AttendanceClaim : Texts.AttendanceDone }
        }
    }
}
