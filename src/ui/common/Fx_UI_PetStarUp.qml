import QtQuick
import Tireless

Burst { realTime: false; reach: 300; sparks: 14; spark: "ui_star"; limit: 0.9 }
