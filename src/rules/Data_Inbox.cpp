/*
 * Turns a mail's raw fields into an item and its end stamp into dates and remaining days.
 */
#include "rules/Data_Inbox.h"

#include "engine/Device.h"
#include "engine/Numbers.h"
#include "frame/GameUtil.h"
#include "rules/Item.h"

std::shared_ptr<Item> Data_Inbox::InboxItem() const {
    return std::make_shared<Item>(static_cast<Type_Item>(Type), ID, Amount);
}

DateTime Data_Inbox::EndDateTime() const { return GameUtil::TimeStampToLocalDateTime(EndTimeStamp); }

bool Data_Inbox::Expired() const { return UtcNow() > GameUtil::TimeStampToDateTime(EndTimeStamp); }

int Data_Inbox::LeftDays() const {
    constexpr double SecondsPerDay = 24 * 60 * 60;
    // A started day counts as a whole one: 36 hours left give 2, one hour gives 1.
    return TruncToInt(GameUtil::TimeStampToDateTime(EndTimeStamp).SecondsSince(UtcNow()) / SecondsPerDay) + 1;
}
