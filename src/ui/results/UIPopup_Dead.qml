import QtQuick
import Tireless

UIPopup_Dead {
    anchors.fill: parent

    ResultRibbon { textId: Texts.ResultDead; hintId: Texts.ResultDeadHint; sprite: "ui_skull"; color: "#ff6b6b"; shining: false }
}
