import QtQuick
import Tireless

UIGacha_Button {
    property alias textId: face.textId
    property alias color: face.color
    property alias label: face.label

    height: 132
    costInfo: face.cost; remainTime: countdown

    CostButton {
        id: face
        anchors.fill: parent
        label.size: 32

        Label { id: countdown; anchors.fill: face.cost; size: 32; color: Theme.highlight }
    }
}
