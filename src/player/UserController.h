#pragma once

#include <memory>

#include "frame/bus/MessageListener.h"
#include "player/Data_User.h"
#include "player/IStageFlow.h"

class Data_StageDungeon;
class Data_StageGrade;

/// Owns the player's record and carries out every action that the bus asks of it: tests the price, changes the record
/// and answers with events, toasts and popups. A request that names nothing real is dropped without an answer.
class UserController : public MessageListener {
public:
    /// The same record for the whole run; empty until the online start-up completes.
    const std::shared_ptr<Data_User>& UserData() const { return _userData; }

    // Every credit and debit of the flows goes through these, and ends with Event_User_ItemValueUpdate.
    void AddItem(Type_Item itemType, int id, const BigInt& value);
    void AddItem(Type_Item itemType, const BigInt& value) { AddItem(itemType, 0, value); }
    void AddItem(const Item& item);
    void MinusItem(Type_Item itemType, int id, const BigInt& value);
    void MinusItem(Type_Item itemType, const BigInt& value) { MinusItem(itemType, 0, value); }
    void MinusItem(const Item& item);
    void AddItem_RewardPopup(const RecordList<Item>& items);
    void AddItem_RewardPopup(const Item& item);
    void SendMessageItemValue(Type_Item itemType);

    void AddMissionCheckCount(Type_MissionCheck checkType, int value);
    void CompleteMission(int row);
    void CompleteAllMissions();
    /// For a level, grade or stage quest, `value` replaces the count.
    void AddGuideQuestCheckCount(Type_GuideQuestCheck checkType, int value);
    void SetGuideQuestCheckCount(Type_GuideQuestCheck checkType, int value);
    /// Takes the current quest's count from the player's state, where the state decides it.
    void CheckGuideQuest();
    void CompleteGuideQuest();

    void Inventory_Equip(const std::shared_ptr<Data_Equipment>& item);
    void Inventory_EquipmentUpgrade(const std::shared_ptr<Data_Equipment>& item, bool full);
    void Inventory_PowerUp(const std::shared_ptr<Data_Equipment>& item);
    void Inventory_PowerMaxLevelUp(const std::shared_ptr<Data_Equipment>& item);
    /// These two answer whether the merge would use up copies that could buy a costume now.
    bool CheckInventory_Sum(const Data_Equipment& item) const;
    bool CheckInventory_AllSum(Type_Equipment type) const;
    /// These two answer whether anything was merged.
    bool Inventory_Sum(Data_Equipment& item);
    bool Inventory_AllSum(Type_Equipment type);
    /// The copies of an equipment row that the costumes not yet owned cost.
    int CostumeNeedCount(int id) const;

    /// A draw that has been paid for.
    void Gacha(const Msg_GachaRequest& request, Data_Gacha& gacha);

private:
    void AddMessageListener() override;
    void OnInitComplete(const std::shared_ptr<PlayFabInfo>& info);

    /// For a request whose payload is a pointer: `handler` is called unless it is null.
    template <MessageID ID, class Handler>
    void AddPointerListener(Handler handler) {
        AddListener<ID>([this, handler](const PayloadOf<ID>& pointer) {
            if (!pointer) return;
            if constexpr (std::is_invocable_v<Handler, UserController*, PayloadOf<ID>>) {
                (this->*handler)(pointer);
            } else {
                (this->*handler)(*pointer);
            }
        });
    }
    /// A callback for others to keep, which does nothing once the controller is gone.
    template <class Callback>
    auto WhileAlive(Callback callback) {
        return [self = Handle<UserController>(this), callback](auto... arguments) {
            if (self) callback(arguments...);
        };
    }

    // Prices and answers.
    /// The kind exists and, where the id names a row, so does the row.
    static bool IsKnownItem(Type_Item itemType, int id);
    /// Shows the shortage toast when the player holds less than `cost`.
    bool CanAfford(Type_Item itemType, const BigInt& cost, int id = 0);
    /// CanAfford, then MinusItem.
    bool TryPay(Type_Item itemType, const BigInt& cost);
    /// Shows the toast for a step that is not available unless `available`.
    bool RequireStep(bool available);
    void ShowReward(RecordList<Item> items);
    void SubmitScore(std::string boardName, int value);

    void AddStageListeners();
    void MoveStage(int index);
    void RetryStage(bool stageBack);
    void EndRunningStage();
    void OnStageClear(const std::shared_ptr<Data_Stage>& stage);
    void ClearNormalStage(int stageID);
    void RecordFirstClear(int stageID);
    void ClearGradeStage(const Data_StageGrade& stage);
    void ClearContentStage(const Data_Stage& stage);
    void ClearDungeonStage(const Data_StageDungeon& stage, const BigInt& gathered);

    void AddContentListeners();
    bool IsStageChangeEnable() const { return _playController && _playController->IsStageChangeEnable(); }
    bool HasTickets(Type_Item ticket, int count);
    template <MessageID Check, MessageID Enter>
    void AddEntryListener(Type_Item ticket);
    void EnterDungeon(const std::shared_ptr<Data_Dungeon>& dungeon);
    void SweepDungeon(const Msg_FastDungeon& request);
    void EnterPvP(const Msg_PvP& fight);
    void OnPvPResult(const Msg_PvP& fight);
    void OnPvPScore(int score);
    void SetPvPSlot(const Msg_PvPBattleItem& request, bool fill);
    void PlacePvPSlot(const Msg_PvPBattleItem& request, bool fill);

    void AddGrowthListeners();
    void LevelUpStat(const Msg_StatUp& request);
    void LevelUpLevelStat(const Msg_StatUp& request);
    void LevelUpAwakening(const Msg_StatUp& request);
    void ResetLevelStat();
    void LevelUpCharacter();
    void ChangeGradeOptions(const Msg_GradeOption& request);
    void RollDicePower(int group);

    void AddCollectionListeners();
    void PurchaseCostume(const std::shared_ptr<Data_Costume>& costume);
    void EquipCostume(const std::shared_ptr<Data_Costume>& costume);
    void LevelUpArtifact(const std::shared_ptr<Data_Artifact>& artifact);

    void AddEquipmentListeners();
    void RefreshWorn(const Data_Equipment& item);
    void UnlockInbox(Data_InventoryInbox& slot);
    void FillInbox(const Msg_InventoryInbox& request);
    void EmptyInbox(Data_InventoryInbox& slot);

    void AddMergeListeners();
    void RequestSum(const std::shared_ptr<Data_Equipment>& item);
    void RequestAllSum(Type_Equipment type);
    /// Runs `merge` at once, or after a Yes to the question.
    void ConfirmMerge(bool ask, int questionTextID, std::function<void()> merge);
    bool MergeCopies(Data_Equipment& item);

    void AddGachaListeners();
    /// Runs `reward` once the advert has been watched.
    void WatchAdvert(std::string name, std::function<void()> reward);
    void CountAdvert();
    void PlayGacha(const Msg_GachaRequest& request);
    void ClaimGachaLevelReward(Type_Gacha type);
    void StartAdBuff(Type_ADBuff buff);
    void ClaimFreeProduct(const Table::Shop& row);

    void AddSkillListeners();
    bool HasSkillCopies(const Data_Skill& skill);
    void EquipSkill(const Msg_SkillEquipInfo& request);
    void LevelUpSkill(Data_Skill& skill);
    void PowerUpSkill(Data_Skill& skill);
    void ChangeSkillToBooks(const Msg_SkillBookChange& request);

    void AddPetListeners();
    void PlacePet(const Msg_PetPlaceInfo& request);
    void LevelUpPet(const std::shared_ptr<Data_Pet>& pet);
    void StarUpPet(const std::shared_ptr<Data_Pet>& pet);
    void ChangePetToSouls(const Msg_PetSoulChange& request);

    void AddMissionListeners();
    /// Records the claim and answers its diamonds; 0 when there is nothing to claim.
    BigInt ClaimMission(const Table::Mission& mission);
    void PayMissionReward(const BigInt& diamonds);
    void ClaimAttendance();

    void AddTimeListeners();
    void CreditLoot(const std::shared_ptr<Item>& item);
    void OnNewDay();
    void OnSecond();
    void OfferOfflineReward(int minutes);

    void AddAccountListeners();
    void SetInboxCount(int count);
    void GrantMail(const RecordList<Data_Inbox>& mails, int mailsLeft);
    void ChangeNickName(const std::string& name);
    void BlockUser(const BlockInfo& user);

    void AddShopListeners();
    void OnBuyComplete(const Table::Shop& row);
    void PurchaseMileageItem(const Table::Shop& row);
    void ClaimPassReward(const Msg_GamePass& request);
    void ClaimAllPassRewards();
    void TradeItem(const Msg_ItemTrade& trade);
    void TradeEventItem(const Table::EventTrade& row);
    void TradePvPItem(const Table::PvPTrade& row);

    const std::shared_ptr<Data_User> _userData = std::make_shared<Data_User>();
    Handle<IStageFlow> _playController;
    std::shared_ptr<Data_Stage> _currentStage;
    /// A stage is ending.
    bool _stageOver = false;
    /// The record has been built.
    bool _gamePlay = false;
    /// Until the board has answered, the PvP point holds only what was won since the start, and is not submitted.
    bool _pvpScoreKnown = false;
};
