#pragma once

#include "engine/BigInt.h"
#include "frame/define/Enums.h"
#include "frame/messages/Forward.h"

struct Msg_StatUp {
    Type_Stat Stat{};
    /// Levels or points per press.
    int Multiple = 0;
    /// In gold or awakening stones.
    BigInt Cost;
};

struct Msg_GradeOption {
    int Index = 0;
    Type_Grade GradeType{};
    /// The lines to roll anew.
    std::vector<int> ChangeGrades;
};

struct Msg_DicePower {
    int Group = 0;
    Type_DicePowerStat DicePowerStat{};
    int Value = 0;
};

struct Msg_GachaRequest {
    Type_Gacha GachaType{};
    int Count = 0;
    /// Paid for by watching an advert.
    bool Ad = false;
    /// Repeats until stopped.
    bool Continuously = false;
};

struct Msg_GachaResult {
    Msg_GachaRequest RequestMsg;
    Type_Gacha GachaType{};
    /// The table rows drawn.
    std::vector<int> ItemIndexes;
};

struct Msg_GachaRate {
    Type_Gacha GachaType{};
    int Level = 0;
};

struct Msg_InventoryInbox {
    std::shared_ptr<Data_InventoryInbox> Inbox;
    std::shared_ptr<Data_Equipment> Equipment;
};

struct Msg_SkillEquipInfo {
    int GroupIndex = 0;
    std::shared_ptr<Data_Skill> SkillData;
    /// False takes the skill off.
    bool Equip = false;
};

struct Msg_SkillBookChange {
    std::shared_ptr<Data_Skill> SkillData;
    /// Copies to turn into skill books.
    int ChangeAmount = 0;
};

struct Msg_PetPlaceInfo {
    int GroupIndex = 0;
    std::shared_ptr<Data_Pet> PetData;
    /// False takes the pet out.
    bool Place = false;
};

struct Msg_PetSoulChange {
    std::shared_ptr<Data_Pet> PetData;
    /// Copies to turn into pet souls.
    int ChangeAmount = 0;
};

struct Msg_ItemTrade {
    Type_Item FromItem{};
    Type_Item ToItem{};
};

struct Msg_GamePass {
    std::shared_ptr<Data_GamePass> GamePassData;
    /// The reward step.
    int Index = 0;
    /// The free track; false for the paid one.
    bool Normal = true;
};

struct Msg_OfflienReward {
    BigInt GoldPerMin;
    BigInt ExpPerMin;
    /// The minutes away.
    int AutoMin = 0;
    /// Already granted.
    SharedList<Item> Items;
};
