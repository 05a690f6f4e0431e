import QtQuick
import Tireless

// Small, quiet text.
Label {
    size: Theme.small
    color: Theme.muted
}
