import QtQuick
import Tireless

// Darkens the battle toward the top, so that what lies over it reads well. Turn it over for the bottom.
Rectangle {
    width: parent.width
    gradient: Gradient {
        GradientStop { position: 0; color: "#c80c0f18" }
        GradientStop { position: 0.45; color: "#700c0f18" }
        GradientStop { position: 1; color: "#000c0f18" }
    }
}
