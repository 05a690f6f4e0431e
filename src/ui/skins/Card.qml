import QtQuick
import Tireless

// A raised plate: a row or a block inside a window.
Panel {
    color: Theme.card
    radius: 22
    lip: 5
}
