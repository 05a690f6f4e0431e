#pragma once

#include <concepts>
#include <type_traits>

#include "player/Data_Save.h"

// The save format. Each overload calls `visit(key, member)` for the members of one record, in the order in which they
// are written. Stored saves depend on the keys: never rename one.

template <class T, class Record>
concept MaybeConst = std::same_as<std::remove_const_t<T>, Record>;

void VisitMembers(MaybeConst<Data_Save::GachaInfo> auto& gacha, auto&& visit) {
    visit("T", gacha.Type);
    visit("E", gacha.Exp);
    visit("L", gacha.LastRewardLevel);
}

void VisitMembers(MaybeConst<Data_Save::FreeGachaInfo> auto& free, auto&& visit) {
    visit("C", free.Count);
    visit("L", free.LeftSecond);
    visit("D", free.SaveLocalTime);
}

template <class T>
    requires MaybeConst<T, Data_Save::SkillInfo> || MaybeConst<T, Data_Save::Artifact>
void VisitMembers(T& owned, auto&& visit) {
    visit("I", owned.ID);
    visit("L", owned.Level);
    visit("A", owned.Amount);
}

void VisitMembers(MaybeConst<Data_Save::Equipment> auto& equipment, auto&& visit) {
    visit("I", equipment.ID);
    visit("L", equipment.Level);
    visit("A", equipment.Amount);
    visit("P", equipment.Power);
    visit("MP", equipment.OverPower);
    visit("AL", equipment.AddLevel);
}

void VisitMembers(MaybeConst<Data_Save::EquipmentInbox> auto& slot, auto&& visit) {
    visit("I", slot.ID);
    visit("L", slot.Lock);
}

void VisitMembers(MaybeConst<Data_Save::FreePurchaseInfo> auto& product, auto&& visit) {
    visit("I", product.ID);
    visit("C", product.Count);
    visit("L", product.LeftSecond);
    visit("D", product.SaveLocalTime);
}

void VisitMembers(MaybeConst<Data_Save::GradeOption> auto& option, auto&& visit) {
    visit("S", option.Stat);
    visit("V", option.Value);
    visit("L", option.Level);
    visit("LK", option.Lock);
}

void VisitMembers(MaybeConst<Data_Save::GamePass> auto& pass, auto&& visit) {
    visit("N", pass.Normal);
    visit("P", pass.Pass);
}

void VisitMembers(MaybeConst<Data_Save::DicePower> auto& group, auto&& visit) {
    visit("L", group.Count);
    visit("S", group.Stats);
}

void VisitMembers(MaybeConst<Data_Save::Pet> auto& pet, auto&& visit) {
    visit("I", pet.ID);
    visit("L", pet.Level);
    visit("S", pet.Star);
    visit("A", pet.Amount);
    visit("E_S", pet.Slot);
}

void VisitMembers(MaybeConst<Data_Save> auto& save, auto&& visit) {
    visit("U_L", save.Level);
    visit("U_G", save.Grade);
    visit("U_I", save.Items);
    visit("U_SL", save.StatLevel);
    visit("U_LSL", save.LevelStatLevel);
    visit("U_ASL", save.AwakeningStatLevel);
    visit("U_P", save.Pets);
    visit("U_PS", save.PetSlots);
    visit("U_GO", save.GradeOptions);
    visit("U_GO1", save.GradeOptions1);
    visit("U_GO2", save.GradeOptions2);
    visit("U_GOI", save.GradeOptionIndex);
    visit("E_O", save.Equipments);
    visit("E_E", save.EquipmentEquips);
    visit("E_I", save.InboxEquipmentEquips);
    visit("S_O", save.Skills);
    visit("S_S", save.SkillSlots);
    visit("S_CSG", save.CurrentSkillGroup);
    visit("C_O", save.CostumeOwns);
    visit("C_E", save.CostumeEquips);
    visit("G_I", save.GachaInfos);
    visit("FG_I", save.FreeGachaInfos);
    visit("L_CSI", save.LastClearStageIndex);
    visit("L_PSI", save.LastPlayedStageIndex);
    visit("M_DMI", save.DailyMissionId);
    visit("M_DMC", save.DailyMissionCount);
    visit("M_C", save.MissionCount);
    visit("M_GQ", save.GuideQuestIndex);
    visit("M_GSQ", save.GuideSubQuestIndex);
    visit("M_GQC", save.GuideQuestCheckCount);
    visit("AB_C", save.AdBuffCount);
    visit("AB_S", save.AdBuffSeconds);
    visit("S_PPI", save.PackagePurchaseIDs);
    visit("S_RPI", save.ResourcePurchaseIDs);
    visit("S_PGP", save.GamePassInfos);
    visit("S_NFPI", save.FreePurchaseInfos);
    visit("AT", save.Attendance);
    visit("AT_D", save.AttendanceDay);
    visit("ATF", save.Artifacts);
    visit("DGS3", save.Dungeons);
    visit("DGS3BL", save.BestLevelByDungeon);
    visit("DGS3L", save.LastLevelByDungeon);
    visit("A_DA", save.DarkArmoryBestValue);
    visit("PVPI", save.PvPSet);
    visit("O_SAP", save.SkillAutoPlay);
    visit("F_P", save.FirstPlay_DragonNest);
    visit("F_P2", save.FirstPlay_DarkArmory);
    visit("F_P3", save.FirstPlay_WorldBoss);
    visit("F_P4", save.FirstPlay_Meat);
    visit("F_P5", save.FirstPlay_Event);
    visit("F_P6", save.FirstPlay_PvP);
    visit("N_C", save.NickNameChangeCount);
    visit("ST", save.SaveTime);
    visit("DPS", save.DicePowers);
    visit("PTM", save.PlayMinutes);
    visit("GR", save.GameReview);
    visit("E_P", save.Event_DayPunkinCount);
    visit("E_PL", save.Event_PunkinTradeLimit);
}
