import QtQuick
import Tireless

UIPopup_Rank {
    anchors.fill: parent
    list: board.list; myInfo: mine; myRankEmpty: board.emptyMark

    PopupWindow {
        titleId: Texts.RankTitle
        sprite: "menu_rank"
        windowWidth: 1040
        windowHeight: fullHeight

        RankBoard {
            id: board
            anchors.fill: parent

            StageRankRow { id: mine; visible: false }
        }
    }
}
