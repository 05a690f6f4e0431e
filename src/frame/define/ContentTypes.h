/*
 * Numbers the logins, dungeons, world levels and bosses, game passes, missions and quests. A new
 * value goes at the end, before Max where there is one, so that stored numbers keep their meaning.
 */
#pragma once

// Saves, preferences and tables hold these as plain integers: never renumber them.

enum class Type_Login { None, Google, GameCenter, Guest = 100, Custom = 200 };

enum class Type_Dungeon { Gold, UpgradeStone, Dice, Meat, DarkAmory, DragonNest, Max };

enum class Type_WorldLevel { Level_Normal, Level_Hard, Level_Nightmare };

enum class Type_WorldBoss { Daily, Weekly };

/// Equal to the row of the game-pass table.
enum class Type_GamePass {
    // Level and stage passes are interleaved: Level3 is 2 but Level4 is 6, and Stage3 is 5 but
    // Stage4 is 8. Neither the group nor the tier can be worked out from the number by arithmetic.
    Level1,
    Level2,
    Level3,
    Stage1,
    Stage2,
    Stage3,
    Level4,
    Level5,
    Stage4,
    Stage5,
    Level6,
    Stage6,
    Max
};

enum class Type_GamePass_Group { Level, Stage };

enum class Type_Mission { Daily, Repetition };

/// The mission counters; the Temp ones are reserved.
enum class Type_MissionCheck {
    DailyComplete,
    PlayTime,
    AdPlay,
    WeaponGacha,
    AccessoryGacha,
    SkillGacha,
    EquipmentAdd,
    StageFirstClear,
    MonsterKill,
    CostumeGet,
    // Temp1 to Temp10 fill 10 to 19 and so keep Max at 20.
    Temp1,
    Temp2,
    Temp3,
    Temp4,
    Temp5,
    Temp6,
    Temp7,
    Temp8,
    Temp9,
    Temp10,
    Max
};

enum class Type_GuideQuest { Main, Sub };

enum class Type_GuideQuestCheck {
    Attack,
    HP,
    Critical,
    HPRecovery,
    Hit,
    Avoid,
    LevelUp,
    GradeUp,
    GachaSword,
    GachaShield,
    SkillUse,
    MonsterKill,
    StageClear,
    GoldDungeonClear,
    UpgradeStoneDungeonClear,
    DiceDungeonClear,
    Ads,
    Goto,
    DragonNest,
    GachaRing,
    // End is 20 and lies below Max, so a loop up to Max visits it too.
    End,
    Max
};

// Not interchangeable with the other counters: MonsterKill is 4 here, 11 in Type_GuideQuestCheck
// and 8 in Type_MissionCheck.
enum class Type_SubQuestCheck {
    AddAttack,
    AddHP,
    AddCritical,
    Ads,
    MonsterKill,
    GachaSkill,
    GachaShiled,
    GachaArtifact
};
