import QtQuick
import Tireless

UIPopup_SaveDiff {
    component SaveRow: Card {
        property alias sprite: picture.sprite
        property alias textId: caption.textId
        property alias time: stamp

        width: parent.width
        height: 150

        Icon { id: picture; x: 24; y: 20; width: 106; height: 106 }
        Caption { id: caption; x: 156; y: 22; size: 30 }
        Label { id: stamp; x: 156; y: 70; size: Theme.large }
    }

    anchors.fill: parent
    serverTime: cloud.time; localTime: device.time

    PopupWindow {
        titleId: Texts.SaveDiffTitle
        sprite: "ui_warning"
        closable: false
        windowHeight: 830

        Label { width: parent.width; height: 140; wrap: true; textId: Texts.SaveDiffExplanation }
        SaveRow { id: cloud; y: 160; sprite: "title_cloud"; textId: Texts.SaveDiffCloud; time.color: Theme.good }
        SaveRow { id: device; y: 326; sprite: "title_device"; textId: Texts.SaveDiffDevice }
        Row {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.margin

            UIPopup_SaveDiff_ExitButton { width: 380; height: Theme.buttonHeight; ActionButton { anchors.fill: parent; color: Theme.raised; textId: Texts.ExitQuit } }
            UIPopup_SaveDiff_LoadButton { width: 460; height: Theme.buttonHeight; ActionButton { anchors.fill: parent; color: Theme.gold; textId: Texts.SaveDiffLoad } }
        }
    }
}
