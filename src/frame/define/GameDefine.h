#pragma once

#include <cstdint>
#include <string>

#include "engine/Geometry.h"

/// The fixed numbers of the game. Whatever varies by row lives in the design tables.
struct GameDefine {
    /// The base of per-mille rates: 1000 is 100 %.
    static constexpr int Rate = 1000;
    /// Of a cost that the player cannot pay.
    static constexpr Color LackColor{1, 0, 0, 1};

    // Progress and names. Costs are in diamonds; a lock opens at its stage index or level.
    static constexpr int NickNameChangeCost = 1000;
    static constexpr int NickNameChangeMaxCount = 1;
    static constexpr int NickName_Min = 2;
    static constexpr int NickName_Max = 8;
    static constexpr int LevelUpPoint = 3;
    static constexpr int LevelUpPointResetCost = 3000;
    static constexpr int Lock_EquipmentRing_NeedStage = 159;
    static constexpr int Lock_Pet_NeedStage = 139;
    static constexpr int Lock_PvP_NeedLevel = 300;
    static constexpr int MaxDicePowerSlot = 6;
    static constexpr int MaxDicePowerCount = 40;

    // Equipment.
    static constexpr int MaxAmount = 999'999'999;
    static constexpr int MaxEquipmentLevel = 300;
    static constexpr int MaxEquipmentPowerValue = 10;
    static constexpr int MaxEquipmentOverPower = 5;
    static constexpr int MaxEquipmentLevelPerPowerValue = 50;
    static constexpr int MaxEquipmentSubGrade = 3;
    /// Copies that merge into one of the next item.
    static constexpr int UpgradeEquipmentAmount = 5;

    // Skills.
    static constexpr int MaxSkillLevel = 50;
    static constexpr int MaxSkillPowerLevel = 70;
    static constexpr int SkillLevelUpBaseAmount = 5;
    static constexpr int MaxSkillGroup = 3;
    static constexpr int MaxSkillActiveSlots = 5;
    static constexpr int MaxSkillSlots = 8;
    /// The PvP group, saved after the skill and pet groups that the player switches between.
    static constexpr int MaxSkillGroupPlus = 1;
    /// Counted from 1.
    static constexpr int PvP_SkillGroupIndex = 4;

    // Pets.
    static constexpr int MaxPetLevel = 200;
    static constexpr int MaxPetStar = 5;
    static constexpr int MaxPetGroup = 3;
    static constexpr int MaxPetSlots = 3;
    static constexpr float PetRespawnSeconds = 10;
    /// Percent chance that a pet's hit on a loot boss drops loot.
    static constexpr float BossLootPerPetDamage = 10;

    // Artifacts and grade options. The five rates are weights out of 100.
    static constexpr int MaxArticleLevel = 100;
    static constexpr int MaxArtifact = 1'000'000'000;
    static constexpr int Grade_OptionLevel1Rate = 30;
    static constexpr int Grade_OptionLevel2Rate = 26;
    static constexpr int Grade_OptionLevel3Rate = 23;
    static constexpr int Grade_OptionLevel4Rate = 20;
    static constexpr int Grade_OptionLevel5Rate = 1;
    static constexpr int Grade_OptionMaxLevel = 5;

    // Gacha, adverts, attendance and offline time.
    static constexpr int GachaCount_1 = 1;
    static constexpr int GachaCount_10 = 10;
    static constexpr int GachaCount_30 = 30;
    static constexpr int FreeGachaDelaySecond = 1800;
    static constexpr int FreeGachaMaxCount = 3;
    static constexpr int AdBuffCount = 3;
    static constexpr int AdBuffSeconds = 1800;
    static constexpr int MaxAttendance = 15;
    static constexpr int MaxOfflineMinutes = 600;

    // Dungeons, bosses and the seasonal event.
    static constexpr int MaxDungeonLevel = 12;
    static constexpr int DungeonMaxCount = 3;
    static constexpr int DungeonIntervalChargeSecond = 3600;
    static constexpr int DungeonRate = 10'000;
    static constexpr int BossStatRate = 20'000;
    static constexpr int StageLootValueRandomRate = 50;
    static constexpr int Event_DayPunkinPlayCount = 2;
    static constexpr int MaxEvent_PumpkinCount = 100'000;
    static constexpr int Event_PumpkinStageAmount = 100;

    // PvP.
    static constexpr int PvP_DayPlayCount = 3;
    static constexpr int PvP_SlotCount = 3;
    static constexpr int PvP_SlotUpdateDelaySeconds = 10;
    static constexpr int PvP_BattleWinPoint = 100;
    static constexpr int PvP_BattleLosePoint = 30;
    static constexpr int PvP_BattleReward = 1000;
    static constexpr int PvP_PlayerUpdateMinute = 60;
    static constexpr int64_t PvP_AddHPMultiple = 10'000'000'000;

    // Chat and boards.
    static constexpr int MaxChatMessage = 40;
    static constexpr int Chat_Max = 50;
    static constexpr int MaxChatUserBlockCount = 20;
    /// Minutes for which a fetched board is reused.
    static constexpr float RankUpdateInterval = 10;
    static constexpr int MaxStageRankCount = 100;
    static constexpr int MaxWorldBossRankCount = 50;
    static constexpr int MaxEventRankCount = 50;

    // Battle motion, in world units, seconds and animation speed factors.
    static constexpr float HeroAttackSpeed = 0.4f;
    static constexpr float HeroMaxMoveSpeed = 30;
    static constexpr float DefaultMoveSpeed = 20;
    static constexpr float Event_MonsterSpawnSpace = 6;
    static constexpr float Battle_MonsterSpawnCheckRange = 7;
    static constexpr float Battle_AttackRange = 4;
    static constexpr float Battle_BaseBackwardDistance = 4;
    static constexpr float Battle_MonsterBackwardDistance = 1;
    static constexpr float Battle_FxStartMinY = 35;
    static constexpr float CameraLerp = 4;
    static constexpr float DefaultMoveAniSpeed = 1.7f;
    static constexpr float DefaultAttackAniSpeed = 1.7f;
    static constexpr float DefaultMonsterAttackAniSpeed = 2;
    static constexpr float DefaultPetAniSpeed = 2;

    // Hold-to-repeat buttons, in seconds.
    static constexpr float ConsecutivelyStartDelay = 0.2f;
    static constexpr float ConsecutivelyInterval = 0.06f;

    // Keys of the preference store.
    static constexpr const char* SaveKey_Login_Type = "LoginType";
    static constexpr const char* SaveKey_Patch = "patch";
    static constexpr const char* SaveKey_PatchVer = "patch_ver";

    /// The player's backend account id; empty until login.
    static const std::string& SaveKey_Save();
    static void SetSaveKey_Save(std::string key);
    static std::string SaveKey_SaveTime() { return SaveKey_Save() + "_time"; }
    static std::string SaveKey_SaveServerTime() { return SaveKey_Save() + "_stime"; }
    static std::string SaveKey_OfflineTime() { return SaveKey_Save() + "_otime"; }
    static std::string SaveKey_Camera() { return SaveKey_Save() + "_camera"; }
    static std::string SaveKey_StatMultiple() { return SaveKey_Save() + "_stat_multiple"; }
    static std::string SaveKey_LevelStatMultiple() { return SaveKey_Save() + "_levelstat_multiple"; }
};
