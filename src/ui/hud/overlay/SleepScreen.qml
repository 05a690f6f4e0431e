import QtQuick
import Tireless

// Nearly black, and nothing on it moves.
UISleepMode {
    anchors.fill: parent
    cover: dark; held: hold

    Button {
        id: dark
        objectName: "SleepCover"
        anchors.fill: parent
        dips: false
        visible: false

        Rectangle { anchors.fill: parent; color: "black" }
        Column {
            anchors.centerIn: parent
            spacing: Theme.margin
            opacity: 0.7

            Icon { anchors.horizontalCenter: parent.horizontalCenter; width: 260; height: 260; sprite: "hud_sleep" }
            Label { width: 900; size: 72; textId: Texts.SleepTitle }
            Caption { width: 900; size: Theme.body; textId: Texts.SleepFighting }
            Item { width: 1; height: 220 }
            Bar { id: hold; anchors.horizontalCenter: parent.horizontalCenter; width: 520; height: 28; color: Theme.gold; track: Theme.window }
            Caption { width: 900; size: Theme.body; textId: Texts.SleepHint }
        }
    }
}
