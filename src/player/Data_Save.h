#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DateTime;

/// The persistent form of a player: the local save, the cloud copy and the copy that rivals fight. Ids are table row
/// positions, big amounts are decimal texts, and groups and slots count from 0.
struct Data_Save : std::enable_shared_from_this<Data_Save> {
    /// An empty slot, or a reward track on which nothing has been claimed.
    static constexpr int None = -1;

    struct GachaInfo {
        int Type = 0;
        int Exp = 0;
        int LastRewardLevel = 1;
    };
    struct FreeGachaInfo {
        int Count = 0;
        /// The length of the wait that began at `SaveLocalTime`.
        int LeftSecond = 0;
        std::optional<std::string> SaveLocalTime;
    };
    struct SkillInfo {
        int ID = 0;
        int Level = 0;
        int Amount = 0;
    };
    struct Artifact {
        int ID = 0;
        int Level = 0;
        int Amount = 0;
    };
    struct Equipment {
        int ID = 0;
        int Level = 0;
        int Amount = 0;
        int Power = 0;
        int OverPower = 0;
        int AddLevel = 0;
    };
    struct EquipmentInbox {
        int ID = None;
        bool Lock = true;
    };
    struct FreePurchaseInfo {
        int ID = 0;
        int Count = 0;
        int LeftSecond = 0;
        std::optional<std::string> SaveLocalTime;
    };
    struct GradeOption {
        /// `Type_Stat::Max`: the line has never been rolled.
        static constexpr int NoStat = 31;

        int Stat = NoStat;
        int Value = 0;
        int Level = 0;
        bool Lock = false;
    };
    struct GamePass {
        int Normal = None;
        int Pass = None;
    };
    struct DicePower {
        int Count = 0;
        std::vector<int> Stats;
    };
    struct Pet {
        int ID = 0;
        int Level = 0;
        int Star = 0;
        int Amount = 0;
        /// Reserved.
        int Slot = 0;
    };
    using SlotGroups = std::vector<std::vector<int>>;

#define SAVE_FIELD(type, name, key, initial, limit) type name = initial;
#include "player/save/SaveFields.inc"
#undef SAVE_FIELD

    /// The local record, padded. Unreadable text is kept under `DamagedKey()` and replaced by the newest backup that
    /// can be read; without one, or without a record, it is a new player's.
    static std::shared_ptr<Data_Save> Load();
    static std::string DamagedKey();
    /// Null unless the text is a JSON object. A missing or ill-typed member keeps its default. Does not pad.
    static std::shared_ptr<Data_Save> FromJson(std::string_view text);
    std::string ToJson() const;

    /// Turns a freshly constructed record into a new player's.
    void Reset();
    /// As Reset, for callers that run without a device.
    void Reset(const DateTime& now);
    /// Brings an older or foreign record to the current shape: pads short lists, never shortens one, and pulls
    /// impossible values into range.
    void UpdateRange();
    /// Stamps the record and stores it as the local save.
    void Save();
    /// Stores the record, with the stamp it came with, as the adopted cloud copy.
    void SaveOverlap() const;

    /// Null for a page that does not exist.
    std::vector<GradeOption>* GradeOptionPage(int index);
};
