import QtQuick
import Tireless

UIPopup_Win {
    anchors.fill: parent

    ResultRibbon { textId: Texts.ResultWin; sprite: "ui_crown"; color: Theme.highlight }
}
