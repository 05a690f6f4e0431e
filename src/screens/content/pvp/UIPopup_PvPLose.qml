import QtQuick
import Tireless

PvPVerdict { sprite: "ui_skull"; textId: Texts.PvPLose; color: Theme.muted }
