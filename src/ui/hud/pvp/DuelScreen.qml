import QtQuick
import Tireless

// The player on the left in blue, the opponent on the right in red.
Item {
    component Fighter: PvPFighterView {
        id: fighter

        property bool rival: false

        x: rival ? parent.width - width - 24 : 24
        y: 30
        width: 470
        height: 160
        card: portrait; name: nickname; slider: health; sliderAni: trail; rate: percent

        UserCard { id: portrait; x: fighter.rival ? fighter.width - width : 0; width: 148; color: fighter.rival ? "#f58a7a" : "#6fb4f5" }
        Label { id: nickname; x: bars.x + 6; y: 16; width: bars.width - 12; height: 52; size: 38; literal: true; align: fighter.rival ? Qt.AlignRight : Qt.AlignLeft }
        Item {
            id: bars
            x: fighter.rival ? 0 : 160
            y: 78
            width: fighter.width - 160
            height: 52
            // The opponent's HP drains toward the opponent's card.
            transform: Scale { origin.x: bars.width / 2; xScale: fighter.rival ? -1 : 1 }

            Bar { id: trail; anchors.fill: parent; color: "#fff3c4" }
            Bar { id: health; anchors.fill: parent; color: fighter.rival ? Theme.red : Theme.blue; track: "transparent" }
        }
        Label { id: percent; anchors.fill: bars; size: 32 }
    }

    component Team: Panel {
        id: team

        property bool rival: false

        x: rival ? parent.width - width - 14 : 14
        y: parent.height - height - 24
        width: 520
        height: 236
        color: rival ? "#d04a1c26" : "#d0182f58"
        radius: 30
        light: 0.25

        KeepClear { anchors.fill: parent }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            spacing: 4

            Repeater {
                model: 3

                UIPvPBattleSkill_Slot {
                    required property int index
                    y: 8; width: 70; height: 70; slotIndex: index + 6; pvpOtherPlayer: team.rival; view: passiveFace

                    SkillSlotFace { id: passiveFace }
                }
            }
            Repeater {
                model: 3

                UIPvPBattlePet_Slot {
                    required property int index
                    width: 86; height: 86; slotIndex: index + 1; pvpOtherPlayer: team.rival; view: petFace

                    PetSlotFace { id: petFace }
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 122
            spacing: 7

            Repeater {
                model: 5

                UIPvPBattleSkill_Slot {
                    required property int index
                    width: 92; height: 92; slotIndex: index + 1; pvpOtherPlayer: team.rival; view: activeFace

                    SkillSlotFace { id: activeFace }
                }
            }
        }
    }

    UIPvPBattleInfo {
        width: parent.width
        height: 220
        my: mine; other: theirs

        EdgeShade { height: 380 }
        KeepClear { anchors.fill: parent }
        Fighter { id: mine }
        Fighter { id: theirs; rival: true }
        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 100; height: 68; size: 56; color: Theme.gold; textId: Texts.HudVersus }
    }
    Team { objectName: "MyTeam" }
    Team { objectName: "OtherTeam"; rival: true }
}
