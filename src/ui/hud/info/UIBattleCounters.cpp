/*
 * Drives three battle counters, which show or hide themselves by the stage that Event_Battle_Ready
 * announces and take their figures from later messages. The dungeon counter adds up loot itself,
 * while the event and world boss counters print totals that arrive ready-made. A counter goes back
 * to 0 when its kind of stage is readied, so a run does not open with the figure of the last one.
 */
#include "ui/hud/info/UIBattleCounters.h"

#include "rules/Data_Dungeon.h"
#include "rules/Data_StageModes.h"
#include "ui/base/Screen.h"

using enum MessageID;

void UIBattleStageDungeonInfo::AddMessageListener() {
    AddListener<Event_Battle_Ready>(&UIBattleStageDungeonInfo::OnReady);
    AddListener<Event_Battle_LootItemGet>([this](const auto& item) {
        if (item->Type() != _counted) return;
        // The message carries a single gain, not a total: drops of 5 and 7 leave 12 on the label.
        _dungeonValue += item->Value();
        _value->SetText(ToStringNumber(_dungeonValue));
    });
}

void UIBattleStageDungeonInfo::OnReady(const std::shared_ptr<Data_Stage>& stage) {
    const auto* dungeon = dynamic_cast<const Data_StageDungeon*>(stage.get());
    // Set before the early return. Otherwise a dungeon's item would still be counted in the stage
    // that follows it.
    _counted = dungeon ? dungeon->Yield() : Type_Item::Max;
    SetActive(dungeon != nullptr);
    if (!dungeon) return;
    _dungeonValue = 0;
    _value->SetText("0");
    _stageName->SetText(Format("{0} Lv{1}", dungeon->StageName(), dungeon->DungeonData()->CurrentLevel()));
    ::SetActive(_icon, false);
    ResourceLoad::SetSprite(_icon, ToIconName(_counted));
}

void UIBattleStageEventInfo::AddMessageListener() {
    AddListener<Event_Battle_Ready>([this](const auto& stage) {
        SetActive(stage->StageType() == Type_Stage::Event);
        if (!ActiveSelf(this)) return;
        ResourceLoad::SetSprite(_icon, ToIconName(Type_Item::Event_Pumpkin));
        _value->SetText("0");
    });
    AddListener<Event_Event_Halloween_BattleRewardUpdate>([this](const BigInt& total) {
        if (ActiveSelf(this)) _value->SetText(ToStringNumber(total));
    });
}

void UIBattleStageWorldBossTotalDamage::AddMessageListener() {
    AddListener<Event_Battle_Ready>([this](const auto& stage) {
        _totalDamage->SetText("0");
        SetActive(stage->StageType() == Type_Stage::WorldBoss);
    });
    AddListener<Event_WorldBoss_TotalDamage>([this](const std::string& total) { _totalDamage->SetText(total); });
}
