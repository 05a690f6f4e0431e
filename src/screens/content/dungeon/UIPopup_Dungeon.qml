import QtQuick
import Tireless

UIBasePopup {
    anchors.fill: parent

    UIDungeon_LockInfo { meatDungeon: meat }
    PopupWindow {
        titleId: Texts.DungeonTitle
        sprite: "menu_dungeon"
        windowWidth: 1040
        windowHeight: cards.height + 186
        corner: UIDungeon_CloseButton { id: close; CloseFace {} }

        Column {
            id: cards
            width: parent.width
            spacing: Theme.gap

            DungeonCard {
                objectName: "Gold"; dungeonType: Type_Dungeon.Gold
                titleId: Texts.GoldDungeon; monster: "icon_monster_mimic"; prize: "icon_gold"; color: "#c7902a"
            }
            DungeonCard {
                objectName: "UpgradeStone"; dungeonType: Type_Dungeon.UpgradeStone
                titleId: Texts.UpgradeStoneDungeon; monster: "icon_monster_crystal"; prize: "icon_upgradestone"; color: "#a652b8"
            }
            DungeonCard {
                objectName: "Dice"; dungeonType: Type_Dungeon.Dice
                titleId: Texts.DiceDungeon; monster: "icon_monster_dice"; prize: "icon_dice"; color: "#3a86c9"
            }
            DungeonCard {
                id: meat
                objectName: "Meat"; dungeonType: Type_Dungeon.Meat
                titleId: Texts.MeatDungeon; monster: "icon_monster_boar"; prize: "icon_pet_feed"; color: "#5c9c46"
            }
        }
    }
}
