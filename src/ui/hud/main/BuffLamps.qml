import QtQuick
import Tireless

// The four advert buffs in small, lit while they run.
Grid {
    component Lamp: UIPopup_Buff_Button {
        property alias sprite: lit.sprite

        width: 40
        height: width
        enable: lit

        KeepClear { anchors.fill: parent }
        Pill { anchors.fill: parent }
        Icon { anchors.fill: lit; sprite: lit.sprite; grey: true; opacity: 0.45 }
        Icon { id: lit; anchors { fill: parent; margins: 3 } visible: false }
    }

    columns: 2
    spacing: 4

    Lamp { adBuffType: Type_ADBuff.Attack; sprite: "stat_attack" }
    Lamp { adBuffType: Type_ADBuff.HP; sprite: "stat_hp" }
    Lamp { adBuffType: Type_ADBuff.Gold; sprite: "icon_gold" }
    Lamp { adBuffType: Type_ADBuff.UpgradeStone; sprite: "icon_upgradestone" }
}
