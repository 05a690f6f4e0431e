import QtQuick
import Tireless

StageRankRow {}
