import QtQuick
import Tireless

UIPopup_WorldBoss_RankInfo {
    width: parent ? parent.width : 0
    height: 120
    rankBacks: face.backs; rank: face.rank; name: face.name; score: face.score; profilePhoto: face.photo

    RankFace { id: face; sprite: "stat_attack" }
}
