/*
 * Works out which steps of a pass the player has reached, claimed or can still claim. Progress
 * reads the live player record, CheckEnableItem compares it with a step's goal, and the other
 * checks build on that. Claims are kept as one index per track, so steps have to be claimed in
 * order. The reward getters only build items; the caller moves the indexes through the setters.
 */
#include "rules/Data_GamePass.h"

#include "frame/text/TextManager.h"
#include "rules/IPlayerRecord.h"
#include "rules/Item.h"
#include "tables/GamePass.h"
#include "tables/Shop.h"

Data_GamePass::Data_GamePass(const IPlayerRecord& userData, int id, int normal, int pass)
    : _userData(userData), _row(Table::GamePass::GetEntity(id)), _normalRewardIndex(normal), _passRewardIndex(pass) {}

Type_GamePass Data_GamePass::Type() const { return static_cast<Type_GamePass>(_row.Index); }
std::string Data_GamePass::Name() const { return TextManager::GetText(_row.pass_name); }
std::string Data_GamePass::Description() const { return TextManager::GetText(_row.pass_description); }
std::string Data_GamePass::GoalName() const { return TextManager::GetText(_row.goal_name); }
std::string Data_GamePass::CurrentValue() const { return std::to_string(Progress()); }
int Data_GamePass::Count() const { return static_cast<int>(_row.check_number.size()); }

const Table::Shop& Data_GamePass::ShopTable() const { return Table::Shop::GetEntity(_row.shop_id); }
// The first product of the shop row is the item that stands for the paid pass; at() throws if the
// row lists none.
Type_Item Data_GamePass::PassItemType() const { return Item(ShopTable().product.at(0)).Type(); }
// Ownership is not stored here: holding at least one of that item is what counts.
bool Data_GamePass::IsPassEnable() const { return _userData.GetItemValue(PassItemType(), 0) > 0; }
int Data_GamePass::Mileage() const { return ShopTable().mileage; }
const std::string& Data_GamePass::Price() const { return ShopTable().price; }

bool Data_GamePass::IsLevelPass() const {
    using enum Type_GamePass;
    const Type_GamePass type = Type();
    return type == Level1 || type == Level2 || type == Level3 || type == Level4 || type == Level5 || type == Level6;
}

int Data_GamePass::Progress() const {
    if (!IsKnownType()) return 0;
    // The stage index counts from 0, so a last cleared index of 9 means 10 stages.
    return IsLevelPass() ? _userData.Level() : _userData.LastClearStageIndex() + 1;
}

// Searches down from the last step. With goals 10, 20 and 30 and a progress of 25 it stops at step
// 1.
int Data_GamePass::EnableIndex() const {
    if (!IsKnownType()) return 0;
    int index = Count() - 1;
    while (index >= 0 && !CheckEnableItem(index)) --index;
    return index;
}

bool Data_GamePass::HasRewardItem() const {
    const int reached = EnableIndex();
    // The kind is tested here too because EnableIndex gives 0 for an unknown one, which would look
    // like a reached step beside a claimed index of -1.
    return IsKnownType() && (_normalRewardIndex < reached || (IsPassEnable() && _passRewardIndex < reached));
}

bool Data_GamePass::CheckEnableItem(int index) const {
    // The range tests must come before the goal is read, since operator[] does not check the
    // index.
    return IsKnownType() && index >= 0 && index < Count() && Progress() >= _row.check_number[index];
}

// The claimed index covers all steps up to it: at 2, steps 0, 1 and 2 count as claimed.
bool Data_GamePass::CheckNormalReward(int index) const { return CheckEnableItem(index) && _normalRewardIndex >= index; }

bool Data_GamePass::CheckPassReward(int index) const {
    return IsPassEnable() && CheckEnableItem(index) && _passRewardIndex >= index;
}

std::string Data_GamePass::GetPassGoalString(int index) const {
    return (IsLevelPass() ? "Lv" : "") + std::to_string(_row.check_number.at(index));
}

std::shared_ptr<Item> Data_GamePass::GetNormalRewardItem(int index) const {
    return std::make_shared<Item>(_row.normal_reward.at(index));
}

std::shared_ptr<Item> Data_GamePass::GetPassRewardItem(int index) const {
    return std::make_shared<Item>(_row.pass_reward.at(index));
}

RecordList<Item> Data_GamePass::GetEnableAllReward() const {
    RecordList<Item> rewards;
    const auto collect = [&](const std::vector<Vec3>& track, int claimed) {
        // Stops at the first step not reached, so goals must rise along the pass. With step 1
        // claimed and step 3 reached, steps 2 and 3 are collected.
        for (int step = 0; step < std::ssize(track) && CheckEnableItem(step); ++step) {
            if (step > claimed) rewards.push_back(std::make_shared<Item>(track[step]));
        }
    };
    collect(_row.normal_reward, _normalRewardIndex);
    if (IsPassEnable()) collect(_row.pass_reward, _passRewardIndex);
    return rewards;
}
