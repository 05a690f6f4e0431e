import QtQuick
import Tireless

// The mileage that comes with a purchase.
Pill {
    property alias label: points

    width: 156
    height: 46

    Icon { x: 6; y: 1; width: 44; height: 44; sprite: "icon_mileage" }
    Label { x: 50; width: 22; height: parent.height; size: Theme.small; color: Theme.good; text: "+" }
    Label { id: points; x: 72; width: parent.width - 78; height: parent.height; size: Theme.small; color: Theme.good; align: Qt.AlignLeft }
}
