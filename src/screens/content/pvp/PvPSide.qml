import QtQuick
import Tireless

// One duellist on the ready screen: who it is and what it wears above its line-up.
Panel {
    id: side

    component Slot: UIPopupPvPReady_SlotButton {
        id: slot

        required property int modelData

        width: 132
        height: 132
        index: modelData
        icon: picture; empty: hole; ready: filled; passive: passiveMark

        Well {
            id: hole
            anchors.fill: parent

            Icon { anchors { fill: parent; margins: 40 } sprite: "ui_plus"; color: Theme.good; visible: !slot.other }
        }
        Panel {
            id: filled
            anchors.fill: parent
            color: Theme.raised

            Icon { id: picture; anchors { fill: parent; margins: 3 } }
        }
        Icon { id: passiveMark; x: -6; y: -6; width: 42; height: 42; sprite: "ui_star" }
    }
    component Heading: Caption { height: 38; align: Qt.AlignLeft }

    property bool other
    property alias card: portrait
    property alias name: nickname
    property alias equipment: worn

    width: parent.width
    height: 600
    shade: Theme.well
    radius: 28
    light: 0.3

    UserCard { id: portrait; x: 24; y: 22; width: 170; enabled: false }
    Label { id: nickname; x: 212; y: 22; width: 262; height: 170; size: 42; align: Qt.AlignLeft; literal: true }
    Row {
        id: worn
        anchors { right: parent.right; rightMargin: 24 }
        y: 32
        spacing: 10

        Repeater {
            model: 3

            EquipmentCell { width: 152; copies: false; enabled: false }
        }
    }
    Divider { x: 24; y: 214; width: parent.width - 48 }
    Heading { x: 28; y: 228; textId: Texts.Active }
    Heading { x: 280; y: 228; width: side.width - 308; align: Qt.AlignRight; color: Theme.highlight; textId: Texts.PvPLineUpHint; visible: !side.other }
    Row {
        objectName: "Actives"
        x: 24; y: 268
        spacing: (side.width - 48 - 5 * 132) / 4

        Repeater { model: [1, 2, 3, 4, 5]; Slot { other: side.other; popupType: Type_PvPSlot.ActiveSkill } }
    }
    Heading { x: 28; y: 410; textId: Texts.Passive }
    Row {
        objectName: "Passives"
        x: 24; y: 450
        spacing: 18

        Repeater { model: [6, 7, 8]; Slot { other: side.other; popupType: Type_PvPSlot.PassiveSkill } }
    }
    Heading { x: pets.x + 4; y: 410; textId: Texts.Pets }
    Row {
        id: pets
        x: side.width - width - 24; y: 450
        spacing: 18

        Repeater { model: [1, 2, 3]; Slot { other: side.other; popupType: Type_PvPSlot.Pet } }
    }
}
