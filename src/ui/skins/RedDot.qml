import QtQuick
import Tireless

Panel {
    width: 32
    height: 32
    radius: 16
    color: "#ff4747"
    border: "white"
    light: 0
}
