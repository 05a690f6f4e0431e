import QtQuick
import Tireless

TopLoading {
    anchors.fill: parent
    back: cover

    Blocker {
        id: cover
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: Theme.well }
        Wordmark { anchors { centerIn: parent; verticalCenterOffset: -120 } scale: 0.7 }
        Spinner { anchors { centerIn: parent; verticalCenterOffset: 200 } }
    }
}
