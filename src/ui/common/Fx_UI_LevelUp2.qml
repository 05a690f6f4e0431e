import QtQuick
import Tireless

Burst { realTime: false; reach: 190; sparks: 12; color: "#8fe3ff" }
