import QtQuick
import Tireless

UIBasePopup {
    id: settings

    component Volume: Slider {
        x: 420
        y: 38
        width: 450
        height: 36
        color: Theme.blue

        Panel { x: parent.value * (parent.width - 24) - 20; y: -14; width: 64; height: 64; radius: 32; color: "#eef2ff"; lip: 5 }
    }
    component Switch: Button {
        property alias mark: lit

        anchors.fill: parent

        Well {
            anchors.fill: parent
            radius: 38

            Panel { x: 6; y: 6; width: 64; height: 64; radius: 32; color: Theme.disabled }
            Caption { x: 72; width: 92; height: 76; textId: Texts.SettingOff }
        }
        Panel {
            id: lit
            anchors.fill: parent
            radius: 38
            color: Theme.green

            Label { x: 10; width: 92; height: 76; size: Theme.small; textId: Texts.SettingOn }
            Panel { x: parent.width - 70; y: 6; width: 64; height: 64; radius: 32; color: "#eef2ff" }
        }
    }
    component Quality: UIPopup_Setting_QualityButton {
        property alias textId: face.textId

        width: 156
        height: 84
        mark: face.selection

        TabFace { id: face; label.size: 30 }
    }
    component AccountNote: Row {
        property alias sprite: picture.sprite
        property alias textId: note.textId

        height: 56
        spacing: 12

        Icon { id: picture; y: 8; width: 40; height: 40 }
        Caption { id: note; height: 56 }
    }

    readonly property int actionWidth: 300

    anchors.fill: parent

    PopupWindow {
        titleId: Texts.SettingWindowTitle
        sprite: "menu_setting"
        windowHeight: 1400

        Column {
            width: parent.width
            spacing: 12

            SettingRow {
                sprite: "setting_music"; textId: Texts.SettingMusic

                UIPopup_Setting_BGMSlider { slider: music; Volume { id: music } }
            }
            SettingRow {
                sprite: "setting_sound"; textId: Texts.SettingSound

                UIPopup_Setting_SFXSlider { slider: effects; Volume { id: effects } }
            }
            SettingRow {
                sprite: "setting_quality"; textId: Texts.SettingQuality

                Row {
                    x: 416
                    y: 14
                    spacing: 8

                    Quality { level: 1; textId: Texts.SettingLow }
                    Quality { level: 2; textId: Texts.SettingMedium }
                    Quality { level: 3; textId: Texts.SettingHigh }
                }
            }
            SettingRow {
                sprite: "menu_camera"; textId: Texts.SettingCameraShake; label.width: 560

                UIPopup_Setting_CameraShakeButton { x: 724; y: 18; width: 176; height: 76; mark: shake.mark; Switch { id: shake } }
            }
            SettingRow {
                sprite: "setting_damage"; textId: Texts.SettingDamage; label.width: 560

                UIPopup_Setting_DamageButton { x: 724; y: 18; width: 176; height: 76; mark: damage.mark; Switch { id: damage } }
            }
        }
        Well {
            y: 662
            width: parent.width
            height: 200

            UIPopup_Setting_IDCopyButton {
                anchors.fill: parent
                idText: accountId

                Icon { x: 22; y: 28; width: 80; height: 80; sprite: "chat_profile" }
                Caption { x: 120; y: 22; textId: Texts.SettingAccountID }
                Label { id: accountId; x: 120; y: 60; width: 560; height: 54; size: 40; align: Qt.AlignLeft; color: Theme.highlight; literal: true }
                ActionButton { x: 704; y: 22; width: 196; height: 96; textId: Texts.SettingCopy; label.size: 32 }
            }
            UIPopup_Setting_AccountLinkInfo {
                x: 42
                y: 128
                google: onDevice; gameCenter: onGameAccount

                AccountNote { id: onDevice; sprite: "ui_check"; textId: Texts.SettingSignedIn }
                AccountNote { id: onGameAccount; sprite: "ui_check"; textId: Texts.SettingLinked }
            }
            UIPopup_Setting_AccountGuestInfo {
                x: 42
                y: 128
                google: guest; gameCenter: link

                AccountNote { id: guest; sprite: "ui_warning"; textId: Texts.SettingGuest }
                UIPopup_Setting_AccountLink_GameCenterButton {
                    id: link
                    width: 300
                    height: 64

                    ActionButton { anchors.fill: parent; textId: Texts.SettingLink; label.size: Theme.small }
                }
            }
        }
        Grid {
            y: 886
            columns: 3
            spacing: 12

            UIPopup_Setting_SaveButton {
                width: settings.actionWidth
                height: Theme.buttonHeight
                timeText: secondsLeft; disabledMark: secondsLeft

                SettingAction {
                    color: Theme.gold; sprite: "title_cloud"; textId: Texts.SettingSave; label.visible: interactable

                    Label { id: secondsLeft; anchors.fill: parent.label; size: Theme.large }
                }
            }
            UIPopup_Setting_CouponButton { width: settings.actionWidth; height: Theme.buttonHeight; SettingAction { color: Theme.blue; sprite: "setting_coupon"; textId: Texts.CouponTitle } }
            UIPopup_Setting_SleepModeButton { width: settings.actionWidth; height: Theme.buttonHeight; SettingAction { color: Theme.blue; sprite: "setting_sleep"; textId: Texts.SettingSleep } }
            UIPopup_Setting_ContactButton { width: settings.actionWidth; height: Theme.buttonHeight; SettingAction { sprite: "menu_inbox"; textId: Texts.SettingContact } }
            UIPopup_Setting_LogOutButton { width: settings.actionWidth; height: Theme.buttonHeight; SettingAction { sprite: "menu_exit"; textId: Texts.SettingLogOut } }
            UIPopup_Setting_DeleteButton { width: settings.actionWidth; height: Theme.buttonHeight; SettingAction { sprite: "setting_delete"; textId: Texts.SettingDelete } }
            UIPopup_Setting_RestoreButton {}
        }
        Caption { anchors.bottom: parent.bottom; width: parent.width; height: 50; textId: Texts.SettingIconCredit }
    }
}
