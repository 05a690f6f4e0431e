import QtQuick
import Tireless

UIMain {
    anchors.fill: parent

    UIMain_UserInfoButton { objectName: "UserInfoButton"; x: 16; y: 16; width: 124; height: 124; ProfilePhoto { enabled: false } }
    SideMenus { y: 160; width: parent.width }
    ChatBar { anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16; bottomMargin: 166 } chatWindow: chat }
    Tabs {}
    ChatWindow { id: chat }
    PopupLayers {}
}
