import QtQuick
import Tireless

Rectangle {
    height: 3
    color: "#26ffffff"
}
