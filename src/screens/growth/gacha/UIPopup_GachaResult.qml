import QtQuick
import Tireless

UIPopup_GachaResult {
    id: popup

    readonly property bool rare: bestGrade >= Type_EquipmentGrade.Epic
    readonly property color mood: bestGrade >= Type_EquipmentGrade.Legend ? "#ffb63c" : rare ? "#b06bff" : "#5a8dee"

    anchors.fill: parent
    items: cells; okButton: ok
    oneButton: one; tenButton: ten; thirtyButton: thirty; thirtyCButton: repeat

    Blocker { anchors.fill: parent }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#090b18" }
            GradientStop { position: 0.42; color: Qt.darker(popup.mood, 3.6) }
            GradientStop { position: 1; color: "#090b18" }
        }
    }
    // The title keeps to the top and the buttons to the bottom; on a taller screen the cells sit in the middle between.
    Item {
        anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; topMargin: 60; bottomMargin: 60 }
        width: 1000

        Rays { anchors.centerIn: cells; width: 1900; color: popup.mood; opacity: popup.rare ? 0.75 : 0.3 }
        Label { y: 10; width: parent.width; height: 96; size: 72; color: Theme.highlight; textId: Texts.GachaResult }
        Cost { anchors.horizontalCenter: parent.horizontalCenter; y: 116; width: 340; height: 60; autoView: true; autoViewItemType: Type_Item.Diamond }
        Item {
            id: cells

            // The fewer there are, the larger they are shown.
            readonly property bool few: popup.count <= 10
            readonly property int pitch: 196

            x: parent.width / 2
            y: 810 + (parent.height - 1800) / 2
            scale: popup.count === 1 ? 2.4 : few ? 1.25 : 1

            Repeater {
                model: popup.cellCount

                GachaCell {
                    required property int index
                    // Ten stand in rows of three, four and three; more in rows of five.
                    readonly property int row: !cells.few ? Math.floor(index / 5) : index < 3 ? 0 : index < 7 ? 1 : 2
                    readonly property real across: !cells.few ? index % 5 - 2 : index - [1, 4.5, 8][row]
                    readonly property real down: row - (cells.few ? 1 : 2.5)
                    readonly property real spread: popup.count === 1 ? 0 : cells.pitch

                    x: across * spread - width / 2
                    y: down * spread - height / 2
                    visible: false
                }
            }
        }
        Row {
            y: parent.height - 330
            spacing: 14

            GachaButton { id: one; width: 324; color: Theme.blue; textId: Texts.GachaOne }
            GachaButton { id: ten; width: 324; color: Theme.blue; textId: Texts.GachaTen }
            GachaButton { id: thirty; width: 324; textId: Texts.GachaThirty }
        }
        UIGacha_Button {
            id: repeat
            x: 507; y: parent.height - 174; width: 493; height: 124
            checkMark: running

            ActionButton {
                anchors.fill: parent
                color: Theme.purple; textId: running.visible ? Texts.GachaStop : Texts.GachaRepeat; label.anchors.leftMargin: 100

                Well {
                    x: 28; y: 24; width: 66; height: 66; radius: 14

                    Icon { id: running; anchors { fill: parent; margins: 6 } sprite: "ui_check"; color: Theme.good; visible: false }
                }
            }
        }
        UIPopup_CloseButton {
            id: ok
            y: parent.height - 174; width: 493; height: 124

            ActionButton { anchors.fill: parent; color: Theme.green; textId: Texts.ButtonOk }
        }
    }
}
