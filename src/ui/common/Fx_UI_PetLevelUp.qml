import QtQuick
import Tireless

Burst { realTime: false; reach: 220; sparks: 10; rise: 160; color: Theme.good }
