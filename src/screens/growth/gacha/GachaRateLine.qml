import QtQuick
import Tireless

GachaRate {
    height: 84
    title: gradeName; rateValue: chance; share: bar

    Label { id: gradeName; x: 24; width: 200; height: parent.height; size: 40; align: Qt.AlignLeft }
    Bar { id: bar; x: 236; y: 24; width: parent.width - 500; height: 36 }
    Label { id: chance; x: parent.width - 254; width: 230; height: parent.height; size: 40; align: Qt.AlignRight }
}
