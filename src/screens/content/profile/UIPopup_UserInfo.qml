import QtQuick
import Tireless

UIPopup_UserInfo {
    anchors.fill: parent
    userName: sheet.userName; userCard: sheet.userCard; commonRenderTexture: sheet.preview
    stats: names; statValues: values

    PopupWindow {
        titleId: Texts.ProfileWindowTitle
        sprite: "tab_character"
        windowWidth: 1040
        windowHeight: 1660

        ProfileSheet { id: sheet }
        UIPopup_UserInfo_NicknameButton {
            x: parent.width - width - 24; y: 26; width: 110; height: 110

            IconButton { anchors.fill: parent; color: Theme.blue; sprite: "ui_rename" }
        }
        Well {
            anchors { fill: parent; topMargin: sheet.height + Theme.gap }

            // Every other line is banded, to lead the eye across. The text ends with an empty seventeenth line.
            Repeater {
                model: 8

                Rectangle {
                    required property int index

                    x: 14; y: names.y + 2 * index * height; width: sheet.width - 28; height: names.height / 17
                    radius: 10
                    color: "#12ffffff"
                }
            }
            Caption { id: names; x: 28; y: 20; size: 32; align: Qt.AlignLeft }
            Label { id: values; anchors { right: parent.right; rightMargin: 28 } y: 20; size: 32; align: Qt.AlignRight }
        }
    }
}
