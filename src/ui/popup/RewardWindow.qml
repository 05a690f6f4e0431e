import QtQuick
import Tireless

// The list of received items. What is put inside it goes below the list: the button that closes it.
UIPopup_Reward {
    id: popup

    default property alias footer: bottomRow.data
    property alias titleId: frame.titleId

    anchors.fill: parent
    contents: cells.content; popupWindow: frame

    data: [
        Dimmer {},
        Rays { anchors.centerIn: parent; width: 1500; opacity: 0.45 },
        WindowFrame {
            id: frame
            anchors.centerIn: parent
            height: 360 + 188 * Math.max(1, Math.min(4.5, Math.ceil(popup.count / 5)))
            titleId: Texts.RewardTitle
            sprite: "ui_gift"
            closable: false

            List {
                id: cells
                anchors { fill: parent; bottomMargin: Theme.buttonHeight + Theme.margin }
                columns: 5
                spacing: 10
                padding: 22
                emptyTextId: Texts.ListNoReward
                indent: 89 * (5 - Math.max(1, Math.min(5, popup.count)))
            }
            Item {
                id: bottomRow
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                width: 380
                height: Theme.buttonHeight
            }
        }
    ]
}
