import QtQuick
import Tireless

// The cross in the corner of a window's title.
IconButton {
    width: 96
    height: 96
    color: Theme.red
    sprite: "ui_close"
}
