import QtQuick
import Tireless

UIPopup_PetStat {
    property alias sprite: picture.sprite

    height: 62
    statName: nameText; statSlider: share; statOverSlider: excess; curValue: now; nextValue: next; arrow: pointer

    Icon { id: picture; y: 3; width: 56; height: 56 }
    Label { id: nameText; x: 68; width: 230; height: parent.height; size: 32; align: Qt.AlignLeft }
    Bar { id: share; anchors { fill: parent; margins: 8; leftMargin: 304; rightMargin: next.visible ? 200 : 0 } color: Theme.blue }
    Bar { id: excess; anchors.fill: share; color: Theme.purple; track: "transparent" }
    Label { id: now; anchors.fill: share; size: 32 }
    Icon { id: pointer; x: parent.width - 186; y: 16; width: 30; height: 30; sprite: "ui_next"; color: Theme.good }
    Label { id: next; x: parent.width - 150; width: 150; height: parent.height; size: 32; color: Theme.good }
}
