import QtQuick
import Tireless

// A sunken area that holds a list, a value or a picture.
Panel {
    color: Theme.well
    shade: Qt.lighter(color, 1.12)
    light: -0.16
    borderWidth: 0
}
