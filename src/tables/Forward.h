/*
 * Declares the table row types by name alone, so that a header can hold pointers or references to
 * them without including each table; reading a column needs that table's own header.
 */
#pragma once

namespace Table {

struct AccountLevel;
struct Artifact;
struct Attendance;
struct Costume;
struct Equipment;
struct EquipmentLevel;
struct EventTrade;
struct Gacha;
struct GachaGroup;
struct GamePass;
struct GradeOption;
struct GuideQuest;
struct InventoryInbox;
struct Mission;
struct Monster;
struct Pet;
struct PetSkill;
struct PvPTrade;
struct Shop;
struct Skill;
struct Stage;
struct StageDarkArmory;
struct StageDragonNest;
struct StageDungeon;
struct StageEvent;
struct StageGrade;
struct StagePvP;
struct StageWorldBoss;
struct Text;
struct World;

}  // namespace Table
