/*
 * Runs the header and the slots of a duel. Each part casts the stage of Event_Battle_Ready to
 * Data_StagePvP, and a null result means that it is no duel. The slots then take their contents
 * from one side's data, and _pvp keeps ordinary battles from triggering casts or pet updates in
 * them. Skill slots act unprompted: the view calls PlaySkill, which sends the skill on behalf of
 * its side.
 */
#include "ui/hud/pvp/UIPvPBattle.h"

#include "battle/pet/BattlePet.h"
#include "rules/Data_StageModes.h"
#include "ui/base/Screen.h"

using enum MessageID;

void PvPFighterView::Show(const std::shared_ptr<Data_User>& fighter) {
    _name->SetText(fighter->Name());
    _card->SetUserData(fighter);
    // ShowHpRate starts the trail from this bar's value, so the bar must be full first. Otherwise
    // the trail would set out from where the last duel ended.
    _slider->SetValue(1);
    ShowHpRate(1);
}

void PvPFighterView::ShowHpRate(float rate) {
    constexpr float TrailSeconds = 0.5f;
    KillTweens(_sliderAni);
    // The trail jumps to where the HP bar stood and then follows it: on a fall from 0.8 to 0.5 it
    // starts at 0.8 and reaches 0.5 half a second later.
    _sliderAni->SetValue(_slider->Value());
    _slider->SetValue(rate);
    // Target and percentage are read back from the bar instead of taken from the argument, so all
    // three agree on the value it holds.
    _sliderAni->TweenTo(_slider->Value(), TrailSeconds).SetEase(Ease::Linear);
    _rate->SetText(ToOneDecimal(_slider->Value() * 100) + "%");
}

void UIPvPBattleInfo::AddMessageListener() {
    AddListener<Event_Battle_Ready>([this](const auto& stage) {
        const auto* duel = dynamic_cast<const Data_StagePvP*>(stage.get());
        SetActive(duel != nullptr);
        if (!duel) return;
        _my->Show(duel->MyUserData());
        _other->Show(duel->OtherUserData());
    });
    AddListener<Event_Battle_UpdateHpRate>([this](float rate) {
        if (ActiveSelf(this)) _my->ShowHpRate(rate);
    });
    AddListener<Event_Battle_UpdateOtherHpRate>([this](float rate) {
        if (ActiveSelf(this)) _other->ShowHpRate(rate);
    });
}

void UIPvPBattleSlot::AddMessageListener() {
    AddListener<Event_Battle_Ready>([this](const auto& stage) {
        const auto* duel = dynamic_cast<const Data_StagePvP*>(stage.get());
        // Written for every stage, so that a slot used in a duel goes quiet in the next ordinary
        // battle.
        _pvp = duel != nullptr;
        if (duel) Fill(*(_pvpOtherPlayer ? duel->OtherUserData() : duel->MyUserData()));
    });
}

void UIPvPBattleSkill_Slot::AwakeImpl() {
    _view->OnReady = [this] { PlaySkill(); };
}

void UIPvPBattleSkill_Slot::AddMessageListener() {
    // The base listener sets _pvp and calls Fill. Without it the slot would stay empty and never
    // cast.
    UIPvPBattleSlot::AddMessageListener();
    AddListener<Event_PvPBattle_Start>([this] {
        if (_pvp) _view->SkillReady(true);
    });
    AddListener<Event_Battle_StageOver>([this] { _view->SetGameOver(); });
}

void UIPvPBattleSkill_Slot::Fill(const Data_User& side) {
    _view->ResetData();
    _view->Show(_slotIndex, side.GetSkill(GameDefine::PvP_SkillGroupIndex, _slotIndex));
}

void UIPvPBattleSkill_Slot::PlaySkill() {
    if (!_pvp || !_view->IsArmed()) return;
    const auto state = _pvpOtherPlayer ? Ask<Get_OtherHero_State>() : Ask<Get_Hero_State>();
    // With no state to go by, or one the skill does not suit, this returns before
    // SkillReady(false), so the skill is not marked as spent without a cast.
    if (!state || !_view->Suits(*state)) return;
    if (_pvpOtherPlayer) {
        SendMessage<Call_PvPBattleSkill_OtherAction>(_view->Skill());
    } else {
        SendMessage<Call_PvPBattleSkill_MyAction>(_view->Skill());
    }
    _view->SkillReady(false);
}

void UIPvPBattlePet_Slot::AddMessageListener() {
    UIPvPBattleSlot::AddMessageListener();
    AddListener<Event_Battle_Reset>([this] {
        if (_pvp) _view->CleanUp();
    });
    AddListener<Event_Battle_PetDead>([this](const Handle<BattlePet>& pet) {
        // Slots of both sides hear of every death, and Holds picks out the one concerned.
        if (_pvp && _view->Holds(pet)) _view->ShowDead(true);
    });
    AddListener<Event_Pet_Skill>([this](const auto& pet) {
        if (_pvp) _view->ShowSkillUse(pet);
    });
}

void UIPvPBattlePet_Slot::Fill(const Data_User& side) {
    // Pets come from the same group index as the skills.
    _view->Show(side.GetPet(GameDefine::PvP_SkillGroupIndex, _slotIndex));
}
