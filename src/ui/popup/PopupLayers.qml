import QtQuick
import Tireless

// What lies over a scene's own interface: the loading cover, then windows, effects and toasts.
Item {
    anchors.fill: parent

    LoadingCover {}
    UIPopupLoader { anchors.fill: parent }
    UIFxController { anchors.fill: parent }
    UIToastLoader { y: parent.height * 0.3; width: parent.width }
}
