import QtQuick
import Tireless

// It is shown at 0.8 of this size, and at 0.7 once it has moved up.
UIBattleLog {
    width: 320
    height: 62
    transformOrigin: Item.Left
    icon: picture; log: amount

    KeepClear { width: amount.x + amount.width + 24; height: parent.height }
    Pill { width: amount.x + amount.width + 24; height: parent.height }
    Icon { id: picture; x: 6; width: 62; height: 62 }
    Label { id: amount; x: 76; height: parent.height; size: 38 }
}
