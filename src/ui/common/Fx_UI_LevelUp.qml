import QtQuick
import Tireless

Burst { realTime: false; reach: 110; rise: 60 }
