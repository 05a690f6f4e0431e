#pragma once

/// Keys of the text table that code asks for by name, as `TextManager::Text_Yes`.
struct TextIds {
    // General texts.
    static constexpr int Text_OwnEffect = 58;
    static constexpr int Text_Notice = 180;
    static constexpr int Text_Yes = 181;
    static constexpr int Text_No = 182;
    static constexpr int Text_Upgrade = 26;
    /// Stands for a level cap that has been reached.
    static constexpr int Text_Max = 183;
    static constexpr int Text_Min = 101;
    static constexpr int Text_PerMin = 204;
    static constexpr int Text_TransparentShield = 289;
    static constexpr int Text_TransparentShield_Description = 290;
    static constexpr int Text_LimitLevel = 295;

    // Help texts.
    static constexpr int Text_MsgHelp_DicePower = 9501;
    static constexpr int Text_MsgHelp_Pet = 9502;
    static constexpr int Text_MsgHelp_EventEndInfo = 9504;
    static constexpr int Text_MsgHelp_PvP = 9505;

    // Toasts.
    static constexpr int Text_Toast_GradeUpPlay = 10000;
    static constexpr int Text_Toast_DiaLack = 10001;
    static constexpr int Text_Toast_DiaGet = 10002;
    static constexpr int Text_Toast_NoEmptySkillSlot = 10004;
    static constexpr int Text_Toast_LevelUpSucceed = 10005;
    static constexpr int Text_Toast_LevelUpFailed = 10006;
    static constexpr int Text_Toast_TicketLack = 10008;
    static constexpr int Text_Toast_DungeonPlay = 10009;
    static constexpr int Text_Toast_DungeonFastPlay = 10010;
    static constexpr int Text_Toast_CommonCurrencyLack = 10011;
    static constexpr int Text_Toast_PurchaseComplete = 10012;
    static constexpr int Text_Toast_EquipmentSumFailed = 10013;
    static constexpr int Text_Toast_EquipmentSumSucceed = 10014;
    static constexpr int Text_Toast_LoginFailed = 10015;
    static constexpr int Text_Toast_BadWord = 10017;
    static constexpr int Text_Toast_GradeOptionNoneChange = 10019;
    static constexpr int Text_Toast_MaxLevel = 10021;
    static constexpr int Text_Toast_EmptyInbox = 10022;
    static constexpr int Text_Toast_ExpiredInbox = 10023;
    static constexpr int Text_Toast_MaxChatLength = 10024;
    static constexpr int Text_Toast_Block = 10025;
    static constexpr int Text_Toast_Report = 10026;
    static constexpr int Text_Toast_AlreadyBlock = 10027;
    static constexpr int Text_Toast_BlockFull = 10028;
    static constexpr int Text_Toast_WrongCoupon = 10029;
    static constexpr int Text_Toast_ExpiredCoupon = 10030;
    static constexpr int Text_Toast_UsedCoupon = 10031;
    static constexpr int Text_Toast_LoadingAd = 10032;
    static constexpr int Text_Toast_Saved = 10033;
    static constexpr int Text_Toast_NoneGachaReward = 10034;
    static constexpr int Text_Toast_GamePassReward = 10035;
    static constexpr int Text_Toast_GamePassRewardAll = 10036;
    static constexpr int Text_Toast_ArtifactLack = 10038;
    static constexpr int Text_Toast_IDCopy = 10039;
    static constexpr int Text_Toast_InventoryAllSumComplete = 10040;
    static constexpr int Text_Toast_InventoryAllSumNone = 10041;
    static constexpr int Text_Toast_DragonNestPlay = 10042;
    static constexpr int Text_Toast_InventorySumNone = 10043;
    static constexpr int Text_Toast_DarkArmoryPlay = 10044;
    static constexpr int Text_Toast_EquipmentNoOwn = 10045;
    static constexpr int Text_Toast_WorldBossPlay = 10046;
    static constexpr int Text_Toast_NoEmptyPetSlot = 10049;
    static constexpr int Text_Toast_MaxPetGrade = 10050;
    static constexpr int Text_Toast_EventEnd = 10051;
    static constexpr int Text_Toast_InboxAlreadyEquipped = 10054;
    static constexpr int Text_Toast_InboxAlreadyPlace = 10055;
    static constexpr int Text_Toast_LinkComplete = 10056;
    static constexpr int Text_Toast_PvPRefreshDelay = 10057;
    static constexpr int Text_Toast_AlreadyEquip = 10058;
    static constexpr int Text_Toast_RestoreCheck = 10059;
    static constexpr int Text_Toast_AlreadyInbox = 10060;

    // Dialog messages.
    static constexpr int Text_Msg_LoginFailed = 10100;
    static constexpr int Text_Msg_SessionExpired = 10101;
    static constexpr int Text_Msg_NetworkInstability = 10102;
    static constexpr int Text_Msg_ChatServerConnectError = 10103;
    static constexpr int Text_Msg_ChatServerDisconnect = 10104;
    static constexpr int Text_Msg_CouponApplied = 10105;
    static constexpr int Text_Msg_ProductComplete = 10106;
    static constexpr int Text_Msg_PurchaseMileageItem = 10107;
    static constexpr int Text_Msg_GameQuit = 10109;
    static constexpr int Text_Msg_SaveFileDiff = 10110;
    static constexpr int Text_Msg_SaveFileOverlap = 10111;
    static constexpr int Text_Msg_Logout = 10112;
    static constexpr int Text_Msg_LevelStatPointReset = 10113;
    static constexpr int Text_Msg_GradeComplete = 10114;
    static constexpr int Text_Msg_GachaSameRate = 10115;
    static constexpr int Text_Msg_AlreadyPurchaseItem = 10117;
    static constexpr int Text_Msg_InventoryItemAllSum = 10119;
    static constexpr int Text_Msg_OpenADDragonNest = 10122;
    static constexpr int Text_Msg_InventoryItemSum = 10123;
    static constexpr int Text_Msg_OpenDicePower = 10124;
    static constexpr int Text_Msg_Reset = 10125;
    static constexpr int Text_Msg_OpenADDarkArmory = 10126;
    static constexpr int Text_Msg_OpenWorldBoss = 10127;
    static constexpr int Text_Msg_OpenEquipmentRing = 10128;
    static constexpr int Text_Msg_OpenPet = 10130;
    static constexpr int Text_Msg_EventLimit = 10131;
    static constexpr int Text_Msg_LinkWarning = 10132;
    static constexpr int Text_Msg_GuestPurchase = 10133;
    static constexpr int Text_Msg_OpenPvP = 10134;

    // Version and account dialogs.
    static constexpr int Text_Msg_BuildUpdate = 11001;
    static constexpr int Text_Msg_Banned_Expire = 11004;
    static constexpr int Text_Msg_Banned_Forever = 11005;
};
