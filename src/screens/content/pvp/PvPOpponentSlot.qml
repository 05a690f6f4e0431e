import QtQuick
import Tireless

UIpopupPvP_OtherSlot {
    width: 320
    height: 470
    loading: cover; point: score.label; name: nickname; userCard: card

    Card { anchors.fill: parent; color: "#5a3d5c"; shade: Theme.window }
    UserCard { id: card; anchors.horizontalCenter: parent.horizontalCenter; y: 22; width: 190; enabled: false }
    Label { id: nickname; x: 14; y: 232; width: parent.width - 28; height: 48; literal: true }
    PvPPoints { id: score; anchors.horizontalCenter: parent.horizontalCenter; y: 286 }
    ActionButton { x: 16; y: 354; width: parent.width - 32; height: 98; color: Theme.red; textId: Texts.PvPChallenge }
    Card {
        id: cover
        anchors.fill: parent

        Spinner { anchors.centerIn: parent }
    }
}
