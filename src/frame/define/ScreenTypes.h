/*
 * Names the marks, tabs and slots by which screens are addressed. None of these enums ends in a
 * Max, so a loop over one has to name its last value and must be changed when a value is added
 * after it. Marks and tabs share many names but not their numbers: Costume_Head is 3 as a
 * Type_Notice and 9 as a Type_SubTap, so a cast from one to the other gives a wrong entry.
 */
#pragma once

/// The red-dot marks.
enum class Type_Notice {
    None,
    Character_Stat,
    Character_LevelUp,
    Costume_Head,
    Costume_Body,
    Costume_Etc,
    Inventory_Sword,
    Inventory_Shield,
    Skill_Active,
    Skill_Passive,
    Artifact,
    Gacha_Free_Sword,
    Gacha_Free_Shield,
    Gacha_Free_Skill,
    Gacha_Free_Artifact,
    Temp1,
    Attendance,
    Inbox,
    Mission_Daily,
    Mission_Achievement,
    Temp2,
    Character_Grade_Option,
    Shop_Free_Resource01,
    Shop_Free_Resource02,
    Shop_Free_Resource03,
    Gacha_LevelReward_Sword,
    Gacha_LevelReward_Shield,
    GamePass_Level1,
    GamePass_Level2,
    GamePass_Level3,
    GamePass_Stage1,
    GamePass_Stage2,
    GamePass_Stage3,
    Costume_Weapon,
    Character_DicePower,
    Adventure_DragonNest,
    Adventure_DarkArmory,
    Character_Awakening,
    WorldBoss_MegaWorm,
    Inventory_Ring,
    Gacha_LevelReward_Ring,
    Gacha_Free_Ring,
    Dungeon_Gold,
    Dungeon_UpgradeStone,
    Dungeon_Dice,
    Gacha_LevelReward_Pet,
    Dungeon_Meat,
    Gacha_Free_Pet,
    // The pass marks lie in three runs, so no single offset leads here from Type_GamePass. Level1
    // is 0 there and 27 here, but Level4 is 6 there and 48 here; 27 + 6 would give 33, which is
    // Costume_Weapon.
    GamePass_Level4,
    GamePass_Level5,
    GamePass_Stage4,
    GamePass_Stage5,
    Costume_Shield,
    GamePass_Level6,
    GamePass_Stage6,
    Inventory_Inbox
};

enum class Type_MainTap { None, Character, Costume, Inventory, Skill, Artifact, Gacha, Shop, Pet };

// The prefix names the main tab that an entry belongs to. Character and Shop have no _Main entry,
// so code cannot count on one for each tab.
enum class Type_SubTap {
    None,
    Character_Stat,
    Character_LevelUp,
    Character_GradeUp,
    Character_AwakeningUp,
    Character_DicePower,
    Costume_Main,
    Costume_Weapon,
    Costume_Shield,
    Costume_Head,
    Costume_Body,
    Costume_Etc,
    Inventory_Main,
    Inventory_Sword,
    Inventory_Shield,
    Inventory_Ring,
    Inventory_Inbox,
    Skill_Main,
    Skill_Active,
    Skill_Passive,
    Artifact_Main,
    Gacha_Main,
    Gacha_Pet,
    Shop_Package,
    Shop_Daily,
    Shop_Resource,
    Shop_Mileage,
    Shop_Trade,
    Pet_Main
};

// The order is the reverse of Type_Dungeon, where DarkAmory comes before DragonNest, so map
// between the two by name.
enum class Type_Adventure { DragonNest, DarkArmory };

enum class Type_Event_Halloween { Info, Play, Trade, Shop };

/// Where the shortcut of a battle slot leads.
enum class Type_ContentMove { Pet, Skill };

enum class Type_WorldBossTab { Battle, Reward };

enum class Type_PvPTab { Battle, Shop };

/// The kinds of slot on the PvP preparation screen.
enum class Type_PvPSlot { Pet, ActiveSkill, PassiveSkill };
