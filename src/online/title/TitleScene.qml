import QtQuick
import Tireless

TitleScene {
    id: scene

    // Drawn large, since it is shown at about a third of its size.
    component NamePanel: UITitleNamePanel {
        property real offset
        property real level
        property alias medal: badge.sprite

        x: (scene.width - width) / 2 + offset * scene.height * scene.fit
        y: (0.5 + (level - 0.5) * scene.fit) * scene.height - height / 2
        width: 900
        height: 210
        visible: false
        playerName: caption

        Panel { anchors.fill: parent; color: "#e0262e45"; radius: 105; borderWidth: 9; border: Theme.highlight; light: 0 }
        Icon { id: badge; x: -20; y: -15; width: 240; height: 240 }
        Label { id: caption; x: 220; width: parent.width - 270; height: parent.height; size: 96; literal: true }
    }

    // Below 9:16 the camera keeps its width and sees more above and below, so the heroes come closer to the middle.
    readonly property real fit: Math.min(1, width / height * 16 / 9)

    anchors.fill: parent
    login: signIn; terms: termsPanel; nameInput: namePanel

    Rectangle {
        width: parent.width
        height: parent.height * 0.34
        gradient: Gradient {
            GradientStop { position: 0; color: "#e02f6fe0" }
            GradientStop { position: 1; color: "#002f6fe0" }
        }
    }
    Rectangle {
        y: parent.height * 0.8
        width: parent.width
        height: parent.height * 0.2
        gradient: Gradient {
            GradientStop { position: 0; color: "#000c0f18" }
            GradientStop { position: 1; color: "#c00c0f18" }
        }
    }
    UIMain_Title {
        anchors.fill: parent
        title: art; loading: busy; info: footer

        Item {
            id: art
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.17

            Rays { anchors.centerIn: parent; width: 1300; color: "white"; opacity: 0.5 }
            Wordmark { anchors.centerIn: parent }
        }
        Spinner { id: busy; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 300; visible: false }
        Item {
            id: footer
            anchors { fill: parent; margins: Theme.margin }

            Caption { anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } color: Theme.text; textId: Texts.TitleInfo }
        }
    }
    UIMain_RankUsers {
        anchors.fill: parent
        loading: busy; touchToStart: start

        NamePanel { offset: 0; level: 0.80; medal: "title_first" }
        NamePanel { offset: -0.172; level: 0.485; medal: "title_second" }
        NamePanel { offset: 0.172; level: 0.485; medal: "title_third" }
    }
    UIMain_StartButton {
        id: start
        anchors.fill: parent
        visible: false

        Button { anchors.fill: parent; dips: false }
        Ticker {
            id: blink
            y: parent.height - 290
            width: parent.width

            Label { width: parent.width; height: 100; size: 60; opacity: 0.8 + 0.2 * Math.cos(blink.time * 4); textId: Texts.TitleTouchToStart }
        }
    }
    Column {
        id: signIn
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 380

        UITtile_GoogleLoginButton {
            width: 680
            height: 150

            ActionButton { anchors.fill: parent; color: Theme.gold; label.size: 48; textId: Texts.TitleSignIn }
        }
        UITtile_GameCenterLoginButton {}
        UITtile_GuestLoginButton {}
    }
    TermsPanel { id: termsPanel; visible: false }
    NicknamePanel { id: namePanel; visible: false }
    PopupLayers {}
}
