/*
 * Keeps the block list free of duplicates and within MaxChatUserBlockCount for entries that come
 * through AddBlock; since Infos is public, code that fills it directly has to keep both rules
 * itself.
 */
#include "rules/Data_ChatBlockInfo.h"

#include <algorithm>

#include "frame/define/GameDefine.h"

bool Data_ChatBlockInfo::IsFull() const { return std::ssize(Infos) >= GameDefine::MaxChatUserBlockCount; }

bool Data_ChatBlockInfo::IsBlock(std::string_view playfabID) const {
    return std::ranges::any_of(Infos, [&](const BlockInfo& info) { return info.PFID == playfabID; });
}

bool Data_ChatBlockInfo::AddBlock(const BlockInfo& info) {
    if (IsFull() || IsBlock(info.PFID)) return false;
    Infos.push_back(info);
    return true;
}

// By value, as callers pass the id of the very entry that goes.
void Data_ChatBlockInfo::Remove(std::string playfabID) {
    std::erase_if(Infos, [&](const BlockInfo& info) { return info.PFID == playfabID; });
}
