import QtQuick
import Tireless

UIPopupPvP_RankInfo {
    width: parent ? parent.width : 0
    height: 120
    rankBacks: face.backs; rank: face.rank; name: face.name; score: face.score; profilePhoto: face.photo

    RankFace { id: face; sprite: "menu_rank" }
}
