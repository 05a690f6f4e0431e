import QtQuick
import Tireless

UIPopup_NameChange {
    anchors.fill: parent
    nameInput: typedName; error: refusal; button_Normal: free; button_Buy: paid; costInfo: paid.cost

    PopupWindow {
        titleId: Texts.ProfileRenameTitle
        sprite: "ui_rename"
        windowWidth: 900
        windowHeight: 650

        Caption { width: parent.width; height: 96; size: 32; textId: Texts.ProfileRenameRules }
        Field { id: typedName; y: 120; width: parent.width; hintId: Texts.ProfileRenameHint; maximumLength: 20 }
        Label { id: refusal; x: 24; y: 240; width: parent.width - 48; height: 70; size: 32; color: "#ff8a8a" }
        ActionButton { id: free; anchors.fill: paid; anchors.topMargin: 12; color: Theme.gold; textId: Texts.ProfileRenameFree }
        CostButton { id: paid; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: 480; textId: Texts.ProfileRename }
    }
}
