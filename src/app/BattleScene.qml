import QtQuick
import Tireless

UIBase {
    anchors.fill: parent

    Tabs {}
    PopupLayers {}
}
