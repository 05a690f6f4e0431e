import QtQuick
import Tireless

UITitlePopup_NameInput {
    anchors.fill: parent
    nameInput: field; error: complaint; okButton: ok

    PopupWindow {
        titleId: Texts.TitleNickname
        sprite: "tab_character"
        closable: false
        windowWidth: 900
        windowHeight: 620

        Label { width: parent.width; height: 70; size: 36; textId: Texts.TitleNicknameQuestion }
        Field { id: field; y: 90; width: parent.width; maximumLength: 16; hintId: Texts.TitleNicknameHint }
        Label { id: complaint; y: 210; width: parent.width; height: 84; size: 30; color: "#ff8a8a"; wrap: true }
        ActionButton { id: ok; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: 380; color: Theme.gold; textId: Texts.ButtonOk }
    }
}
