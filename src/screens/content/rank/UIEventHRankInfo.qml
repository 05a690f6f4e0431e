import QtQuick
import Tireless

EventRankRow {}
