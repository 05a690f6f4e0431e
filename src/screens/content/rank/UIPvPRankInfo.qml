import QtQuick
import Tireless

PvPRankRow {}
