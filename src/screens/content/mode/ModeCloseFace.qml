import QtQuick
import Tireless

// The cross of a window with a close button of its own. Its parent sits on the top right corner of the window's body.
IconButton {
    x: -90
    y: -132
    width: 96
    height: 96
    color: Theme.red
    sprite: "ui_close"
}
