import QtQuick
import Tireless

// The row of main tabs along the bottom, and the panel that opens above it, over the lower three fifths of the screen.
Item {
    readonly property int barHeight: 164
    readonly property alias open: panel.visible
    readonly property alias panelTop: panel.y

    anchors.fill: parent

    UITap_Main {
        id: panel
        anchors { fill: parent; topMargin: parent.height * 0.4 - 24; bottomMargin: parent.barHeight }

        Panel { anchors { fill: parent; leftMargin: -4; rightMargin: -4; bottomMargin: -40 } color: Theme.window; radius: 30; borderWidth: 4; light: 0.25; blocks: true }
        KeepClear { anchors.fill: parent }
        UITap_Sub {
            id: subTabs

            // From the left edge of one button to that of the next.
            readonly property real pitch: (width + spacing) / count
            readonly property int spacing: 20

            component Division: Rectangle {
                required property int after

                objectName: "division"
                x: (after + 1) * subTabs.pitch - (subTabs.spacing + width) / 2
                anchors.verticalCenter: parent.verticalCenter
                width: 4
                height: 56
                radius: 2
                color: "#4dffffff"
            }

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16; bottomMargin: 20 }
            height: 92
            divisions: separators

            Row {
                anchors.fill: parent
                spacing: subTabs.spacing

                Repeater {
                    model: 5

                    UITap_SubButton {
                        width: subTabs.pitch - subTabs.spacing
                        height: subTabs.height
                        text: face.label; selection: face.selection; noticeMark: dot

                        TabFace { id: face }
                        NoticeDot { id: dot }
                    }
                }
            }
            Item {
                id: separators
                anchors.fill: parent

                Division { after: 0 }
                Division { after: 1 }
                Division { after: 2 }
                Division { after: 3 }
            }
        }
        UITap_Loader { anchors { fill: parent; margins: 16; topMargin: 20; bottomMargin: subTabs.height + 36 } }
    }
    Panel {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: -6 }
        height: parent.barHeight + 6
        color: Theme.window
        shade: Theme.well
        radius: 0
        light: 0.25
        blocks: true

        KeepClear { anchors.fill: parent }
    }
    Row {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: parent.barHeight

        MainTab {
            objectName: "CharacterTab"; mainTap: Type_MainTap.Character; sprite: "tab_character"; textId: Texts.MainTabCharacter
            notices: [Type_Notice.Character_Stat, Type_Notice.Character_LevelUp, Type_Notice.Character_Grade_Option,
                      Type_Notice.Character_Awakening, Type_Notice.Character_DicePower]
        }
        MainTab {
            objectName: "InventoryTab"; mainTap: Type_MainTap.Inventory; sprite: "tab_inventory"; textId: Texts.MainTabInventory
            notices: [Type_Notice.Inventory_Sword, Type_Notice.Inventory_Shield, Type_Notice.Inventory_Ring,
                      Type_Notice.Inventory_Inbox]
        }
        MainTab {
            objectName: "SkillTab"; mainTap: Type_MainTap.Skill; sprite: "tab_skill"; textId: Texts.MainTabSkill
            notices: [Type_Notice.Skill_Active, Type_Notice.Skill_Passive]
        }
        MainTab { objectName: "PetTab"; mainTap: Type_MainTap.Pet; sprite: "tab_pet"; textId: Texts.MainTabPet }
        MainTab {
            objectName: "ArtifactTab"; mainTap: Type_MainTap.Artifact; sprite: "tab_artifact"; textId: Texts.MainTabArtifact
            notices: [Type_Notice.Artifact]
        }
        MainTab {
            objectName: "CostumeTab"; mainTap: Type_MainTap.Costume; sprite: "tab_costume"; textId: Texts.MainTabCostume
            notices: [Type_Notice.Costume_Weapon, Type_Notice.Costume_Shield, Type_Notice.Costume_Head,
                      Type_Notice.Costume_Body, Type_Notice.Costume_Etc]
        }
        MainTab {
            objectName: "GachaTab"; mainTap: Type_MainTap.Gacha; sprite: "tab_gacha"; textId: Texts.MainTabGacha
            notices: [Type_Notice.Gacha_Free_Sword, Type_Notice.Gacha_Free_Shield, Type_Notice.Gacha_Free_Ring,
                      Type_Notice.Gacha_Free_Skill, Type_Notice.Gacha_Free_Artifact, Type_Notice.Gacha_Free_Pet,
                      Type_Notice.Gacha_LevelReward_Sword, Type_Notice.Gacha_LevelReward_Shield,
                      Type_Notice.Gacha_LevelReward_Ring]
        }
        MainTab {
            objectName: "ShopTab"; mainTap: Type_MainTap.Shop; sprite: "tab_shop"; textId: Texts.MainTabShop
            notices: [Type_Notice.Shop_Free_Resource01, Type_Notice.Shop_Free_Resource02, Type_Notice.Shop_Free_Resource03]
        }
    }
}
