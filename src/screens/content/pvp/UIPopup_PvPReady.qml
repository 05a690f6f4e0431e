import QtQuick
import Tireless

UIPopupPvPReady {
    anchors.fill: parent
    myUserCard: mine.card; myUserName: mine.name; myUserEquipments: mine.equipment
    otherUserCard: rival.card; otherUserName: rival.name; otherUserEquipments: rival.equipment

    PopupWindow {
        titleId: Texts.PvPReadyTitle
        sprite: "menu_pvp"
        windowWidth: 1040
        windowHeight: 1660
        corner: UIPopupPvPReady_CloseButton { id: close; CloseFace {} }

        PvPSide { id: rival; other: true; color: "#8f3640" }
        PvPSide { id: mine; y: 708; color: "#2f62ad" }
        Divider { y: 653; width: parent.width }
        PvPVersus { anchors.horizontalCenter: parent.horizontalCenter; y: 592 }
        ModeHolding { x: 14; y: parent.height - 108; autoView: true; autoViewItemType: Type_Item.Ticket_PvP }
        UIPopupPvPReady_BattleButton {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 480
            height: 144

            ActionButton { anchors.fill: parent; color: Theme.gold; textId: Texts.PvPFight; label.size: 46 }
        }
    }
}
