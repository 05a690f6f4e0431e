import QtQuick
import Tireless

UIPopup_Advert {
    id: advert

    anchors.fill: parent
    progress: bar; timeLeft: countdown

    PopupWindow {
        titleId: Texts.AdvertTitle
        sprite: "ui_video"
        windowHeight: 1320

        Panel {
            width: parent.width
            height: 830
            color: "#58b4f5"
            shade: "#7a4fd9"
            clip: true

            Rays { anchors.centerIn: parent; width: 1200; color: "white"; opacity: 0.6 }
            Wordmark { anchors.horizontalCenter: parent.horizontalCenter; y: -20; scale: 0.66 }
            Ticker {
                id: hop
                anchors.horizontalCenter: parent.horizontalCenter
                y: 430

                Repeater {
                    model: ["icon_pet_fox", "icon_pet_drake", "icon_pet_griffin"]

                    Icon {
                        required property int index
                        required property string modelData

                        x: (index - 1.5) * 270
                        y: -36 * Math.abs(Math.sin(hop.time * 4 + index))
                        width: 270
                        height: 270
                        sprite: modelData
                    }
                }
            }
            Label { x: 24; y: 720; width: parent.width - 48; height: 80; size: 44; textId: Texts.AdvertSlogan }
        }
        Bar { id: bar; y: 856; width: parent.width; height: 40; color: Theme.gold }
        Label { id: countdown; y: 910; width: parent.width; height: 80; color: advert.watched ? Theme.good : Theme.text }
        UIPopup_CloseButton {
            id: collect
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 460
            height: Theme.buttonHeight

            ActionButton { anchors.fill: parent; color: Theme.gold; interactable: advert.watched; textId: Texts.AdvertCollect }
        }
    }
}
