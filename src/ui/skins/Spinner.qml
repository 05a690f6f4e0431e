import QtQuick
import Tireless

LoadingScript {
    width: 96
    height: 96
    image: wheel

    Icon { id: wheel; anchors.fill: parent; sprite: "ui_spinner" }
}
