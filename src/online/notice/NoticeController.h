#pragma once

#include <memory>

#include "frame/bus/MessageListener.h"

/// Decides where a red dot shows: it checks the player's record whenever that changes, and announces the flags.
class NoticeController : public MessageListener {
private:
    void AwakeImpl() override;
    void AddMessageListener() override;
    /// The message runs the checks in order, and then announces.
    template <MessageID ID, class... Checks>
    void RecheckOn(Checks... checks);
    void SendNoticeUpdate();

    void OnCreatedGround();
    void OnItemValueUpdate(const std::shared_ptr<Item>& item);
    void OnSubTapClicked(Type_SubTap tap);
    void OnStageCleared(const std::shared_ptr<Data_Stage>& stage);
    void OnMinute();

    /// Answers `waiting`.
    bool Mark(Type_Notice kind, bool waiting);
    bool Owns(Type_Item item) const;

    void CheckStat();
    void CheckLevelStat();
    void CheckAwakeningStat();
    void CheckDicePower();
    void CheckGradeOption();
    void CheckEquipment();
    void CheckInventoryInbox();
    void CheckArtifact();
    void CheckSkill();
    void CheckCostume();
    bool CheckPurchaseEnableCostume(Type_Costume type) const;

    void CheckDungeon();
    void CheckBossTicket(Type_Item ticket);
    void CheckGachaLevelReward();
    void CheckGamePass();
    void CheckMission();
    void CheckInbox();
    // These two answer whether something waits.
    bool CheckFreeGacha();
    bool CheckFreeShopItem();
    /// Answers whether today's attendance has been taken.
    bool CheckAttendance();

    std::shared_ptr<Data_Notice> _noticeData;
    std::shared_ptr<const Data_User> _userData;
    bool _init = false;
};
