import QtQuick
import Tireless

UIBattleHpBar_Pet {
    width: 68
    height: 14
    slider: health

    KeepClear { anchors.fill: parent }
    Bar { id: health; anchors.fill: parent; color: parent.ally ? "#45c8ff" : "#ff8a3c"; inset: 3 }
}
