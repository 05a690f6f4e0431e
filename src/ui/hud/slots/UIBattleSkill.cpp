/*
 * Casts the skill of one slot, on a press or automatically, and shows the state of both modes on
 * their buttons. Both ways of casting end in PlaySkill, which checks the slot and the hero before
 * it sends the skill and starts the cooldown. In automatic use, the view's OnReady leads to
 * PlayAutoSkill, which either casts or sets a short delay that Update counts down to the next
 * attempt.
 */
#include "ui/hud/slots/UIBattleSkill.h"

#include "engine/Time.h"
#include "frame/define/ConstantSets.h"
#include "rules/Data_Skill.h"
#include "rules/Data_Stage.h"
#include "rules/GameFormula.h"
#include "ui/base/Screen.h"

using enum MessageID;

namespace {

/// The state that automatic use waits for, so that the skill is not wasted.
std::optional<Type_AttackerState> AwaitedState(int skillID) {
    switch (skillID) {
        case ID_Skill::A_FireSword:
        case ID_Skill::A_FireSlash:
        case ID_Skill::A_Nova:
        case ID_Skill::A_PoisionArea:
        case ID_Skill::A_LightningBolt:
        case ID_Skill::A_Meteor:
        case ID_Skill::A_Blizzard:
        case ID_Skill::A_Pull:
        case ID_Skill::A_Darkball:
        case ID_Skill::A_BigMeteor: return Type_AttackerState::Attack;
        case ID_Skill::A_Dash: return Type_AttackerState::Move;
        default: return std::nullopt;
    }
}

}  // namespace

void UIBattleSkill_SlotButton::AwakeImpl() {
    UIBaseButton::AwakeImpl();
    _view->OnReady = [this] {
        if (_auto) PlayAutoSkill();
    };
}

template <MessageID ID, class Handler>
void UIBattleSkill_SlotButton::ListenOutsidePvP(Handler handler) {
    // The flag is read when the message arrives, so one registration serves all stages.
    // Event_Battle_Ready cannot go through here, because it is what clears the flag after a PvP
    // stage.
    AddListener<ID>([this, handler](const DataOf<ID>& data) {
        if (!_pvp) handler(data);
    });
}

void UIBattleSkill_SlotButton::AddMessageListener() {
    AddListener<Event_Battle_Ready>([this](const auto& stage) { _pvp = stage->StageType() == Type_Stage::PvP; });
    AddListener<Event_Battle_StageOver>([this] { _view->SetGameOver(); });
    ListenOutsidePvP<Event_Battle_Start>([this](auto) { _view->SkillReady(true); });
    ListenOutsidePvP<Event_BattleSkill_ChangeAuto>([this](bool on) { ChangeAuto(on); });
    ListenOutsidePvP<Event_BattleSkill_ChangeGroup>([this](int group) { ChangeGroup(group); });
    ListenOutsidePvP<Event_Skill_Equipped>([this](auto) { UpdateInfo(); });
    // The level may have risen while the tab panel was open.
    ListenOutsidePvP<Event_Battle_MainTap_Hide>([this](auto) {
        // An unlocked slot has nothing to gain from a higher level, so it is left alone.
        if (_view->IsLocked()) UpdateInfo();
    });
}

void UIBattleSkill_SlotButton::OnClickImpl() {
    if (_pvp) return;
    if (_view->IsEmpty()) return SendMessage<Call_Content_Move>(Type_ContentMove::Skill);
    // Locked and passive slots get this far too; IsArmed turns them away in PlaySkill.
    if (!_view->IsCooling()) PlaySkill();
}

void UIBattleSkill_SlotButton::Update() {
    if (_pvp || _autoCheckDelay <= 0) return;
    _autoCheckDelay -= Time::DeltaTime();
    if (_autoCheckDelay <= 0) PlayAutoSkill();
}

void UIBattleSkill_SlotButton::UpdateInfo() {
    const int unlockLevel = GameFormula::GetSkillSlotUnlockLevel(_slotIndex);
    if (UserData()->Level() < unlockLevel) {
        _view->ShowLocked(_slotIndex, unlockLevel);
    } else if (!_view->Show(_slotIndex, UserData()->GetSkill(_currentGroup, _slotIndex))) {
        // The slot already holds this skill, so its cooldown and any pending attempt go on
        // untouched.
        return;
    }
    // An attempt that was pending for the skill before would cast this one during its cooldown.
    _autoCheckDelay = 0;
    _view->SkillReady(false);
}

void UIBattleSkill_SlotButton::ChangeAuto(bool on) {
    _auto = on;
    if (!on) _autoCheckDelay = 0;
    // While the slot is still cooling, OnReady makes the first attempt instead.
    if (on && !_view->IsCooling()) PlaySkill();
}

void UIBattleSkill_SlotButton::ChangeGroup(int group) {
    const bool first = std::exchange(_currentGroup, group) == -1;
    // Emptying the view first makes Show treat the skill as new, so a cooldown starts even if both
    // groups hold the same skill here.
    _view->ResetData();
    UpdateInfo();
    // Replaces the full cooldown that UpdateInfo has just started with one that takes no time.
    if (first) _view->SkillReady(true);
}

void UIBattleSkill_SlotButton::PlaySkill() {
    if (_pvp || !_view->IsArmed()) return;
    const auto state = Ask<Get_Hero_State>();
    if (!state || !_view->Suits(*state)) return;
    // A press may cast while an automatic attempt is pending; that attempt must not fire during
    // the new cooldown.
    _autoCheckDelay = 0;
    SendMessage<Call_BattleSkill_Action>(_view->Skill());
    _view->SkillReady(false);
}

void UIBattleSkill_SlotButton::PlayAutoSkill() {
    if (_pvp) return;
    _autoCheckDelay = 0;
    if (!_view->Skill()) return;
    const auto state = Ask<Get_Hero_State>();
    const auto awaited = AwaitedState(_view->Skill()->ID());
    if (!state || !awaited || state == awaited) return PlaySkill();
    // For example, A_Nova waits for Attack: while the hero is in Move, the state is asked again
    // every 0.2 seconds until it matches.
    _autoCheckDelay = AutoCheckSecond;
}

void UIBattleSkill_AutoButton::AddMessageListener() {
    AddListener<Event_BattleSkill_ChangeAuto>([this](bool on) { ::SetActive(_disable, !on); });
}

void UIBattleSkill_GroupButton::AddMessageListener() {
    AddListener<Event_BattleSkill_ChangeGroup>([this](int group) { _number->SetText(std::to_string(group)); });
}
