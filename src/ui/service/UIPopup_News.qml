import QtQuick
import Tireless

UIPopup_News {
    anchors.fill: parent
    list: rows

    PopupWindow {
        titleId: Texts.NewsTitle
        sprite: "menu_news"
        windowHeight: 1320

        List { id: rows; anchors.fill: parent; emptyTextId: Texts.NewsEmpty }
    }
}
