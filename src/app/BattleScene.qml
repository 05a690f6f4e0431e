import QtQuick
import Tireless

UIMain {
    anchors.fill: parent

    UIMain_UserInfoButton { objectName: "UserInfoButton"; x: 16; y: 16; width: 124; height: 124; ProfilePhoto { enabled: false } }
    SideMenus { y: 160; width: parent.width }
    Tabs {}
    PopupLayers {}
}
