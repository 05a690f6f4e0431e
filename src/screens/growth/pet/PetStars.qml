import QtQuick
import Tireless

// One child for each star that a pet can have.
Row {
    id: row

    property real starSize: 34

    spacing: -starSize * 0.12

    Repeater {
        model: 5

        Icon { width: row.starSize; height: width; sprite: "ui_star"; visible: false }
    }
}
