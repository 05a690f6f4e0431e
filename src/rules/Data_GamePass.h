#pragma once

#include <string>

#include "frame/define/Enums.h"
#include "rules/Records.h"
#include "tables/Forward.h"

class IPlayerRecord;

/// One pass: steps with a goal, a free reward and a paid reward each. Steps count from 0.
class Data_GamePass {
public:
    /// `userData` owns the pass and outlives it.
    Data_GamePass(const IPlayerRecord& userData, int id, int normal, int pass);

    Type_GamePass Type() const;
    std::string Name() const;
    std::string Description() const;
    std::string GoalName() const;
    /// The player's level, or the number of stages cleared.
    std::string CurrentValue() const;
    int Count() const;
    /// The highest step reached; -1 for none.
    int EnableIndex() const;
    // The last step claimed on each track; -1 for none.
    int NormalRewardIndex() const { return _normalRewardIndex; }
    int PassRewardIndex() const { return _passRewardIndex; }
    bool HasRewardItem() const;

    const Table::Shop& ShopTable() const;
    Type_Item PassItemType() const;
    /// The player has bought the pass.
    bool IsPassEnable() const;
    int Mileage() const;
    const std::string& Price() const;

    /// The step is reached.
    bool CheckEnableItem(int index) const;
    // The step is reached and that reward is claimed.
    bool CheckNormalReward(int index) const;
    bool CheckPassReward(int index) const;
    std::string GetPassGoalString(int index) const;
    std::shared_ptr<Item> GetNormalRewardItem(int index) const;
    std::shared_ptr<Item> GetPassRewardItem(int index) const;
    /// All that can be claimed, free rewards first. Marks nothing.
    RecordList<Item> GetEnableAllReward() const;

    void SetNormalReward(int index) { _normalRewardIndex = index; }
    void SetPassReward(int index) { _passRewardIndex = index; }

private:
    bool IsKnownType() const { return Type() < Type_GamePass::Max; }
    bool IsLevelPass() const;
    int Progress() const;

    const IPlayerRecord& _userData;
    const Table::GamePass& _row;
    int _normalRewardIndex;
    int _passRewardIndex;
};
