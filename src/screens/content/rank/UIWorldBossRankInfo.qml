import QtQuick
import Tireless

WorldBossRankRow {}
