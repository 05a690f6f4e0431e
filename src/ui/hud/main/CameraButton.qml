import QtQuick
import Tireless

UIMain_Camera {
    objectName: "CameraButton"
    width: 84
    height: width
    number: distance

    KeepClear { anchors.fill: parent }
    Pill { anchors.fill: parent; radius: 26; color: "#78121726"; border: "#30ffffff"; borderWidth: 2 }
    Icon { anchors { fill: parent; margins: 10 } sprite: "menu_camera" }
    Label { id: distance; x: 58; y: 50; size: 30; color: Theme.highlight }
}
