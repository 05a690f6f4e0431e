import QtQuick
import Tireless

// A window's plate with its title. What is put inside it goes into the body.
Item {
    default property alias content: body.data
    property alias titleId: heading.textId
    property alias title: heading
    property alias sprite: emblem.sprite
    property alias closable: cornerArea.visible
    // Takes the place of the plain close button: `corner: UIPopup_X_CloseButton { CloseFace {} }`.
    property alias corner: ownCorner.data

    width: 980
    height: 1200

    data: [
        Panel { anchors.fill: parent; color: Theme.window; radius: 40; borderWidth: 5; lip: 8; glow: 30; blocks: true },
        Panel { x: 5; y: 5; width: parent.width - 10; height: 122; color: Theme.raised; shade: Theme.card; radius: 35; borderWidth: 0; lip: 5; light: 0.3 },
        Icon { id: emblem; x: 28; y: 18; width: 92; height: 92 },
        Label { id: heading; x: 140; y: 12; width: parent.width - 280; height: 104; size: Theme.title },
        Item {
            id: body
            anchors { fill: parent; margins: Theme.margin; topMargin: 150; bottomMargin: Theme.margin + 8 }
        },
        Item {
            id: cornerArea
            x: parent.width - 118
            y: 18

            UIPopup_CloseButton { id: close; visible: ownCorner.children.length === 0; CloseFace {} }
            Item { id: ownCorner }
        }
    ]
}
