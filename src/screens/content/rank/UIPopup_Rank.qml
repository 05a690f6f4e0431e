import QtQuick
import Tireless

UIPopup_Rank {
    anchors.fill: parent
    list: board.list; myInfo: mine; myRankEmpty: board.emptyMark

    PopupWindow {
        titleId: Texts.RankTitle
        sprite: "menu_rank"
        windowWidth: 1020
        windowHeight: 1620

        RankBoard {
            id: board
            anchors.fill: parent

            StageRankRow { id: mine; visible: false }
        }
    }
}
