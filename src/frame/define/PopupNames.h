/*
 * Gives each window one constant for its name, so that the code opening a window and the code
 * closing it use the same text. An array passed to OpenPopup or ClosePopup becomes a std::string,
 * which then travels in the message. Because the text is the name of an asset, changing it here
 * means renaming the layout as well, whereas a misspelt constant already fails to compile. Being
 * inline, each array is a single object shared by all the sources that include it.
 */
#pragma once

/// The addresses of the windows: the asset names of their layouts.
namespace PopupName {

// This text is the beginning of all the others, so names must be compared whole; a prefix test for
// it would match every window. As arrays, two constants must not be compared with == either, since
// that compares addresses; make one a std::string first.
inline constexpr char UIPopup[] = "UIPopup";
inline constexpr char UIPopup_Reward[] = "UIPopup_Reward";
inline constexpr char UIPopup_Reward_DragonNest[] = "UIPopup_Reward_DragonNest";
inline constexpr char UIPopup_Reward_DarkArmory[] = "UIPopup_Reward_DarkArmory";
inline constexpr char UIPopup_Reward_WorldBoss[] = "UIPopup_Reward_WorldBoss";
inline constexpr char UIPopup_GachaResult[] = "UIPopup_GachaResult";
inline constexpr char UIPopup_GachaRate[] = "UIPopup_GachaRate";
inline constexpr char UIPopup_PetGachaRate[] = "UIPopup_PetGachaRate";
inline constexpr char UIPopup_Dead[] = "UIPopup_Dead";
inline constexpr char UIPopup_GradeOption[] = "UIPopup_GradeOption";
inline constexpr char UIPopup_GradeOptionHelp[] = "UIPopup_GradeOptionHelp";
inline constexpr char UIPopup_ChatBlockList[] = "UIPopup_ChatBlockList";
inline constexpr char UIPopup_ChatUserPop[] = "UIPopup_ChatUserPop";
inline constexpr char UIPopup_Coupon[] = "UIPopup_Coupon";
inline constexpr char UIPopup_UserInfo[] = "UIPopup_UserInfo";
inline constexpr char UIPopup_SaveDiff[] = "UIPopup_SaveDiff";
inline constexpr char UIPopup_Offline[] = "UIPopup_Offline";
inline constexpr char UIPopup_Dungeon[] = "UIPopup_Dungeon";
inline constexpr char UIPopup_Exit[] = "UIPopup_Exit";
inline constexpr char UIPopup_Win[] = "UIPopup_Win";
// Has no underscore after UIPopup, unlike the other longer names, so code that builds or splits
// names at "UIPopup_" does not cover it.
inline constexpr char UIPopupNewsItem[] = "UIPopupNewsItem";
inline constexpr char UIPopup_Adventure[] = "UIPopup_Adventure";
inline constexpr char UIPopup_Advert[] = "UIPopup_Advert";
inline constexpr char UIPopup_Update[] = "UIPopup_Update";
inline constexpr char UIPopup_NameChange[] = "UIPopup_NameChange";
inline constexpr char UIPopup_Review[] = "UIPopup_Review";
inline constexpr char UIPopup_EquipmentPowerUp[] = "UIPopup_EquipmentPowerUp";
// Begins with the whole text of UIPopup_WorldBoss, as the UIPopup_PvPReady group does with
// UIPopup_PvP: another reason to match complete names.
inline constexpr char UIPopup_WorldBossRewardInfo[] = "UIPopup_WorldBossRewardInfo";
inline constexpr char UIPopup_OtherUserInfo[] = "UIPopup_OtherUserInfo";
inline constexpr char UIPopup_PetDetail[] = "UIPopup_PetDetail";
inline constexpr char UIPopup_PetChanger[] = "UIPopup_PetChanger";
inline constexpr char UIPopup_SkillChanger[] = "UIPopup_SkillChanger";
inline constexpr char UIPopup_Event_Halloween[] = "UIPopup_Event_Halloween";
inline constexpr char UIPopup_ShopDetail[] = "UIPopup_ShopDetail";
inline constexpr char UIPopup_EventRewardInfo[] = "UIPopup_EventRewardInfo";
inline constexpr char UIPopup_Equipments[] = "UIPopup_Equipments";
inline constexpr char UIPopup_FastBattle[] = "UIPopup_FastBattle";
inline constexpr char UIPopup_PvPReady[] = "UIPopup_PvPReady";
inline constexpr char UIPopup_PvPReadyItem[] = "UIPopup_PvPReadyItem";
inline constexpr char UIPopup_PvPWin[] = "UIPopup_PvPWin";
inline constexpr char UIPopup_PvPLose[] = "UIPopup_PvPLose";
inline constexpr char UIPopup_PvPResult[] = "UIPopup_PvPResult";
inline constexpr char UIPopup_Setting[] = "UIPopup_Setting";
inline constexpr char UIPopup_Rank[] = "UIPopup_Rank";
inline constexpr char UIPopup_GamePass[] = "UIPopup_GamePass";
inline constexpr char UIPopup_Mission[] = "UIPopup_Mission";
inline constexpr char UIPopup_Buff[] = "UIPopup_Buff";
inline constexpr char UIPopup_Stage[] = "UIPopup_Stage";
inline constexpr char UIPopup_Inbox[] = "UIPopup_Inbox";
inline constexpr char UIPopup_Attendance[] = "UIPopup_Attendance";
inline constexpr char UIPopup_News[] = "UIPopup_News";
inline constexpr char UIPopup_WorldBoss[] = "UIPopup_WorldBoss";
inline constexpr char UIPopup_PvP[] = "UIPopup_PvP";

}  // namespace PopupName
