import QtQuick
import Tireless

UIBattleHpBar_Monster {
    width: 84
    height: 16
    slider: health

    KeepClear { anchors.fill: parent }
    Bar { id: health; anchors.fill: parent; color: "#ff4f4f"; inset: 3 }
}
