import QtQuick
import Tireless

PvPVerdict { sprite: "ui_crown"; textId: Texts.PvPWin; color: Theme.highlight }
