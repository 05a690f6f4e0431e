#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/messages/OnlineMessages.h"

/// The chat users whom the player has blocked.
class Data_ChatBlockInfo {
public:
    /// In the order blocked.
    std::vector<BlockInfo> Infos;

    bool IsFull() const;
    bool IsBlock(std::string_view playfabID) const;
    /// False when the list is full or already holds the user.
    bool AddBlock(const BlockInfo& info);
    void Remove(std::string playfabID);

    std::string ToJson() const;
    /// Logs the reason and answers nothing for text of the wrong shape.
    static std::optional<Data_ChatBlockInfo> FromJson(std::string_view text);
};
