import QtQuick
import Tireless

// A model on a lit stand, which lies where posY -300 puts the feet.
UICommonRenderTexture {
    id: preview

    property alias color: halo.color

    width: 512
    height: width

    Icon { id: halo; z: -1; anchors.fill: parent; sprite: "fx_glow"; color: Theme.blue; opacity: 0.8 }
    Icon {
        z: -1
        anchors.horizontalCenter: parent.horizontalCenter
        y: preview.height * 0.85 - height / 2
        width: preview.height * 0.8
        height: width * 0.24
        sprite: "fx_glow"
        color: Theme.ink
        stretch: true
    }
}
