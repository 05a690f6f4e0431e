import QtQuick
import Tireless

// What lies over a scene's own interface: its windows, then effects, then toasts.
Item {
    anchors.fill: parent

    UIPopupLoader { anchors.fill: parent }
    UIFxController { anchors.fill: parent }
    UIToastLoader { y: parent.height * 0.3; width: parent.width }
}
