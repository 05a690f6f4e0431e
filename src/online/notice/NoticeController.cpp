/*
 * Turns game messages into red-dot flags. A message runs the checks that its change can affect,
 * the checks write their results through Mark into one shared Data_Notice, and SendNoticeUpdate
 * then announces that object. The checks themselves announce nothing, so whoever calls them has
 * to. The first battle ground triggers the broad initial pass, and later messages refresh single
 * parts.
 */
#include "online/notice/NoticeController.h"

#include "frame/define/PopupNames.h"
#include "player/Data_User.h"
#include "rules/Data_Notice.h"
#include "rules/Data_Stage.h"
#include "rules/Item.h"

using enum MessageID;

void NoticeController::AwakeImpl() {
    // Both pointers have to be set before the first check, since Mark writes through one and the
    // checks read through the other. The inbox flag is not announced here, but goes out with the
    // next update.
    _noticeData = std::make_shared<Data_Notice>();
    _userData = Ask<Get_UserData>().value();
    CheckInbox();
}

template <MessageID ID, class... Checks>
void NoticeController::RecheckOn(Checks... checks) {
    // The checks are captured by copy because the parameters are gone when the message arrives.
    // The fold drops their results, so checks that answer bool and checks that answer nothing can
    // be mixed. Event_Gacha_Play, for example, runs four checks and sends one update.
    AddListener<ID>([=, this] {
        ((this->*checks)(), ...);
        SendNoticeUpdate();
    });
}

void NoticeController::AddMessageListener() {
    using Self = NoticeController;
    AddListener<Get_Notice_Data>([this](const auto& answer) { answer(_noticeData); });
    AddListener<Event_Battle_CreatedGround>(&Self::OnCreatedGround);
    AddListener<Event_User_ItemValueUpdate>(&Self::OnItemValueUpdate);
    AddListener<Event_Battle_SubTap_Clicked>(&Self::OnSubTapClicked);
    AddListener<Event_Battle_StageCleared>(&Self::OnStageCleared);
    AddListener<Event_Time_UpdateMinute>(&Self::OnMinute);
    // A purchase lights the inbox dot without reading the inbox count. The next CheckInbox
    // overwrites the flag with what the count says.
    AddListener<Event_PlayFab_BuyComplete>([this] {
        Mark(Type_Notice::Inbox, true);
        SendNoticeUpdate();
    });
    AddListener<Event_Popup_Closed>([this](const std::string& name) {
        if (name != PopupName::UIPopup_GradeOption) return;
        CheckGradeOption();
        SendNoticeUpdate();
    });
    // CheckDicePower and CheckInventoryInbox compare the player's level with unlock levels, so a
    // gained level can light their dots with no item changing.
    AddListener<Event_Battle_CharacterLevelUp>([this](bool gained) {
        if (!gained) return;
        CheckGamePass();
        CheckDicePower();
        CheckInventoryInbox();
        SendNoticeUpdate();
    });

    RecheckOn<Event_Shop_PurchaseFreeItemComplete>(&Self::CheckFreeShopItem);
    RecheckOn<Event_Gacha_Play>(&Self::CheckArtifact, &Self::CheckEquipment, &Self::CheckGachaLevelReward,
                                &Self::CheckFreeGacha);
    RecheckOn<Event_Gacha_LevelReward>(&Self::CheckGachaLevelReward);
    RecheckOn<Event_Inventory_Equipped>(&Self::CheckEquipment);
    RecheckOn<Event_Inventory_AllSum>(&Self::CheckEquipment);
    RecheckOn<Event_Inventory_Sum>(&Self::CheckEquipment);
    RecheckOn<Event_User_InboxUpdate>(&Self::CheckInbox);
    RecheckOn<Event_Mission_ValueUpdate>(&Self::CheckMission);
    RecheckOn<Event_User_AttendanceChecked>(&Self::CheckAttendance);
    RecheckOn<Event_User_DayCountReset>(&Self::CheckAttendance);
    RecheckOn<Event_Artifact_LevelUp>(&Self::CheckArtifact);
    RecheckOn<Event_Skill_Unlock>(&Self::CheckSkill);
    RecheckOn<Event_GamePass_Rewarded>(&Self::CheckGamePass);
    RecheckOn<Event_GamePass_RewardedAll>(&Self::CheckGamePass);
    RecheckOn<Event_DicePower_StatUpdate>(&Self::CheckDicePower);
    RecheckOn<Event_Inventory_Inbox_Update>(&Self::CheckInventoryInbox);
}

void NoticeController::SendNoticeUpdate() { SendMessage<Event_Notice_Update>(_noticeData); }

void NoticeController::OnCreatedGround() {
    // The full pass runs for the first ground only; later grounds rely on the messages above
    // having kept the flags current.
    if (_init) return;
    CheckGamePass();
    CheckAttendance();
    CheckEquipment();
    CheckGradeOption();
    CheckArtifact();
    CheckCostume();
    CheckGachaLevelReward();
    CheckFreeShopItem();
    CheckFreeGacha();
    CheckDicePower();
    CheckAwakeningStat();
    CheckStat();
    CheckDungeon();
    CheckInventoryInbox();
    CheckBossTicket(Type_Item::Ticket_DungeonNest);
    CheckBossTicket(Type_Item::Ticket_DarkArmory);
    CheckBossTicket(Type_Item::Ticket_WorldBoss);
    SendNoticeUpdate();
    _init = true;
}

void NoticeController::OnItemValueUpdate(const std::shared_ptr<Item>& item) {
    if (!item) return;
    switch (item->Type()) {
        case Type_Item::Ticket_Gold:
        case Type_Item::Ticket_Dice:
        case Type_Item::Ticket_UpgradeStone:
        // Any one of these four tickets refreshes all the dungeon flags, while a boss ticket below
        // refreshes just its own.
        case Type_Item::Ticket_Meat: CheckDungeon(); break;
        case Type_Item::Pass_Level1:
        case Type_Item::Pass_Level2:
        case Type_Item::Pass_Level3:
        case Type_Item::Pass_Level4:
        case Type_Item::Pass_Level5:
        case Type_Item::Pass_Level6:
        case Type_Item::Pass_Stage1:
        case Type_Item::Pass_Stage2:
        case Type_Item::Pass_Stage3:
        case Type_Item::Pass_Stage4:
        case Type_Item::Pass_Stage5:
        case Type_Item::Pass_Stage6: CheckGamePass(); break;
        case Type_Item::Ticket_DungeonNest:
        case Type_Item::Ticket_DarkArmory:
        case Type_Item::Ticket_WorldBoss: CheckBossTicket(item->Type()); break;
        case Type_Item::AwakeningStone: CheckAwakeningStat(); break;
        // Gold, LevelUpPoint and any item without a case of its own end up here, so a new item
        // type that feeds another check needs a case above.
        default:
            CheckStat();
            CheckLevelStat();
            CheckCostume();
    }
    SendNoticeUpdate();
}

void NoticeController::OnSubTapClicked(Type_SubTap tap) {
    switch (tap) {
        case Type_SubTap::Inventory_Main:
        case Type_SubTap::Inventory_Sword:
        case Type_SubTap::Inventory_Shield:
        case Type_SubTap::Inventory_Ring:
        case Type_SubTap::Inventory_Inbox: CheckEquipment(); break;
        case Type_SubTap::Skill_Active:
        case Type_SubTap::Skill_Passive: CheckSkill(); break;
        // Taps that touch no flag return before the announcement.
        default: return;
    }
    SendNoticeUpdate();
}

void NoticeController::OnStageCleared(const std::shared_ptr<Data_Stage>& stage) {
    if (!stage) return;
    switch (stage->StageType()) {
        // CheckGradeOption looks at the option lines up to the player's grade, so a cleared grade
        // stage can bring a new line into view.
        case Type_Stage::Grade: CheckGradeOption(); break;
        case Type_Stage::Normal: CheckGamePass(); break;
        default: return;
    }
    SendNoticeUpdate();
}

void NoticeController::OnMinute() {
    // The first test is negated because CheckAttendance answers true once attendance is taken,
    // whereas the other two answer true while something waits. With attendance open and a free
    // gacha ready, two updates go out; with nothing waiting, none.
    if (!CheckAttendance()) SendNoticeUpdate();
    if (CheckFreeShopItem()) SendNoticeUpdate();
    if (CheckFreeGacha()) SendNoticeUpdate();
}

bool NoticeController::Mark(Type_Notice kind, bool waiting) {
    // The flag is stored inverted: SetCheck gets true when there is nothing left to see.
    // Mark(Type_Notice::Inbox, true) therefore stores false and answers true. Callers should pass
    // and read the waiting sense and leave the inversion to this line.
    _noticeData->SetCheck(kind, !waiting);
    return waiting;
}

bool NoticeController::Owns(Type_Item item) const { return _userData->GetItemValue(item) > 0; }
