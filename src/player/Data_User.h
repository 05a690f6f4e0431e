#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/BigInt.h"
#include "engine/DateTime.h"
#include "frame/define/Enums.h"
#include "frame/messages/GrowthMessages.h"
#include "frame/time/RemaningTimeChecker.h"
#include "player/Data_Save.h"
#include "rules/IPlayerRecord.h"
#include "rules/Records.h"
#include "tables/Forward.h"

class Data_EquipmentInfo;
class Data_Gacha;
class Data_PetSlot;

/// A player at run time: the signed-in player, or a rival built from a copy of that player's save.
///
/// Every operation writes its change into the save and stores it at once. Operations test no prices: that is
/// UserController's work, and everyone else only reads. Skill and pet groups and slots count from 1; an index or id
/// that does not exist changes nothing.
class Data_User final : public IPlayerRecord {
public:
    /// Empty until Load.
    Data_User();
    Data_User(const Data_User&) = delete;
    Data_User& operator=(const Data_User&) = delete;

    /// Only the signed-in player's own record is ever stored.
    bool IsLocalUser() const { return _isLocalUser; }
    void SetLocalUser() { _isLocalUser = true; }
    /// Builds the record, once, around `saveData`, which it pads and goes on changing; null means the local save.
    void Load(std::shared_ptr<Data_Save> saveData);
    const std::shared_ptr<Data_Save>& SaveData() const { return _saveData; }
    void Save();

    // Who the player is. The backend keeps these, not the save.
    const std::string& Name() const override { return _name; }
    const std::string& PlayFabID() const { return _playFabID; }
    int PvPPoint() const { return _pvpPoint; }
    /// 0 until known.
    int StageRank() const { return _stageRank; }
    int InboxCount() const { return _inboxCount; }
    const std::shared_ptr<Data_ChatBlockInfo>& ChatBlockInfo() const { return _chatBlockInfo; }
    void SetUserName(std::string name) { _name = std::move(name); }
    void SetPlayFabID(std::string id) { _playFabID = std::move(id); }
    void SetPvPPoint(int point) { _pvpPoint = point; }
    void SetStageRank(int rank) { _stageRank = rank; }
    void SetInboxCount(int count) { _inboxCount = count > 0 ? count : 0; }
    void SetChatBlockInfo(std::shared_ptr<Data_ChatBlockInfo> info);

    // Items. These never touch the copies of equipment.
    /// Indexed by Type_Item.
    const RecordList<Item>& ItemValues() const { return _itemValues; }
    /// Logs an error and answers null for an unknown kind.
    std::shared_ptr<Item> GetItem(Type_Item type) const;
    /// For equipment, the copies of row `id`.
    BigInt GetItemValue(Type_Item type, int id = 0) const override;
    BigInt GetItemValue(const Item& item) const;
    void AddItem(Type_Item type, const BigInt& value);
    void AddItem(const Item& item);
    /// Has no floor.
    void MinusItem(Type_Item type, const BigInt& value) { AddItem(type, -value); }
    void SetItem(Type_Item type, const BigInt& value);
    bool IsAdFree() const;

    // Level, grade and stats.
    int Level() const override { return _saveData->Level; }
    Type_Grade Grade() const override { return static_cast<Type_Grade>(_saveData->Grade); }
    const std::shared_ptr<Data_Ability>& AbilityData() const { return _abilityData; }
    BigInt Exp() const { return GetItemValue(Type_Item::Exp); }
    int LevelByExp() const;
    bool EnableLevelUp() const { return Level() < LevelByExp(); }
    bool IsMaxLevel() const;
    /// The total experience at which this level began.
    BigInt LevelExp() const;
    /// The total experience at which the next level begins; at the top level, that of the top level.
    BigInt NextExp() const;
    float ExpRate() const;
    /// Recomputes the hero's stats from what is worn and parked now.
    void UpdateStat();
    bool LevelUp();
    void GradeUp();
    void LevelUpStat(Type_Stat stat, int levelUpValue);
    void LevelUpLevelStat(Type_Stat stat, int levelUpValue);
    void LevelUpAwakeningStat(Type_Stat stat, int levelUpValue);
    void ResetLevelStat();

    // Grade options. Pages count from 0, and a page's lines are indexed by Type_Grade.
    static constexpr int GradeOptionPageCount = 3;
    int GradeOptionIndex() const { return _saveData->GradeOptionIndex; }
    /// These two answer null for a page that does not exist.
    const RecordList<Data_GradeStat>* GetGradeOptions(int index) const;
    std::shared_ptr<Data_GradeStat> GetGradeOptionStat(int index, Type_Grade grade) const;
    /// Toggles.
    void SetGradeOptionLock(int index, Type_Grade grade);
    /// Rolls one line anew. The stats follow at UpdateSelectGradeOptions.
    void ChangeGradeOptions(int index, int gradeID);
    void SetSelectGradeOption(int index);
    void UpdateSelectGradeOptions();

    // Dice power. Groups count from 0.
    const std::shared_ptr<Data_DicePower>& DicePowerData() const { return _dicePowerData; }
    /// One roll; false when the group has none left.
    bool UpdateDicePowerStat(int group, Type_DicePowerStat& stat, int& value);
    void ResetDicePowerStat(int group);

    // Equipment.
    /// One for each table row, in row order, owned or not.
    const RecordList<Data_Equipment>& Equipments() const override { return _equipments; }
    const std::map<Type_Equipment, std::shared_ptr<Data_EquipmentInfo>>& EquipmentGroupInfos() const {
        return _equipmentGroupInfos;
    }
    const RecordList<Data_InventoryInbox>& InboxEquipments() const { return _inboxEquipments; }
    void EquipmentLevelUp(Data_Equipment& item, int levelup);
    void EquipmentPowerUp(Data_Equipment& item);
    /// One over-power step, for one copy.
    void EquipmentPowerMaxLevelUp(Data_Equipment& item);
    void EquipEquipment(int id);
    void AddEquipment(int id, int value);
    void MinusEquipment(int id, int value);
    void AddEquipments(const std::vector<int>& ids);
    /// Stores what was changed directly on the equipment records.
    void UpdateSaveEquipmentData();
    /// Recomputes a type's collection level and its bonus.
    void UpdateEquipmentCollection(Type_Equipment type);
    void UnlockInbox(Data_InventoryInbox& slot);
    /// Null empties the slot.
    void SetInboxEquipment(Data_InventoryInbox& slot, std::shared_ptr<Data_Equipment> item);

    // Costumes and artifacts: one for each table row, in row order.
    const RecordList<Data_Costume>& Costumes() const override { return _costumes; }
    /// The ids of the worn costumes, joined by "#".
    std::string ProfilePhotoString() const override;
    void PurchaseCostume(int id);
    /// Answers the costume that it replaces, or null.
    std::shared_ptr<Data_Costume> EquipCostume(int id);
    bool UnequipCostume(int id);
    const RecordList<Data_Artifact>& Artifacts() const override { return _artifacts; }
    void AddArtifacts(const std::vector<int>& ids);
    /// One attempt.
    bool ArtifactLevelUP(Data_Artifact& artifact);
    void UpdateArtifactStat();

    // Skills.
    /// In row order, but rows may be missing: find a skill by its ID, not by its position.
    const RecordList<Data_Skill>& Skills() const { return _skills; }
    const std::shared_ptr<Data_SkillSlot>& SkillSlots() const { return _skillSlots; }
    /// Also the pet group in use.
    int CurrentSkillGroup() const { return _saveData->CurrentSkillGroup; }
    bool SkillAutoPlay() const { return _saveData->SkillAutoPlay; }
    /// Null for an empty slot.
    std::shared_ptr<Data_Skill> GetSkill(int group, int slot) const;
    RecordList<Data_Skill> GetSkills(int group, Type_Skill type) const;
    /// Unlocks the skills that the level has reached; false when there were none.
    bool CheckSkillUnlock();
    void SkillLevelUp(Data_Skill& skill);
    void SkillPowerUp(Data_Skill& skill);
    /// Takes the copies; false when there are too few.
    bool SetSkillBookChangeSoul(Data_Skill& skill, int amount);
    void AddSkills(const std::vector<int>& ids);
    /// -1 empties the slot. False when the group already holds the skill.
    bool SetSkillDirectEquip(int group, int slot, int skillID);
    /// False when no slot is free.
    bool SetSkillEquip(int skillID, int group, bool equip);
    /// These two answer the new setting.
    int ChangeSkillGroup();
    bool ChangeSkillAuto();

    // Pets, as skills.
    /// One for each table row, in row order.
    const RecordList<Data_Pet>& Pets() const { return _pets; }
    const std::shared_ptr<Data_PetSlot>& PetSlots() const { return _petSlots; }
    std::shared_ptr<Data_Pet> GetPet(int group, int slot) const;
    void LevelUpPet(Data_Pet& pet);
    void StarUpPet(Data_Pet& pet);
    bool SetPetChangeSoul(Data_Pet& pet, int amount);
    void AddPet(const std::vector<int>& ids, int copiesEach = 1);
    bool SetPetDirectPlace(int group, int slot, int petID);
    bool SetPetPlace(int petID, int group, bool place);

    // Stages, dungeons and the seasonal event.
    int LastClearStageIndex() const override { return _saveData->LastClearStageIndex; }
    int LastPlayedStageIndex() const { return _saveData->LastPlayedStageIndex; }
    /// Indexed by Type_Dungeon.
    const RecordList<Data_Dungeon>& Dungeons() const { return _dungeons; }
    const BigInt& DarkArmoryBestValue() const { return _darkArmoryBestValue; }
    int Event_DayPunkinCount() const { return _saveData->Event_DayPunkinCount; }
    /// Trades made, by row of the event's trade table.
    const std::vector<int>& Event_PunkinTradeLimit() const { return _saveData->Event_PunkinTradeLimit; }
    bool IsEventItemTradeEnable(const Table::EventTrade& row) const;
    /// Answers the index stored, which lies inside the stage table.
    int SetStage(int stage);
    int NextStage() { return SetStage(LastPlayedStageIndex() + 1); }
    void SetLastClearStageIndex(int index);
    void ClearDungeon(Type_Dungeon type, int level, const BigInt& value);
    /// Keeps the better value.
    void SetDarkArmoryBestValue(const BigInt& value);
    /// Counts pumpkins against the day's cap, unless forced, and answers how many it took.
    int AddEventValue_Pumpkin(int value, bool force);
    void TradeEventItem(const Table::EventTrade& row);
    /// Credits the reward and describes it; nothing before the first stage clear.
    std::optional<Msg_OfflienReward> GetOfflineReward(int minutes);

    // Account.
    bool IsGameReview() const { return _saveData->GameReview == 1; }
    int NickNameChangeCount() const { return _saveData->NickNameChangeCount; }
    void UpdatePlayMinutes();
    void UpdateGameReview();
    void ChangeUserName(std::string name);

    // Missions. The counters are indexed by Type_MissionCheck.
    /// The daily missions claimed today.
    const std::vector<int>& DailyMissionId() const { return _saveData->DailyMissionId; }
    const std::vector<int>& DailyMissionCount() const { return _saveData->DailyMissionCount; }
    const std::vector<int>& MissionCount() const { return _saveData->MissionCount; }
    void AddDailyMissionCount(Type_MissionCheck check, int count);
    void AddMissionCount(Type_MissionCheck check, int count);
    /// Does not store.
    void SetMissionCount(Type_MissionCheck check, int count);
    /// False unless the row is a finished daily mission that has not been claimed today.
    bool SetCompleteDailyMission(int row);
    void ResetCompleteDailyMission();

    // Guide quest and attendance.
    int GuideQuestIndex() const { return _saveData->GuideQuestIndex; }
    int GuideQuestCheckCount() const { return _saveData->GuideQuestCheckCount; }
    Type_GuideQuestCheck CurrentGuideQuestCheckType() const { return _currentGuideQuestCheckType; }
    /// With `complete`, follows the chain's jump and draws a quest past its end.
    void SetGuideQuestIndex(int index, bool complete);
    void SetGuideQuestCheckCount(int value);
    void AddGuideQuestCheckCount(int value);
    /// Days taken in this cycle.
    int LastAttendanceDay() const { return _saveData->Attendance; }
    /// Today's has been taken.
    bool IsAttendance() const;
    void CheckAttendance();

    // Advert buffs. The lists are indexed by Type_ADBuff.
    const std::vector<int>& AdBuffCount() const { return _saveData->AdBuffCount; }
    const std::vector<int>& AdBuffSeconds() const { return _saveData->AdBuffSeconds; }
    bool IsEnableAdBuff(Type_ADBuff buff) const;
    void AddADBuffSecond(Type_ADBuff buff, int second);
    /// Counts one second off.
    void UpdateAdBuffSeconds(int buff);
    void ResetAdBuff();
    void CheckUnlimitedAdBuff();

    // Gacha. The lists are indexed by Type_Gacha.
    const RecordList<Data_Gacha>& GachaDatas() const { return _gachaDatas; }
    const std::vector<int>& FreeGachaCount() const { return _freeGachaCount; }
    const std::vector<RemaningTimeChecker>& FreeGachaDelaySeconds() const { return _freeGachaDelaySeconds; }
    std::shared_ptr<Data_Gacha> GetGachaData(Type_Gacha type) const;
    bool IsFreeGachaPlay(Type_Gacha type) const;
    void FreeGachaPlay(Type_Gacha type);
    void ResetFreeGachPlay();
    void UpdateGachaInfo(const Data_Gacha& gacha);
    /// Credits the waiting level rewards and answers them.
    RecordList<Item> GetGachaLevelReward(Type_Gacha type);

    // Shop. The two lists of the free products are indexed by their `product_id`.
    const std::vector<int>& PackagePurchaseIDs() const { return _saveData->PackagePurchaseIDs; }
    /// One entry for each purchase.
    const std::vector<int>& ResourcePurchaseIDs() const { return _saveData->ResourcePurchaseIDs; }
    const std::vector<int>& FreePurchaseCount() const { return _freePurchaseCount; }
    const std::vector<RemaningTimeChecker>& FreePurchaseDelaySeconds() const { return _freePurchaseDelaySeconds; }
    int GetResourcePurchaseCount(int row) const;
    /// The row is a free product with a claim left and no wait running.
    bool IsFreeShopProductReady(const Table::Shop& row) const;
    void PurchaseShopItem(const Table::Shop& row);
    void PurchaseShopResourceItem(const Table::Shop& row);
    /// Uses up one claim; the caller grants the goods.
    void GetFreeShopProduct(const Table::Shop& row);
    void ResetFreeShopProduct();

    // Game passes. These record claims; the caller grants the goods.
    /// Indexed by Type_GamePass.
    const RecordList<Data_GamePass>& GamePassInfos() const { return _gamePassInfos; }
    void SetGamePass_NormalRewardCheck(Type_GamePass type, int index);
    void SetGamePass_PassRewardCheck(Type_GamePass type, int index);
    void SetGamePass_AllReward();

    /// Refills the daily counters.
    void ResetDay();

private:
    void LoadGradeOptions();
    void LoadItems();
    void LoadEquipments();
    void LoadInboxEquipments();
    void LoadSkills();
    void LoadPets();
    void LoadCollections();
    void LoadProgress();
    void LoadFreeClaims();
    void LoadAbility();
    void GrantFirstPlayTickets();

    // Each copies one runtime record into the save, without storing it.
    void Mirror(const Data_Equipment& item);
    void Mirror(const Data_Artifact& artifact);
    void Mirror(const Data_Skill& skill);
    void Mirror(const Data_Pet& pet);
    void Mirror(const Data_GamePass& pass);
    void MirrorGradeOption(int index, int line);
    void MirrorDicePower(int group);

    bool _isLocalUser = false;
    /// The only home of the plain values; the runtime records below are mirrored into it.
    std::shared_ptr<Data_Save> _saveData;

    std::string _name;
    std::string _playFabID;
    int _pvpPoint = 0;
    int _stageRank = 0;
    int _inboxCount = 0;
    std::shared_ptr<Data_ChatBlockInfo> _chatBlockInfo;

    RecordList<Item> _itemValues;
    std::shared_ptr<Data_Ability> _abilityData;
    std::array<RecordList<Data_GradeStat>, GradeOptionPageCount> _gradeOptions;
    std::shared_ptr<Data_DicePower> _dicePowerData;
    RecordList<Data_Equipment> _equipments;
    std::map<Type_Equipment, std::shared_ptr<Data_EquipmentInfo>> _equipmentGroupInfos;
    RecordList<Data_InventoryInbox> _inboxEquipments;
    RecordList<Data_Costume> _costumes;
    RecordList<Data_Artifact> _artifacts;
    RecordList<Data_Skill> _skills;
    std::shared_ptr<Data_SkillSlot> _skillSlots;
    RecordList<Data_Pet> _pets;
    std::shared_ptr<Data_PetSlot> _petSlots;
    RecordList<Data_Dungeon> _dungeons;
    BigInt _darkArmoryBestValue;
    Type_GuideQuestCheck _currentGuideQuestCheckType{};
    DateTime _checkAttendanceDay;
    RecordList<Data_Gacha> _gachaDatas;
    std::vector<int> _freeGachaCount;
    std::vector<RemaningTimeChecker> _freeGachaDelaySeconds;
    std::vector<int> _freePurchaseCount;
    std::vector<RemaningTimeChecker> _freePurchaseDelaySeconds;
    RecordList<Data_GamePass> _gamePassInfos;
};
