import QtQuick
import Tireless

UIPopup_OtherUserInfo {
    anchors.fill: parent
    userName: sheet.userName; userCard: sheet.userCard; commonRenderTexture: sheet.preview
    profile: sheet; loading: wheel; loadingError: failure

    PopupWindow {
        titleId: Texts.ProfileOtherTitle
        sprite: "tab_character"
        windowWidth: 1040
        windowHeight: sheet.height + 186

        ProfileSheet { id: sheet }
        Spinner { id: wheel; anchors.centerIn: parent }
        Column {
            id: failure
            anchors.centerIn: parent
            spacing: Theme.gap

            Icon { anchors.horizontalCenter: parent.horizontalCenter; width: 130; height: 130; opacity: 0.6; sprite: "ui_warning" }
            Caption { size: Theme.body; textId: Texts.ProfileUnavailable }
        }
    }
}
