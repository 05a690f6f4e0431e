#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/DateTime.h"
#include "rules/Records.h"

/// One mail of the backend's inbox.
class Data_Inbox {
public:
    std::string Title;
    /// The attached item's Type_Item.
    int Type = 0;
    int ID = 0;
    int Amount = 0;
    /// Milliseconds since 1970 UTC; also the mail's key.
    int64_t EndTimeStamp = 0;

    /// A new item at every call.
    std::shared_ptr<Item> InboxItem() const;
    /// In local time.
    DateTime EndDateTime() const;
    // These two go by the device's clock.
    bool Expired() const;
    int LeftDays() const;

    std::string ToJson() const;
    // These two log the reason and answer nothing for text of the wrong shape.
    static std::optional<Data_Inbox> FromJson(std::string_view text);
    static std::optional<RecordList<Data_Inbox>> ListFromJson(std::string_view text);
};
