import QtQuick
import Tireless

// One gacha in the list. A kind without levels gives `hintId` in place of `rewardNotice`.
UIGachaPanel {
    id: card

    property alias titleId: heading.textId
    property alias hintId: hint.textId
    property alias color: banner.color
    property alias freeNotice: buttons.freeNotice
    property int rewardNotice: Type_Notice.None
    // The sprites on the banner: left, right, and the one in front.
    property var prizes
    readonly property bool levelled: rewardNotice !== Type_Notice.None

    width: parent.width
    height: 284
    freeOneButton: buttons.free; oneButton: buttons.one; tenButton: buttons.ten
    gachaRateButton: rates; levelRewardButton: reward; level: levelText; exp: expText; expSlider: expBar

    Card { anchors.fill: parent }
    Panel {
        id: banner
        x: 12; y: 12; width: 256; height: 256
        shade: Qt.darker(color, 2.6); light: 0.4

        Rays { anchors.centerIn: parent; width: 270; color: "white"; opacity: 0.7 }
        Icon { x: 6; y: 20; width: 126; height: 126; rotation: -14; sprite: card.prizes[0] }
        Icon { x: 124; y: 20; width: 126; height: 126; rotation: 14; sprite: card.prizes[1] }
        Icon { x: 38; y: 66; width: 180; height: 180; sprite: card.prizes[2] }
    }
    Row {
        x: 286; y: 14
        spacing: Theme.gap

        Label { id: heading; height: 54; size: 40 }
        Label { id: levelText; height: 54; size: 36; color: Theme.highlight }
    }
    Bar { id: expBar; x: 282; y: 76; width: reward.x - x - 24; height: 42; color: banner.color; visible: card.levelled }
    Label { id: expText; anchors.fill: expBar; size: Theme.small }
    Caption { id: hint; x: 286; y: 76; width: rates.x - x - 16; height: 42; size: 30; align: Qt.AlignLeft }
    UIGachaPanel_LevelRewardButton {
        id: reward
        x: rates.x - 120; y: 16; width: 104; height: 104
        visible: card.levelled

        IconButton { sprite: "ui_gift" }
        NoticeDot { checkTypes: [card.rewardNotice] }
    }
    UIGachaPanel_GachaRateButton {
        id: rates
        x: parent.width - 118; y: 16; width: 104; height: 104

        IconButton { sprite: "ui_percent" }
    }
    GachaButtons { id: buttons; x: 282; y: 136; width: parent.width - 296 }
}
