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
        StateNote { id: failure; textId: Texts.ProfileUnavailable }
    }
}
