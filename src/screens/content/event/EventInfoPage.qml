import QtQuick
import Tireless

// The event's poster, today's gauge, and the three steps of taking part.
UIPopup_EventH_Info {
    component Step: Card {
        property alias sprite: picture.sprite
        property alias textId: words.textId

        width: parent.width
        height: 150

        Well { x: 14; y: 12; width: 122; height: 122 }
        Icon { id: picture; x: 22; y: 20; width: 106; height: 106 }
        Label { id: words; x: 160; y: 8; width: parent.width - 184; height: 130; align: Qt.AlignLeft; wrap: true }
    }

    itemSlider: gauge; itemCount: gathered

    Panel {
        width: parent.width
        height: 570
        color: "#7a3fb0"
        shade: "#24143f"
        radius: 28
        light: 0.3

        Rays { anchors.centerIn: lantern; width: 460; color: "#ffab40"; opacity: 0.8 }
        Icon { x: 30; y: 30; width: 150; height: 150; rotation: -12; sprite: "icon_monster_bat" }
        Icon { x: 90; y: 170; width: 250; height: 250; sprite: "icon_monster_scarecrow" }
        Icon { x: parent.width - 340; y: 170; width: 250; height: 250; sprite: "icon_monster_skeleton" }
        Icon { x: parent.width - 190; y: 24; width: 160; height: 160; rotation: 10; sprite: "icon_monster_ghost" }
        Icon { id: lantern; anchors.horizontalCenter: parent.horizontalCenter; y: 50; width: 370; height: 370; sprite: "icon_monster_pumpkin" }
        Label { y: 428; width: parent.width; height: 50; size: 36; textId: Texts.EventToday }
        Bar { id: gauge; x: 90; y: 486; width: parent.width - 150; height: 56; color: "#ff9a2e" }
        Label { id: gathered; anchors.fill: gauge }
        Icon { x: 46; y: 466; width: 92; height: 92; sprite: "icon_event_pumpkin" }
    }
    Column {
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: 12

        Step { sprite: "icon_event_pumpkin"; textId: Texts.EventStepGather }
        Step { sprite: "icon_ticket_event"; textId: Texts.EventStepRun }
        Step { sprite: "icon_shop_dia3"; textId: Texts.EventStepTrade }
    }
}
