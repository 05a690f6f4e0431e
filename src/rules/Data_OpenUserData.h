#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IPlayerRecord;

/// The profile that other players see. Its ids come from another device: check them against the tables before use.
class Data_OpenUserData {
public:
    struct Equipment {
        int ID = 0;
        /// The total level.
        int Level = 0;
        int Power = 0;
    };

    std::string Name;
    int Level = 0;
    /// A Type_Grade.
    int Grade = 0;
    std::string ProfilePhotoString;
    std::vector<int> CostumeEquips;
    std::vector<Equipment> EquipmentEquips;

    static std::shared_ptr<Data_OpenUserData> CreateOpenData(const IPlayerRecord& userData);

    std::string ToJson() const;
    /// Logs the reason and answers nothing for text of the wrong shape.
    static std::optional<Data_OpenUserData> FromJson(std::string_view text);
};
