import QtQuick
import Tireless

// How much of an item the player holds.
Cost {
    width: 230
    height: 64
    size: 36
}
