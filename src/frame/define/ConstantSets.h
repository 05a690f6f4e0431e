/*
 * Gives names to the numbers and strings by which code refers to table rows, layers, tags, scenes,
 * boards and battle sides. The structs hold only static constants and are never needed as objects.
 * The numbers are plain ints, so the compiler does not notice a skill row passed where a pet-skill
 * row is meant. The strings are C pointers: compare them as std::string or std::string_view, since
 * == on two pointers compares addresses.
 */
#pragma once

/// Rows of the costume table.
struct ID_Costume {
    static constexpr int TransparentShield = 53;
};

/// Rows of the skill table: A for active, P for passive.
struct ID_Skill {
    static constexpr int A_FireSword = 0;
    static constexpr int A_FireSlash = 1;
    static constexpr int A_Dash = 2;
    static constexpr int A_Nova = 3;
    static constexpr int A_AttackUp = 4;
    static constexpr int A_PoisionArea = 5;
    static constexpr int A_Heal = 6;
    static constexpr int A_Berserker = 7;
    static constexpr int A_LightningBolt = 8;
    static constexpr int A_Meteor = 9;
    static constexpr int A_FastMove = 10;
    static constexpr int A_Blizzard = 11;
    static constexpr int A_Pull = 12;
    static constexpr int A_Darkball = 13;
    static constexpr int A_CriticalUp = 14;
    static constexpr int A_BigMeteor = 15;
    static constexpr int P_AttackUp = 16;
    static constexpr int P_HPUp = 17;
    static constexpr int P_AvoidUp = 18;
    static constexpr int P_Freeze = 19;
    static constexpr int P_Poision = 20;
    static constexpr int P_PowerWave = 21;
    static constexpr int P_BloodAttack = 22;
    static constexpr int P_BossAttack = 23;
    // Active skills are not one run of numbers: they take 0 to 15 and 28 to 31, with the passives
    // at 16 to 23 between them. A test such as id < 16 would therefore miss A_SpinAttack.
    static constexpr int A_SpinAttack = 28;
    static constexpr int A_HealArea = 29;
    static constexpr int A_Unbeatable = 30;
    static constexpr int A_LightningStorm = 31;
};

/// Rows of the pet-skill table.
struct ID_PetSkill {
    static constexpr int CriticalRising = 0;
    static constexpr int HpRising = 1;
    static constexpr int HpRecoveryRising = 2;
    static constexpr int HitRising = 3;
    static constexpr int BackwardBlock = 4;
    // The numbering skips 5 and 7, so a row cannot be found by counting the names.
    static constexpr int GoldRising = 6;
    static constexpr int ExpRising = 8;
    static constexpr int PowerAttack = 9;
};

struct ID_Layer {
    static constexpr int RenderTexture = 7;
    // The other layers here are indices, while this is a bit mask: 1 << 7 is 128. The bare index 7
    // used as a mask would mean layers 0, 1 and 2 instead.
    static constexpr int RenderTextureMask = 1 << RenderTexture;
    static constexpr int HeroProjectile = 11;
    static constexpr int MonsterProjectile = 12;
};

struct ID_Tag {
    static constexpr const char* Player = "Player";
    static constexpr const char* Monster = "Monster";
    static constexpr const char* CheckPoint = "CheckPoint";
    static constexpr const char* Pet = "Pet";
};

struct Name_Scene {
    static constexpr const char* Logo = "LogoScene";
    static constexpr const char* Title = "TitleScene";
    static constexpr const char* Battle = "BattleScene";
};

/// The backend's boards.
struct Name_ScoreBoard {
    // The same text as Stage, so both names lead to one board.
    static constexpr const char* TitleRank = "Stage";
    static constexpr const char* Stage = "Stage";
    static constexpr const char* WorldBoss = "WorldBoss";
    static constexpr const char* Event = "Event";
    // The text differs from the member's name, so pass the constant and do not build the string
    // from the name.
    static constexpr const char* PvP = "PvP_Beta";
};

/// The two sides of a battle. A hit lands only on the attacker's enemy side.
struct Type_Area {
    static constexpr int Ally = 2;
    static constexpr int Enemy = 4;
};
