/*
 * Adds up what a stage yields while it runs: loot of the mode's own reward, damage to the world
 * boss and the items of the dragon nest. The sums are zeroed on Event_Battle_Reset; until then the
 * two Get messages and the result windows read them.
 */
#include <algorithm>

#include "battle/flow/BattlePlayController.h"
#include "frame/format/Extension_Methods.h"
#include "rules/Data_StageModes.h"
#include "rules/Item.h"

using enum MessageID;

namespace {

/// Type_Item::Max where there is none.
Type_Item RewardOf(const Data_Stage& stage) {
    switch (stage.StageType()) {
        case Type_Stage::Dungeon: return static_cast<const Data_StageDungeon&>(stage).Yield();
        case Type_Stage::DarkArmory: return Type_Item::Anvil;
        case Type_Stage::WorldBoss: return Type_Item::AwakeningStone;
        case Type_Stage::Event: return Type_Item::Event_Pumpkin;
        default: return Type_Item::Max;
    }
}

// Stores a copy, so that later additions do not change the item that was picked up. Two finds of
// the same kind and id, 3 and then 5, end as one entry of 8.
void Merge(SharedList<Item>& items, const Item& item) {
    const auto same = std::ranges::find_if(
        items, [&item](const auto& other) { return other->Type() == item.Type() && other->ID() == item.ID(); });
    same == items.end() ? items.push_back(item.Copy()) : (*same)->AddValue(item.Value());
}

}  // namespace

void BattlePlayController::ListenForTallies() {
    AddListener<Event_Battle_LootItemGet>(&BattlePlayController::CountLoot);
    AddListener<Event_WorldBoss_Damage>([this](const BigInt& damage) {
        if (Mode() != Type_Stage::WorldBoss) return;
        _stageCustomValue2 += damage;
        SendMessage<Event_WorldBoss_TotalDamage>(ToStringNumber(_stageCustomValue2));
    });
    AddListener<Get_Battle_StageCustomValue1>([this](const auto& answer) { answer(_stageCustomValue1); });
    AddListener<Get_Battle_StageCustomValue2>([this](const auto& answer) { answer(_stageCustomValue2); });
}

void BattlePlayController::ResetTallies() {
    _dragonNestItems.clear();
    _stageCustomValue1 = _stageCustomValue2 = 0;
}

// The dragon nest keeps its loot by kind and id, the other modes only a sum. In a normal stage
// RewardOf gives Type_Item::Max, so ordinary loot is not counted.
void BattlePlayController::CountLoot(const std::shared_ptr<Item>& item) {
    if (Mode() == Type_Stage::DragonNest) return Merge(_dragonNestItems, *item);
    if (!_currentStageData || item->Type() != RewardOf(*_currentStageData)) return;
    _stageCustomValue1 += item->Value();
    if (Mode() == Type_Stage::Event) SendMessage<Event_Event_Halloween_BattleRewardUpdate>(_stageCustomValue1);
}
