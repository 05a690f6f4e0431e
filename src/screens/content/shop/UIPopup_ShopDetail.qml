import QtQuick
import Tireless

UIPopup_ShopDetail {
    id: popup

    anchors.fill: parent
    title: window.title

    PopupWindow {
        id: window
        sprite: "ui_gift"
        windowWidth: 900
        windowHeight: 204 + 192 * popup.count

        List {
            anchors.fill: parent

            Repeater {
                model: 6

                UIPopup_ShopDetail_Info {
                    width: 816
                    height: 180
                    item: cell; title: heading; stat1Name: name1; stat1Value: value1; stat2Name: name2; stat2Value: value2

                    Card { anchors.fill: parent }
                    ItemCell { id: cell; x: 14; y: 13; width: 150 }
                    Column {
                        x: 190
                        anchors.verticalCenter: cell.verticalCenter

                        Label { id: heading; width: 600; size: 36; align: Qt.AlignLeft; wrap: true }
                        Item {
                            width: 600; height: 44; visible: name1.text !== ""

                            Caption { id: name1; height: 44; size: 32 }
                            Label { id: value1; anchors.right: parent.right; height: 44; color: Theme.good }
                        }
                        Item {
                            width: 600; height: 44; visible: name2.text !== ""

                            Caption { id: name2; height: 44; size: 32 }
                            Label { id: value2; anchors.right: parent.right; height: 44; color: Theme.good }
                        }
                    }
                }
            }
        }
    }
}
