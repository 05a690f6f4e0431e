import QtQuick
import Tireless

UIBasePopup {
    component BuffCard: UIPopup_Buff_ItemButton {
        id: card

        property alias sprite: picture.sprite
        property alias textId: heading.textId
        property color tint

        width: 454
        height: 500
        applied: always; adButton: watch; buffDisable: idle; adCount: uses; enableMinute: clock

        Card { anchors.fill: parent; color: Qt.darker(card.tint, 1.4); shade: Qt.darker(card.tint, 3.2); light: 0.35 }
        Rays { anchors.centerIn: picture; width: 330; color: Qt.lighter(card.tint, 1.6); visible: !idle.visible }
        Label { id: heading; x: 16; y: 18; width: parent.width - 32; height: 56; size: Theme.large }
        Icon { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 92; width: 190; height: 190; opacity: idle.visible ? 0.7 : 1 }
        Pill {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 296; width: 260; height: 54
            visible: !always.visible

            Label { id: clock; anchors.fill: parent; color: Theme.good }
            Caption { id: idle; anchors.fill: parent; textId: Texts.BuffIdle }
        }
        ActionButton {
            id: watch
            x: 24; y: 364; width: parent.width - 48

            Icon { x: 70; y: 14; width: 78; height: 78; sprite: "ui_video" }
            Pill {
                x: 170; y: 25; width: 170; height: 56

                Label { id: uses; anchors.fill: parent }
            }
        }
        Well {
            id: always
            anchors.fill: watch

            Icon { x: 26; y: 28; width: 60; height: 60; sprite: "ui_check"; color: Theme.good }
            Label { anchors { fill: parent; leftMargin: 90; rightMargin: 30 } size: 38; color: Theme.good; textId: Texts.BuffAlwaysOn }
        }
    }

    anchors.fill: parent

    PopupWindow {
        titleId: Texts.BuffWindowTitle
        sprite: "menu_buff"
        windowHeight: 1306

        Caption { width: parent.width; height: 84; size: 30; textId: Texts.BuffHint }
        Grid {
            y: 104
            columns: 2
            spacing: Theme.gap

            BuffCard { buffType: Type_ADBuff.Attack; textId: Texts.BuffAttack; sprite: "stat_attack"; tint: "#e85a4f" }
            BuffCard { buffType: Type_ADBuff.HP; textId: Texts.BuffHP; sprite: "stat_hp"; tint: Theme.green }
            BuffCard { buffType: Type_ADBuff.Gold; textId: Texts.BuffGold; sprite: "icon_gold"; tint: "#f2a23c" }
            BuffCard { buffType: Type_ADBuff.UpgradeStone; textId: Texts.BuffStone; sprite: "icon_upgradestone"; tint: Theme.blue }
        }
    }
}
