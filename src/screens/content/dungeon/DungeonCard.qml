import QtQuick
import Tireless

// One resource dungeon: its monster, the best result, the choice of level and the two ways in.
UIDungeon_Info {
    id: card

    property alias titleId: heading.textId
    property alias monster: picture.sprite
    property alias prize: prizeIcon.sprite
    property alias color: poster.color

    width: parent.width
    height: 330
    level: chosen; bestLevel: recordLevel; bestValue: recordValue; costInfo: tickets

    Card { anchors.fill: parent }
    UIDungeon_LeftButton {
        x: 14; y: 14; width: 260; height: 297

        Panel { id: poster; anchors.fill: parent; shade: Qt.darker(color, 2.6); light: 0.3 }
        Icon { anchors.centerIn: parent; width: 256; height: 256; sprite: "fx_rays"; color: Qt.lighter(poster.color, 1.6); opacity: 0.7 }
        Icon { id: picture; anchors.centerIn: parent; width: 236; height: 236 }
    }
    Label { id: heading; x: 296; y: 16; width: 460; height: 64; size: 44; align: Qt.AlignLeft }
    ModeHolding { id: tickets; x: parent.width - 206; y: 16; width: 190 }
    Well {
        x: 292; y: 94; width: parent.width - 308; height: 78

        Caption { x: 20; width: 150; height: 78; align: Qt.AlignLeft; textId: Texts.DungeonBest }
        Label { id: recordLevel; x: 170; width: 110; height: 78; color: Theme.good }
        Icon { id: prizeIcon; x: recordValue.x - 66; y: 9; width: 60; height: 60 }
        Label { id: recordValue; x: parent.width - width - 20; width: Math.min(implicitWidth, 300); height: 78; size: 36; color: Theme.highlight }
    }
    Well {
        x: 292; y: 190; width: 306; height: 116

        UIDungeon_LevelChangeButton {
            id: lower
            x: 6; y: 12; width: 84; height: 92
            dungeonType: card.dungeonType

            IconButton { anchors.fill: parent; sprite: "ui_previous" }
        }
        Label { id: chosen; x: 94; width: 118; height: 116; size: 38 }
        UIDungeon_LevelChangeButton {
            id: higher
            x: 216; y: 12; width: 84; height: 92
            dungeonType: card.dungeonType; next: true

            IconButton { anchors.fill: parent; sprite: "ui_next" }
        }
    }
    UIDungeon_FastPlayButton {
        id: sweep
        x: 612; y: 190; width: 164; height: 116
        dungeonType: card.dungeonType

        ActionButton { anchors.fill: parent; textId: Texts.ModeSweep }
    }
    UIDungeon_PlayButton {
        id: enter
        x: 788; y: 190; width: parent.width - 804; height: 116
        dungeonType: card.dungeonType

        ActionButton { anchors.fill: parent; color: Theme.green; textId: Texts.ModeEnter }
    }
}
