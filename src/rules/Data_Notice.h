#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "frame/define/Enums.h"

/// The red-dot flags. A kind is "received" when nothing of it waits, as it is until it is first set.
class Data_Notice {
public:
    void SetCheck(Type_Notice rewardType, bool receive) { _receiveCheck[rewardType] = receive; }
    bool IsReceived(Type_Notice rewardType) const {
        const auto found = _receiveCheck.find(rewardType);
        return found == _receiveCheck.end() || found->second;
    }
    bool IsChecked(Type_Notice rewardType) const { return IsReceived(rewardType); }
    bool IsChecked(const std::vector<Type_Notice>& rewardTypes) const {
        return std::ranges::all_of(rewardTypes, [this](Type_Notice type) { return IsReceived(type); });
    }

private:
    std::map<Type_Notice, bool> _receiveCheck;
};
