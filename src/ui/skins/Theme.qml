pragma Singleton
import QtQuick

QtObject {
    // Surfaces, from the back to the front.
    readonly property color ink: "#0c0f18"
    readonly property color well: "#161b2a"
    readonly property color window: "#262e45"
    readonly property color card: "#384361"
    readonly property color raised: "#4d5b82"
    readonly property color glass: "#b0121726"

    // Gold marks a screen's one main action.
    readonly property color gold: "#ffbe2e"
    readonly property color blue: "#4a90f2"
    readonly property color green: "#52c768"
    readonly property color red: "#ee5252"
    readonly property color purple: "#9a67f2"
    readonly property color disabled: "#5a6277"

    readonly property color text: "#ffffff"
    readonly property color muted: "#aab5d1"
    readonly property color good: "#8df08a"
    readonly property color highlight: "#ffd968"

    readonly property int small: 28
    readonly property int body: 34
    readonly property int large: 42
    readonly property int title: 52

    readonly property int gap: 16
    readonly property int margin: 28
    readonly property int buttonHeight: 116
    // The guide quest, with its tag, and the stage bar stand in this much of the field above an open tab.
    readonly property int overTab: 160
}
