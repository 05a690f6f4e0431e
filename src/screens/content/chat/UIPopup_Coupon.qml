import QtQuick
import Tireless

UIBasePopup {
    anchors.fill: parent

    PopupWindow {
        titleId: Texts.CouponTitle
        sprite: "setting_coupon"
        windowWidth: 900
        windowHeight: 850

        Rays { anchors.centerIn: gift; width: 300; opacity: 0.6 }
        Icon { id: gift; anchors.horizontalCenter: parent.horizontalCenter; y: 30; width: 200; height: 200; sprite: "ui_gift" }
        Caption { y: 270; width: parent.width; height: 96; size: 32; textId: Texts.CouponExplanation }
        Field { id: code; y: 400; width: parent.width; hintId: Texts.CouponHint }
        UIPopup_Coupon_OkButton {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 480
            height: Theme.buttonHeight
            inputField: code

            ActionButton { anchors.fill: parent; color: Theme.gold; textId: Texts.CouponRedeem }
        }
    }
}
